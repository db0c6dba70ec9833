// A made-up card game of five seats on the kit's own pieces, played through the adapter with the server's frames
// written by hand: its profile's seats, start button, chat guard and popups are what the room does.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/content/script.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/cards/kit/card_room.h"
#include "games/common/popup_layer.h"
#include "tests/games/cards/kit/made_up_profile.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::CARDS {
namespace {

using namespace std::string_literals;

const CardRoomProfile& kFiveSeats = TEST::FiveSeats();

/// The game: nothing of its own but its profile.
struct MadeUpGame : Component, CardGame {
  const CardRoomProfile& Profile() const override { return kFiveSeats; }
  void RegisterCommands(CardRoom&) override {}
  bool InMatch() const override { return false; }
  void OnReconnectData(const std::string&) override {}
  void OnResult(const XARN::XarnMathResultInfoContent&) override { ++results; }
  int results = 0;
};
ZUVI_SCRIPT(MadeUpGame)

/// The kit's areas and what they stand on, as sources, and a made-up game's area on them.
PackedContent::Files Sources() {
  PackedContent::Files files = ContentAreas({"theme", "framework", "games/common", "games/cards/kit"});
  files["games/cards/madeup/madeup.texts"] = *ReadWholeFile("content/games/cards/tienlen/tienlen.texts");
  files["games/cards/madeup/area.xml"] = R"(<area uses="games/cards/kit games/common framework" language="TienLen"/>)";
  files["games/cards/madeup/scenes/madeup.xml"] = R"(<content>
    <scene name="MadeUpRoom">
      <canvas name="MadeUpRoom" order="0" script="MadeUpGame CardRoom">
        <use piece="card_lobby" keys="key_tienlen" seats="5"/>
        <use piece="card_table" keys="key_tienlen">
          <use piece="card_places" seats="5"/>
          <use piece="card_seats" seats="5"/>
        </use>
        <use piece="card_tutorial" keys="key_tienlen"/>
        <use piece="card_messages" name="Popups" keys="key_tienlen" title="key_tienlen_reconnect"
                   reconnecting="key_tienlen_reconnecting"/>
        <use piece="card_popups" name="CardPopups" keys="key_tienlen"/>
        <use piece="card_banner"/>
      </canvas>
    </scene></content>)";
  return files;
}

/// Table 3, owned by the own user (7), who sits at seat 4; Bo at 1, Cy at 5. The room lists its users as a text.
std::string RoomRecord() {
  const json::Array users{json::Object{{"uid", 7}, {"nn", "An"}, {"c", 100000}, {"pos", 4}},
                          json::Object{{"uid", 9}, {"nn", "Bo"}, {"c", 100000}, {"pos", 1}},
                          json::Object{{"uid", 11}, {"nn", "Cy"}, {"c", 100000}, {"pos", 5}}};
  const json::Array variables{json::Array{"MID", 3, 3001}, json::Array{"bc", 3, 500}, json::Array{"to", 2, 20},
                              json::Array{"arn", 5, json::SerializeValue(users)}};
  return json::SerializeValue(json::Array{3, "Table 3", "lobby_99", true, false, false, 3, 5, variables, 0, 5, 7});
}
std::string User(int id, const std::string& name, int seat) {
  return fmt::format(R"([{0},"{1}",0,{2},[["uid",3,{0}],["nn",5,"{1}"],["c",3,100000]]])", id, name, seat);
}

class MadeUpRoom : public testing::Test {
 protected:
  // Packed once for the tests of the suite.
  static void SetUpTestSuite() { content_ = std::make_unique<PackedContent>(Sources()); }
  static void TearDownTestSuite() { content_.reset(); }

