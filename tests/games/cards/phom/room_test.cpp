// Phom's table with the server's frames written by hand: the turns that the answers pass on, the countdowns, the
// resumed match and the turns that wait.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/files.h"
#include "base/json.h"
#include "engine/content/prefab.h"
#include "engine/content/script.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/cards/kit/card_room.h"
#include "games/cards/phom/phom_room_manager.h"
#include "games/common/host_bridge.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Phom {
namespace {

PackedContent::Files Sources() {
  return ContentAreas({"theme", "framework", "games/common", "games/cards/kit", "games/cards/phom"});
}

/// Table 3 of 20 s turns: the own user (7) at seat 1 owns it, Bo (9) at 2 and Cy (11) at 3.
std::string RoomRecord() {
  const json::Array users{json::Object{{"uid", 7}, {"nn", "An"}, {"c", 100000}, {"pos", 1}},
                          json::Object{{"uid", 9}, {"nn", "Bo"}, {"c", 100000}, {"pos", 2}},
                          json::Object{{"uid", 11}, {"nn", "Cy"}, {"c", 100000}, {"pos", 3}}};
  const json::Array variables{json::Array{"MID", 3, 3001}, json::Array{"bc", 3, 500}, json::Array{"to", 2, 20},
                              json::Array{"arn", 5, json::SerializeValue(users)}};
  return json::SerializeValue(json::Array{3, "Table 3", "lobby_41", true, false, false, 3, 4, variables, 0, 4, 7});
}
std::string User(int id, const std::string& name, int seat) {
  return fmt::format(R"([{0},"{1}",0,{2},[["uid",3,{0}],["nn",5,"{1}"],["c",3,100000]]])", id, name, seat);
}

/// Player 1 is the own user; the hand holds the 4 and 5 of hearts (15, 19), the 6 of hearts (23) and the King of
/// clubs (49), and five cards that make no meld: the ace of spades, the 3 of clubs, the 7 of diamonds, the 10 of
/// spades and the Jack of hearts.
constexpr char kDeal[] =
    R"({"pgf":2,"lc":[15,19,23,49,0,9,26,36,43],"upi":[{"pn":1,"uid":7,"pos":1},{"pn":2,"uid":9,"pos":2},{"pn":3,"uid":11,"pos":3}]})";

class PhomRoom : public testing::Test {
 protected:
  static void SetUpTestSuite() { content_ = std::make_unique<PackedContent>(Sources()); }
  static void TearDownTestSuite() { content_.reset(); }

  PhomRoom() {
    OpenContent(content_->options.output);
    InstallFramework();
    Service<Scenes>().Load("Phom");
    world.Step();
    world.Step();
    xarn.SignIn(100000);
    xarn.JoinTable(RoomRecord(), User(7, "An", 1) + "," + User(9, "Bo", 2) + "," + User(11, "Cy", 3));
  }
  ~PhomRoom() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  Node& Scene() { return SceneRoot().At("Phom"); }
  Node& Table() { return Scene().At("Table"); }
  const CARDS::MeldMatch& Match() { return Scene().Need<PhomRoomManager>().match(); }
  bool Shows(std::string_view path) { return Table().At(path).active(); }
  std::string Countdown(int seat) {
    Node& ring = Table().At("Seats/Seat" + std::to_string(seat) + "/_ring");
    return ring.active() ? TextAt(ring, "_badge/_txtCountDown").GetText() : "";
  }
  void Tap(std::string_view path) { Table().At<Button>(path).Click(); }
  void Dealt() {
    xarn.Answer(0, kDeal);
    world.Run(3);
    xarn.Sent();
  }

