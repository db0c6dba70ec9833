// BigTwo's table with the server's frames written by hand: a resumed session and the invitations that go out while
// the connection is down.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "base/files.h"
#include "base/json.h"
#include "engine/content/prefab.h"
#include "engine/content/script.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/cards/bigtwo/big_two_slot_manager.h"
#include "games/cards/kit/card_room.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::BigTwo {
namespace {

PackedContent::Files Sources() {
  return ContentAreas({"theme", "framework", "games/common", "games/cards/kit", "games/cards/bigtwo"});
}

/// Table 3 of 20 s turns: the own user (7) at seat 1, Bo (9) at seat 2.
std::string RoomRecord() {
  const json::Array users{json::Object{{"uid", 7}, {"nn", "An"}, {"c", 100000}, {"pos", 1}},
                          json::Object{{"uid", 9}, {"nn", "Bo"}, {"c", 100000}, {"pos", 2}}};
  const json::Array variables{json::Array{"MID", 3, 3001}, json::Array{"bc", 3, 500}, json::Array{"to", 2, 20},
                              json::Array{"arn", 5, json::SerializeValue(users)}};
  return json::SerializeValue(json::Array{3, "Table 3", "lobby_430", true, false, false, 2, 4, variables, 0, 4, 7});
}
std::string User(int id, const std::string& name, int seat) {
  return fmt::format(R"([{0},"{1}",0,{2},[["uid",3,{0}],["nn",5,"{1}"],["c",3,100000]]])", id, name, seat);
}

/// The own user, player 1, holds three cards and is to move; Bo, player 2, laid the pair of 4s (4 and 5) on the table.
std::string Resume(bool cleared, int msLeft) {
  return fmt::format(R"({{"mt":{{"upi":[{{"pn":1,"uid":7,"pos":1,"nuc":3,"c":[20,30,40],"pst":0}},)"
                     R"({{"pn":2,"uid":9,"pos":2,"nuc":5,"c":[],"pst":0}}],"lc":"4,5","cp":1,"ier":{},"tor":{}}},)"
                     R"("isp":true}})",
                     cleared ? "true" : "false", msLeft);
}

class BigTwoRoom : public testing::Test {
 protected:
  static void SetUpTestSuite() { content_ = std::make_unique<PackedContent>(Sources()); }
  static void TearDownTestSuite() { content_.reset(); }

  BigTwoRoom() {
    OpenContent(content_->options.output);
    InstallFramework();
    Service<Scenes>().Load("BigTwo");
    world.Step();
    world.Step();
    xarn.SignIn(100000);
    xarn.JoinTable(RoomRecord(), User(7, "An", 1) + "," + User(9, "Bo", 2));
  }
  ~BigTwoRoom() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  Node& Scene() { return SceneRoot().At("BigTwo"); }
  const CARDS::SheddingMatch& Match() { return Scene().Need<BigTwoSlotManager>().match(); }
  CARDS::CardRoom& Room() { return Scene().Need<CARDS::CardRoom>(); }
  std::string Countdown(int seat) {
    Node& ring = Scene().At("Table/Seats/Seat" + std::to_string(seat) + "/_ring");
    return ring.active() ? TextAt(ring, "_badge/_txtCountDown").GetText() : "";
  }

  static inline std::unique_ptr<PackedContent> content_;
  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

// After a cleared round the player to move leads, whatever the record still names on the table; otherwise he must
// beat it. Either way the turn counts the whole seconds left.
TEST_F(BigTwoRoom, AResumedTurnLeadsOnlyAfterAClearedRound) {
  xarn.Extension("recodt", Resume(true, 7999));
  world.Step();
  EXPECT_TRUE(Match().isPlayerTurn());
  EXPECT_TRUE(Match().leads());
  EXPECT_TRUE(Match().lastPlay().empty());
  EXPECT_EQ(Countdown(1), "7");

  xarn.Extension("recodt", Resume(false, 400));
  world.Step();
  EXPECT_FALSE(Match().leads());
  EXPECT_EQ(Match().lastPlay(), (CARD::Cards{4, 5}));
  EXPECT_EQ(Countdown(1), "20");  // under a second left: the turn's full time
}

// An answer to an invitation that goes out while the connection is down says so at once.
TEST_F(BigTwoRoom, AnInvitationAnsweredOfflineOpensTheDisconnectPopup) {
  xarn.Extension("iv", R"({"rules":"0,0","bc":500,"to":20,"isolo":false,"ttp":2,"rid":5,"pos":2,"uid":9,"nn":"Bo",)"
                       R"("c":7000,"emn":"","ln":4})");
  world.Run(0.5);
  Node& invitation = Scene().At("CardPopups/ConfirmInvite");
  ASSERT_TRUE(invitation.active());
  xarn.wire().Close();
  world.Step();
  invitation.At<Button>("_box/_btnAccept").Click();
  world.Step();
  EXPECT_TRUE(Room().popups().IsShown("Disconnect"));
}

}  // namespace
}  // namespace ZUVI::XARN::BigTwo