  MadeUpRoom() {
    OpenContent(content_->options.output);
    InstallFramework();
    Service<Scenes>().Load("MadeUpRoom");
    world.Step();
    world.Step();
    XARN::XarnBaseServer::Instance().Connect("host", 3168);
    xarn.wire().Open();
    XARN::XarnAuthorManager::Instance().Login("an");
    xarn.System(1, R"({"id":7,"un":"an","st":"s","p":{"ud":{"uid":7,"nn":"An","c":100000}}})");
    xarn.System(12, R"({"u":7,"vl":[["c",3,100000],["nn",5,"An"]]})");
    xarn.System(15, R"({"rl":[)" + RoomRecord() + "]}");
    world.Run(1);
    xarn.System(4, R"({"r":)" + RoomRecord() + R"(,"ul":[)" + User(7, "An", 4) + "," + User(9, "Bo", 1) + "," +
                       User(11, "Cy", 5) + "]}");
    world.Run(0.5);
  }
  ~MadeUpRoom() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  Node& Scene() { return SceneRoot().At("MadeUpRoom"); }
  Node& Table() { return Scene().At("Table"); }
  CardRoom& Room() { return Scene().Need<CardRoom>(); }
  int ChatLinesSent() {
    int sent = 0;
    for (const auto& frame : xarn.wire().sent)
      sent += std::string(frame.begin(), frame.end()).find(R"("c":"ch")") != std::string::npos;
    return sent;
  }

  static inline std::unique_ptr<PackedContent> content_;
  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

TEST_F(MadeUpRoom, FiveSeatsTurnSoThatTheOwnOneIsAtTheBottom) {
  ASSERT_TRUE(Table().active());
  // A second after the variables seated the player: until then each seat stands at its own place.
  EXPECT_EQ(Room().PlaceOfSeat(4), 3);
  EXPECT_EQ(Table().At("Seats/Seat4").position(), Table().At("Places/Place3").position());
  world.Run(1.5);
  ASSERT_EQ(Room().Seats().size(), 5u);
  // Own seat 4 at place 0; seat 5 next, then 1, 2, 3.
  EXPECT_EQ(Room().PlaceOfSeat(4), 0);
  EXPECT_EQ(Room().PlaceOfSeat(5), 1);
  EXPECT_EQ(Room().PlaceOfSeat(1), 2);
  EXPECT_EQ(Table().At("Seats/Seat4").position(), Table().At("Places/Place0").position());
  EXPECT_EQ(Table().At("Seats/Seat1").position(), Table().At("Places/Place2").position());
  EXPECT_TRUE(Room().SeatWithNumber(5)->isTaken());
  EXPECT_EQ(Room().SeatWithNumber(5)->side, SeatSide::Right);
  EXPECT_FALSE(Room().SeatWithNumber(2)->isTaken());
  EXPECT_EQ(Scene().At("Lobby/_tables").Need<ScrollView>().Content().ChildCount() > 0, true);
}

// Standing up puts the seats back at once; sitting down again turns them half a second after the seat is his.
TEST_F(MadeUpRoom, SittingDownAgainTurnsTheSeatsHalfASecondLater) {
  world.Run(1.5);
  xarn.System(18, R"({"r":3,"u":7,"p":4,"ron":7})");
  world.Run(1);
  EXPECT_EQ(Room().PlaceOfSeat(4), 3);
  xarn.System(17, R"({"r":3,"u":7,"p":2,"ron":7})");
  world.Run(0.3);
  ASSERT_TRUE(Room().SeatWithNumber(2)->isTaken());
  EXPECT_EQ(Room().PlaceOfSeat(2), 1);
  world.Run(0.8);
  EXPECT_EQ(Room().PlaceOfSeat(2), 0);
  EXPECT_EQ(Table().At("Seats/Seat2").position(), Table().At("Places/Place0").position());
}

// Once the server has refused to resume the session, its popup stays the player's way out: a later loss of the link
// shows no reconnect popup over it.
TEST_F(MadeUpRoom, AfterARefusedResumeALostLinkShowsNothing) {
  XARN::XarnCardUniversalEventListener::Instance().onReconectFail.Emit();
  world.Run(0.5);
  ASSERT_TRUE(Room().popups().IsShown("Disconnect"));
  XARN::XarnPingManager::Instance().onWaitPongTimeout.Emit();
  world.Run(0.5);
  EXPECT_FALSE(Room().popups().IsShown("Reconnect"));
  EXPECT_EQ(Room().popups().Top(), "Disconnect");
}

// The emoticon picker closes the chat as it opens; the chat opening closes the picker.
TEST_F(MadeUpRoom, TheEmoticonPickerAndTheChatTakeTurns) {
  Table().At<Button>("_btnChat").Click();
  world.Run(1);
  ASSERT_TRUE(Table().At("Chat").IsActive());
  Table().At<Button>("_btnEmo").Click();
  world.Run(1);
  EXPECT_TRUE(Table().At("Emoticons").IsActive());
  EXPECT_FALSE(Table().At("Chat").IsActive());
  Table().At<Button>("_btnChat").Click();
  world.Run(1);
  EXPECT_TRUE(Table().At("Chat").IsActive());
  EXPECT_FALSE(Table().At("Emoticons").IsActive());
}

// While a profile shows, another opening, for another player too, is dropped: the first player's stays.
TEST_F(MadeUpRoom, AProfileKeepsItsFirstPlayer) {
  world.Run(1.5);
  Table().At<Button>("Seats/Seat1/_bg").Click();
  world.Run(0.5);
  Table().At<Button>("Seats/Seat5/_bg").Click();
  world.Run(0.5);
  Node& box = Scene().At("CardPopups/UserInfo/_box");
  EXPECT_EQ(TextAt(box, "_mask/_txtName").GetText(), "Bo");
}

// The variables of another table, which the server sends to everyone, change nothing at the table sat at.
TEST_F(MadeUpRoom, AnotherTablesVariablesAreNotThisTables) {
  const std::string before = TextAt(Table(), "_info/_txtRoom").GetText();
  ASSERT_NE(before.find("3001"), std::string::npos);
  std::string other = RoomRecord();
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"[3,\"Table 3\"", "[4,\"Table 4\""},
                                 {"[\"MID\",3,3001]", "[\"MID\",3,4001]"}}) {
    other.replace(other.find(from), from.size(), to);
  }
  xarn.System(15, R"({"rl":[)" + RoomRecord() + "," + other + "]}");
  world.Run(0.5);
  xarn.System(11, R"({"r":4,"vl":[["MID",3,4002],["arn",5,"[{\"uid\":9,\"c\":5,\"pos\":2}]"]]})");
  world.Run(0.5);
  EXPECT_EQ(TextAt(Table(), "_info/_txtRoom").GetText(), before);
  EXPECT_TRUE(Room().SeatWithNumber(1)->isTaken()) << "Bo stays where this table has him";
}