  static inline std::unique_ptr<PackedContent> content_;
  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

TEST_F(PhomRoom, ADiscardPassesTheTurnASecondLaterWithTheRoomsTime) {
  Dealt();
  // The first player's turn runs the room's 20 s, of which a little has gone.
  ASSERT_FALSE(Countdown(2).empty());
  EXPECT_GE(std::stoi(Countdown(2)), 17);
  xarn.Answer(2, R"({"em":"","np":1,"c":12,"na":1,"pn":2})");
  world.Run(0.5);
  EXPECT_FALSE(Shows("_play/_btnGetCard"));
  world.Run(0.6);
  // The own turn: the 4 of spades makes no meld with the hand, so there is only the draw.
  EXPECT_TRUE(Shows("_play/_btnGetCard"));
  EXPECT_EQ(Countdown(1), "20");
  Tap("_play/_btnGetCard");
  world.Step();
  const auto sent = xarn.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("crt":-1)"), std::string::npos) << sent[0];
}

TEST_F(PhomRoom, AnotherPlayersEatShowsItsEatenCardAndMovesTheTurn) {
  Dealt();
  xarn.Answer(2, R"({"em":"","np":3,"c":51,"na":1,"pn":2})");
  world.Run(1.2);
  // The cards that the own player may not see come hidden.
  xarn.Answer(3, R"({"np":3,"na":2,"ph":{"id":4,"lc":[60,60,51],"eac":51},"pn":3})");
  ASSERT_EQ(Match().Player(3)->eaten.size(), 1u);
  EXPECT_EQ(Match().Player(3)->eaten[0].mainCard, 51);
  EXPECT_TRUE(Match().Player(2)->played.empty());
  EXPECT_TRUE(Table().Find("Desk/Cards/Card51"));
  EXPECT_EQ(Countdown(3), "20");
}

TEST_F(PhomRoom, ThePassOnSendingMovesTheTurnOn) {
  Dealt();
  xarn.Answer(4, R"({"pn":2,"ph":[{"id":3,"lc":[0,4,8]}],"na":7,"np":1,"end":false,"pl":[{"lc":[12],"ph":3}]})");
  world.Step();
  EXPECT_TRUE(Shows("_play/_send"));
  Tap("_play/_send/_btnPass");
  world.Step();
  const auto sent = xarn.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("p":{"cmd":7})"), std::string::npos) << sent[0];
  xarn.Answer(91, R"({"pn":1,"na":1,"np":3,"end":false})");
  EXPECT_FALSE(Shows("_play/_send"));
  EXPECT_EQ(Countdown(3), "20");
  EXPECT_EQ(Match().turnPn(), 3);
}

TEST_F(PhomRoom, AResumeRebuildsTheMatchAndItsEats) {
  Dealt();
  XARN::XarnAuthorManager::Instance().Login("an");
  xarn.System(1, R"({"id":7,"un":"an","st":"s","p":{"ud":{"uid":7,"nn":"An","c":100000}}})");
  xarn.Extension("recodt",
                 R"({"uid":7,"isp":true,"mt":{"rct":20,"nch":2,"na":4,"lcard":40,"cp":1,"prp":3,"tor":12500,)"
                 R"("upi":[{"uid":7,"pn":1,"csd":[44],"pl":[{"id":5,"lc":[15,19,23],"eac":15}],)"
                 R"("idowned":false,"cr":[49,2,1]},{"uid":9,"pn":2,"csd":[30],"pl":[{"id":6,"lc":[0,4,8]}],)"
                 R"("idowned":true},{"uid":11,"pn":3,"csd":[40],"pl":[{"id":8,"lc":[60,61,27],"eac":27}]}]}})");
  world.Run(0.2);
  EXPECT_EQ(Match().hand(), (CARD::Cards{49, 2, 1}));
  EXPECT_EQ(Match().lastDiscard(), 40);
  EXPECT_EQ(Match().laid().size(), 1u);
  EXPECT_EQ(Match().Player(3)->eaten[0].cards, (CARD::Cards{CARDS::kHiddenCard, CARDS::kHiddenCard, 27}));
  world.Run(0.5);
  // The own eaten meld goes down: no empty lay-down, and the button offers it, with 12 s of the turn left.
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_TRUE(Shows("_play/_btnHaPhom"));
  EXPECT_EQ(Countdown(1), "13");
  EXPECT_TRUE(Table().Find("Desk/Cards/Card49"));
}

// A hand of six cards while the server holds nine, or one that names a card twice, is dropped: the match is dealt
// without it, and no card shows that the server does not hold.
TEST_F(PhomRoom, ADealOfTheWrongSizeOrWithACardTwiceLaysNoHand) {
  for (const char* cards : {"15,19,23,49,0,9", "15,19,23,49,0,9,26,36,36"}) {
    xarn.Answer(0, fmt::format(R"({{"pgf":2,"lc":[{}],"upi":[{{"pn":1,"uid":7,"pos":1}},{{"pn":2,"uid":9,"pos":2}}]}})",
                               cards));
    world.Run(3);
    EXPECT_TRUE(Match().hand().empty()) << cards;
  }
  Dealt();
  EXPECT_EQ(Match().hand().size(), 9u);
}

TEST_F(PhomRoom, AMatchJoinedMidGameShowsEveryonesCardsAndNoHand) {
  // The own user watches: the match is Bo's and Cy's.
  xarn.Extension("gd",
                 R"({"rct":18,"nch":1,"ri":0,"upi":[{"uid":9,"pn":1,"csd":[40,44],"pl":[{"id":2,"lc":[0,4,8],)"
                 R"("eac":4}],"idowned":true},{"uid":11,"pn":2,"csd":[30],"pl":[{"id":3,"lc":[61,62,63],"eac":27}]},)"
                 R"({"uid":12,"pn":3,"csd":[1]}]})");
  EXPECT_TRUE(Match().hand().empty());
  EXPECT_EQ(Match().players().size(), 2u);
  EXPECT_EQ(Match().laid().size(), 1u);
  EXPECT_EQ(Match().Player(2)->eaten[0].cards, (CARD::Cards{CARDS::kHiddenCard, CARDS::kHiddenCard, 27}));
  EXPECT_EQ(Match().Player(1)->played, (CARD::Cards{40, 44}));
  EXPECT_TRUE(Table().Find("Desk/Cards/Card27"));
  EXPECT_TRUE(Shows("_starters/Starter1"));
  EXPECT_FALSE(Shows("_play/_btnGetCard"));
}

TEST_F(PhomRoom, TheResultDropsTheTurnThatWaits) {
  Dealt();
  xarn.Answer(2, R"({"em":"","np":1,"c":12,"na":1,"pn":2})");
  xarn.Extension(
      "em",
      R"({"suc":true,"du":7,"rd":[[7,100],[9,-100]],"rmi":"7,0,12,0,0,0,0,0,0,0,,,0,0,0,0,1,100,0,0,0,An|9,0,30,0,0,0,0,0,0,0,,,0,0,0,0,2,-100,0,0,0,Bo|"})");
  world.Run(2);
  EXPECT_FALSE(Shows("_play/_btnGetCard"));
  EXPECT_EQ(Countdown(1), "");
  // The first result after joining opens the popup.
  EXPECT_TRUE(Scene().At("CardPopups/Result").active());
}

// A watcher's free seat asks for nothing while the cards fly, and for the seat once they lie.
TEST_F(PhomRoom, NoSeatIsAskedForWhileTheCardsAreDealt) {
  const auto joins = [&] {
    int count = 0;
    for (const auto& frame : xarn.wire().sent) {
      count += std::string(frame.begin(), frame.end()).find(R"("c":"jr")") != std::string::npos;
    }
    return count;
  };
  CARDS::CardSeat& free = *Scene().Need<CARDS::CardRoom>().SeatWithNumber(4);
  xarn.wire().sent.clear();
  xarn.Answer(0, kDeal);
  world.Step();
  free.ShowFreeAs(CARDS::CardSeat::State::SitDown);
  Tap("Seats/Seat4/_bg");
  world.Run(0.5);
  EXPECT_EQ(joins(), 0);
  world.Run(3);
  Tap("Seats/Seat4/_bg");
  world.Run(1);
  EXPECT_EQ(joins(), 1);
}

// An invitation says how many play at its table; accepting it waits for the table with the panel up.
TEST_F(PhomRoom, AnAcceptedInvitationWaitsForItsTable) {
  xarn.Extension("iv", R"({"rules":"","bc":2000,"to":15,"isolo":false,"ttp":3,"rid":5,"pos":0,"uid":9,"nn":"Bo",)"
                       R"("c":7000,"emn":"","ln":4})");
  world.Run(0.5);
  Node& invitation = Scene().At("CardPopups/ConfirmInvite");
  ASSERT_TRUE(invitation.active());
  EXPECT_EQ(TextAt(invitation, "_box/_terms/_txtPlayers").GetText(), "Players at the table: 3");
  EXPECT_FALSE(invitation.At("_box/_terms/_txtRule").active());  // a table without the rule says nothing of it
  xarn.Extension("iv", R"({"rules":"1","bc":2000,"to":15,"isolo":false,"ttp":2,"rid":6,"pos":0,"uid":9,"nn":"Bo",)"
                       R"("c":7000,"emn":"","ln":4})");
  world.Run(0.5);
  EXPECT_EQ(TextAt(invitation, "_box/_terms/_txtRule").GetText(), "Rules: With the table's own rule");
  invitation.At<Button>("_box/_btnAccept").Click();
  world.Step();
  EXPECT_TRUE(Scene().Need<CARDS::CardRoom>().popups().IsWaiting());
}

// The sound switch leaves the setting to the host: it tells the host's sound handler the new state.
TEST_F(PhomRoom, TheSoundSwitchTellsTheHost) {
  std::vector<bool> heard;
  XarnApp::Instance().onSoundHandler.Connect(&Scene(), [&heard](bool on) { heard.push_back(on); });
  const bool before = GAMES::HostBridge::SoundOn();
  Tap("Menu/_btnSound");
  EXPECT_EQ(heard, std::vector<bool>{!before});
}

}  // namespace
}  // namespace ZUVI::XARN::Phom