TEST_F(MadeUpRoom, TheOwnerHasNoStartButton) {
  EXPECT_FALSE(Table().At("_controls/_btnStart").active());
  xarn.Extension("du", R"({"uid":7})");
  EXPECT_FALSE(Table().At("_controls/_btnStart").active());
}

TEST_F(MadeUpRoom, ARepeatedLineIsSentOnce) {
  xarn.wire().sent.clear();
  InputField& input = Table().At<InputField>("Chat/_input");
  for (int i = 0; i < 3; ++i) {
    input.SetText("hello");
    input.onSubmit.Emit("hello");
    world.Step();
  }
  EXPECT_EQ(ChatLinesSent(), 1);  // the first only: every repeat stays at the table as the notice
  EXPECT_EQ(input.GetText(), "");
}

// A watcher's line is shown with its sender's name where the room shows watchers' lines, and a seated player's too.
TEST_F(MadeUpRoom, AWatchersLineIsShownAsItIs) {
  const auto last = [&] {
    Node& lines = Table().At<ScrollView>("Chat/_lines").Content();
    return TextAt(lines.Child(lines.ChildCount() - 1), "").GetText();
  };
  xarn.Extension("sc", R"({"uisr":20,"ns":"Dee","cc":"hi there","suc":1})");
  world.Step();
  EXPECT_NE(last().find("Dee: "), std::string::npos) << last();
  EXPECT_NE(last().find("hi there"), std::string::npos) << last();
  xarn.Extension("sc", R"({"uisr":9,"ns":"Bo","cc":"hello","suc":1})");
  world.Step();
  EXPECT_NE(last().find("hello"), std::string::npos) << last();
}

// An arrival and a leave told twice, as a network that delivers them again, write one line each; coming back after
// leaving is news again.
TEST_F(MadeUpRoom, ArrivalsAndLeavesToldTwiceWriteOneLineEach) {
  Node& lines = Table().At<ScrollView>("Chat/_lines").Content();
  const int before = lines.ChildCount();
  for (int told = 0; told < 2; ++told) xarn.System(41, R"({"r":3,"u":[20,"Dee",0,2]})");
  world.Step();
  EXPECT_EQ(lines.ChildCount(), before + 1);
  for (int told = 0; told < 2; ++told) xarn.System(45, R"({"ron":-1,"r":3,"u":[20,"Dee",0,2]})");
  world.Step();
  EXPECT_EQ(lines.ChildCount(), before + 2);
  xarn.System(41, R"({"r":3,"u":[20,"Dee",0,2]})");
  world.Step();
  EXPECT_EQ(lines.ChildCount(), before + 3);
}

// However long the server makes an announcement, the banner shows as much of it as its band holds: no character more
// would fit. Narrow letters, tags and line feeds hold more in the band than a plain measure of the line says.
TEST_F(MadeUpRoom, AnAnnouncementTooLongForTheBannerIsCutShort) {
  const auto repeated = [](std::string_view piece) {
    std::string line;
    while (line.size() < 4096) line += piece;
    return line;
  };
  for (const std::string& line : {repeated("Jackpot at table 3! "), repeated("il.|"), repeated("<b>W</b> <i>ii</i> "),
                                  repeated("Line\nfeed "), std::string("A short one")}) {
    xarn.Extension("bcms",
                   json::SerializeValue(json::Object{{"bcdt", json::Array{json::Object{{"msg", line}, {"rpt", 0}}}}}));
    world.Run(0.5);
    Node& band = Scene().At("Banner/_band");
    ASSERT_TRUE(band.active());
    Text& text = TextAt(band, "_text");
    EXPECT_FALSE(text.Overflows()) << line.substr(0, 20);
    const std::string shown = text.GetText();
    if (line.size() < 100) {
      EXPECT_EQ(shown, line);
    } else {
      ASSERT_TRUE(shown.ends_with("…")) << shown;
      const std::size_t count = TextLength(shown) - 1;
      EXPECT_EQ(shown, Ellipsize(line, count, "…"));
      text.SetText(Ellipsize(line, count + 1, "…"));
      LayoutNow(band);
      EXPECT_TRUE(text.Overflows()) << "one character more would fit: " << shown;
    }
    world.Run(20);
  }
}

TEST_F(MadeUpRoom, ItsPopupsStack) {
  Room().ShowPopupError("first");
  Room().ShowPopupDisconnect();
  world.Run(0.5);
  EXPECT_TRUE(Room().popups().IsShown("Error"));
  EXPECT_TRUE(Room().popups().IsShown("Disconnect"));
  EXPECT_EQ(Room().popups().Top(), "Disconnect");
}

// A message ends the wait: the waiting panel goes with it, and its time running out tells of no lost connection.
TEST_F(MadeUpRoom, AMessageEndsTheWait) {
  Room().popups().ShowWaiting();
  world.Run(2);
  Room().ShowPopupError("That seat is taken.");
  world.Run(11);
  EXPECT_FALSE(Room().popups().IsWaiting());
  EXPECT_FALSE(Room().popups().IsShown("Disconnect"));
  EXPECT_TRUE(Room().popups().IsShown("Error"));
}

// The table's own popups come as the profile has them: the player panel drops in from above and settles.
TEST_F(MadeUpRoom, ItsTablePopupsDropIn) {
  auto& layer = Scene().At<GAMES::GamePopupLayer>("CardPopups");
  Node& box = layer.node().At("UserInfo/_box");
  const float rest = box.position().y;
  layer.Show("UserInfo");
  world.Step();
  EXPECT_GT(box.position().y, rest + 360);
  world.Run(0.5);
  EXPECT_FLOAT_EQ(box.position().y, rest);
  layer.Close();
  world.Run(0.3);
  EXPECT_FALSE(layer.IsShown("UserInfo"));
}

// The link delivers a result again: the match ends once, and the next match's result, which may read the same, counts.
TEST_F(MadeUpRoom, AResultToldTwiceEndsTheMatchOnce) {
  MadeUpGame& game = Scene().Need<MadeUpGame>();
  const std::string result = R"({"suc":true,"du":7,"rd":[],"rmi":"7,1"})";
  xarn.Extension("em", result);
  xarn.Extension("em", result);
  EXPECT_EQ(game.results, 1);
  Room().SetEndGame(false);
  xarn.Extension("em", result);
  EXPECT_EQ(game.results, 2);
}

}  // namespace
}  // namespace ZUVI::CARDS
