// The dice table's scene, played through the adapter with the server's frames written by hand.
#include <gtest/gtest.h>

#include <string>

#include "base/digest.h"
#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/text_block.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/table/kit/table_chat.h"
#include "games/table/taixiu/taixiu_data.h"
#include "games/table/taixiu/taixiu_game_manager.h"
#include "games/table/taixiu/taixiu_panels.h"
#include "games/table/taixiu/taixiu_ui_manager.h"
#include "platform/device_bridge.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TaiXiu {
namespace {

using namespace std::string_literals;

// One entry of a room's user list. The id and name are each written twice, in the fixed fields and
// in the variables, so both agree. The name goes into the JSON unescaped and must hold no quotes
// or backslashes.
std::string User(int id, const std::string& name, long long coin) {
  return fmt::format(R"([{0},"{1}",0,1,[["uid",3,{0}],["nn",5,"{1}"],["c",3,{2}]]])", id, name, coin);
}

// Every test starts from the state set up here: the player An, id 7, with 1,000,000 coins, is at
// table 3 in match 3001 together with the richer Bo, id 9. The frames so far start no round.
class Table : public testing::Test {
 protected:
  Table() {
    // Finds the content folder beside the test binary's own directory through Linux's `/proc`, so
    // the tests do not depend on the working directory.
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Service<Scenes>().Load("TaiXiu");
    world.Step();
    world.Step();
    XarnBaseServer::Instance().Connect("host", 3168);
    xarn.wire().Open();
    XARN::XarnAuthorManager::Instance().Login("an");
    xarn.System(1, R"({"id":7,"un":"an","st":"s","p":{"ud":{"uid":7,"nn":"An","c":1000000}}})");
    xarn.System(12, R"({"u":7,"vl":[["c",3,1000000]]})");
    xarn.System(15, R"({"rl":[[3,"Table 3","lobby_48",true,false,false,2,30,[["MID",3,3001]],0,5,9]]})");
    xarn.System(4, R"({"r":[3,"Table 3","lobby_48",true,false,false,2,30,[["MID",3,3001]],0,5,9],"ul":[)" +
                       User(7, "An", 1000000) + "," + User(9, "Bo", 5000000) + "]}");
    world.Run(1.5);
  }
  // Runs after each test body, while the members still live: an error logged during setup or the
  // test fails the test even if its own checks passed.
  ~Table() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  Node& Scene() { return SceneRoot().At("TaiXiu"); }
  std::string Shown(std::string_view path) { return Scene().At<Text>(path).GetText(); }
  void Tap(std::string_view path) { Scene().At<Button>(path).Click(); }
  TaiXiuItem& Spot(int id) { return *TaiXiuGameManager::instance()->SearchItemID(id); }
  // Counts chips lying on the spots and chips still in the air, so 0 means that both are gone, not
  // merely on their way.
  int ChipsOnTable() {
    int chips = 0;
    for (const Ref<TaiXiuItem>& spot : TaiXiuGameManager::instance()->listItemCuoc) {
      chips += spot->parentContainCoins().ChildCount();
    }
    return chips + TaiXiuGameManager::instance()->Flights().ChildCount();
  }

  // Members are built in this order, before the constructor's body: the error log comes first to
  // catch what building the world logs, and the sockets and frames need a world that exists.
  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

TEST_F(Table, ArrivingMidRoundWatchesUntilTheNextRound) {
  EXPECT_EQ(TaiXiuDataSlotGame::instance()->yourID, 7);
  EXPECT_EQ(TaiXiuDataSlotGame::instance()->roomId, 3);
  EXPECT_EQ(Shown("Canvas/Hud/IdVan/Value"), "3001");
  EXPECT_EQ(Scene().At("Canvas/Hud/IdVan").GetBelow<Text>()->GetText(), "Round: ");
  EXPECT_EQ(Spot(1).node().At<Text>("Odds").GetText(), "1 : 1");
  const auto& device = Service<DeviceBridge>().actions();
  EXPECT_NE(std::find(device.begin(), device.end(), "keep screen on"), device.end());
  EXPECT_EQ(Shown("Canvas/Bar/Purse/Value"), "1.000.000");
  EXPECT_EQ(TaiXiuGameManager::instance()->listChair[0]->userID, 9);  // the richer sits first
  // Reading with `Sent` also empties the record, so the next check sees just the frames sent after
  // this.
  xarn.Sent();

  xarn.Extension("gd", R"({"md5r":"d1g","wbt":9})");
  EXPECT_EQ(Shown("Canvas/Hud/Md5"), "MD5:d1g");
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"cmd":1}})"s});
  // The frame gave 9 seconds, but the player came mid-round, so a tap on a spot must send nothing
  // until the next start.
  Spot(1).StatusSelected();
  EXPECT_TRUE(xarn.Sent().empty());

  xarn.Answer(2, R"({"md5r":"n3w","wbt":10})");
  Spot(1).StatusSelected();
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"cid":1,"bco":1000,"cmd":0}})"s});
  world.Run(8.1);  // 1.9 s left: closed, though the count still runs
  // 1.9 s shows as 2, not cut to 1.
  EXPECT_EQ(Shown("Canvas/Table/Watch/Count"), "2");
  Spot(1).StatusSelected();
  EXPECT_TRUE(xarn.Sent().empty());
}

TEST_F(Table, LobbiesAreNeitherJoinedNorSeated) {
  xarn.wire().sent.clear();
  xarn.System(15, R"({"rl":[[5,"Lobby","lobby_48",false,false,false,0,30,[],0,5,-1]]})");
  std::vector<std::string> joins;
  for (const auto& frame : xarn.wire().sent) {
    const std::string text(frame.begin(), frame.end());
    // Raw frames carry bytes around the JSON: 2 at the front and 4 at the end are cut off, hence
    // the size less 6.
    if (text.find(R"("c":"jr")") != std::string::npos) joins.push_back(text.substr(2, text.size() - 6));
  }
  EXPECT_EQ(joins, std::vector{R"({"c":"jr","p":{"rid":3,"pos":-1}})"s});  // the table it knows, not the lobby
  xarn.System(4, R"({"r":[5,"Lobby","lobby_48",false,false,false,0,30,[["MID",3,77]],0,5,-1],"ul":[)" +
                     User(11, "Cy", 9000000) + "]}");
  // Cy and the lobby's match id 77 must leave no trace: still An and Bo, still 3001.
  EXPECT_EQ(TaiXiuDataSlotGame::instance()->listUsersInRoom.size(), 2u);
  EXPECT_EQ(TaiXiuDataSlotGame::instance()->matchID, 3001);
}

TEST_F(Table, ANewMatchIdIsLoggedOnceHoweverManyVariablesCarryIt) {
  std::vector<std::string> lines;
  Log::Listener listener{[&](Log::Level, std::string_view line) {
    if (line.find("Update match ID") != std::string_view::npos) lines.emplace_back(line);
  }};
  const std::string update = R"({"r":3,"vl":[["MID",3,3002],["st",2,1],["tm",2,30],["md",5,"x"]]})";
  xarn.System(11, update);
  xarn.System(11, update);
  // Four variables arrive twice; a line for each variable would give 8, and one for each frame 2.
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("3002"), std::string::npos);
  EXPECT_EQ(TaiXiuDataSlotGame::instance()->matchID, 3002);
}

TEST_F(Table, TheHistoryKeepsTwentyRoundsAndOneOpenDigest) {
  TaiXiuLichSu& history = *TaiXiuLichSu::instance();
  for (int round = 1; round <= 21; ++round) {
    // Odd rounds win 1000 and even ones lose it. Round 21 pushes out round 1, so row n shows round
    // n + 2: row 5 has digest d7 and row 0 the loss of round 2.
    history.AddData(round, {1}, {1000}, "d" + std::to_string(round), "k", Dice{1, 2, 3}, round % 2 ? 1000 : -1000);
  }
  ASSERT_EQ(history.entries().size(), 20u);
  EXPECT_EQ(history.entries().front().idVan, 2);
  Node& list = Scene().At<ScrollView>("Canvas/ContentPopups/History/_box/List").Content();
  // The rows are made while the list is open, not at each round's end behind it.
  world.Step();
  EXPECT_EQ(list.ChildCount(), 1);
  TaiXiuUIManager::instance()->contentPopups().Show("History");
  history.ShowMD5andKey(3);
  history.ShowMD5andKey(5);
  world.Step();
  int open = 0;
  for (int i = 0; i < 20; ++i) open += list.At("Row" + std::to_string(i) + "/Digest").active();
  EXPECT_EQ(open, 1);
  EXPECT_EQ(list.At<Text>("Row5/Digest/Md5").GetText(), "MD5:d7");
  EXPECT_EQ(list.At<Text>("Row0/Head/Result").GetText(), "-1.000");
  // Asking again for the row already open closes it.
  history.ShowMD5andKey(5);
  world.Step();
  EXPECT_FALSE(list.At("Row5/Digest").active());
}

TEST_F(Table, TheTestRequestsSendTheirFixedContent) {
  xarn.Sent();
  TaiXiuUIManager::instance()->TestButtonRequest();
  TaiXiuUIManager::instance()->testRequestInfoBest();
  EXPECT_EQ(xarn.Sent(), (std::vector{R"({"c":"g","p":{"bird":2,"cmd":21}})"s, R"({"c":"g","p":{"cmd":1}})"s}));
}

TEST_F(Table, ChipsAddUpToAStakeThatThePurseMustCover) {
  xarn.Answer(2, R"({"md5r":"d","wbt":20})");
  Tap("Canvas/Bar/Clear");
  Tap("Canvas/Bar/Chips/Chip1");
  Tap("Canvas/Bar/Chips/Chip0");
  world.Run(1.1);
  EXPECT_EQ(TaiXiuGameManager::instance()->CoinPhinh(), 6000);
  EXPECT_EQ(Shown("Canvas/Bar/Stake/Value"), "6.000");
  // Taps on 5000 and 1000 gave 6000; one 500,000 chip makes 506,000. The second would go past the
  // 1,000,000 in the purse, so the stake stays as it was.
  Tap("Canvas/Bar/Chips/Chip5");
  Tap("Canvas/Bar/Chips/Chip5");  // 1.006.000 is more than the purse
  EXPECT_TRUE(TaiXiuUIManager::instance()->systemPopups().IsShown("NapXu"));
  EXPECT_EQ(TaiXiuGameManager::instance()->CoinPhinh(), 506000);
  // Each tap told the server of the chip, the refused one too.
  EXPECT_EQ(xarn.Sent().size(), 4u);

  Tap("Canvas/Bar/Clear");
  world.Run(0.6);
  // With the stake cleared, choosing a spot gives a popup and no bet.
  Spot(2).StatusSelected();
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_TRUE(TaiXiuUIManager::instance()->systemPopups().IsShown("ErrorLocal"));
}

TEST_F(Table, AStakeBeyondTheWireIsRefusedWithANoticeThatGoesByItself) {
  xarn.System(12, R"({"u":7,"vl":[["c",3,9000000000]]})");
  xarn.Answer(2, R"({"md5r":"d","wbt":20})");
  auto& manager = *TaiXiuGameManager::instance();
  manager.SetTotalCoin(9'000'000'000);
  // With 9,000,000,000 in the purse it is the wire's limit that refuses the chip: 5000 more would
  // pass that limit by 4000.
  manager.SetCoinPhinh(TABLE::kMaxWireStake - 1000);
  Tap("Canvas/Bar/Chips/Chip1");
  EXPECT_EQ(manager.CoinPhinh(), TABLE::kMaxWireStake - 1000);
  Node& notices = Scene().At("Canvas/NoticeArea/Notices");
  ASSERT_EQ(notices.ChildCount(), 1);
  EXPECT_EQ(notices.Child(0).At<Text>("Text").GetText(), "That stake is too large for one bet.");
  world.Run(0.5);
  // The box takes the height of its text, and a margin more.
  EXPECT_FLOAT_EQ(notices.Child(0).Need<UiRect>().Size().y, notices.Child(0).At<UiRect>("Text").Size().y + 30);
  world.Run(3);
  EXPECT_EQ(notices.ChildCount(), 0);
}

TEST_F(Table, BetsFlyAndTheRevealPaysAndClearsTheTable) {
  xarn.Answer(2, R"({"md5r":"d","wbt":15})");
  xarn.System(12, R"({"u":7,"vl":[["c",3,995000]]})");
  // Three bets of three chips each make the 9 on the table. User 44 is not in the room's user
  // list, yet its chips count too. Just the bet of user 7 is the player's own.
  xarn.Answer(0, R"({"uid":7,"cid":1,"bco":5000,"mco":995000})");
  xarn.Answer(0, R"({"uid":9,"cid":2,"bco":10000,"mco":0})");
  xarn.Answer(0, R"({"uid":44,"cid":20,"bco":1000,"mco":0})");
  world.Run(1.5);
  EXPECT_EQ(Spot(1).Chips().size(), 3u);
  EXPECT_EQ(Spot(1).parentContainCoins().ChildCount(), 3);
  EXPECT_EQ(Spot(1).CoinBetOFYou(), 5000);
  EXPECT_EQ(Spot(2).TotalCoin(), 10000);
  EXPECT_EQ(Spot(2).CoinBetOFYou(), 0);
  EXPECT_EQ(Shown("Canvas/Bar/Bet/Value"), "5.000");
  EXPECT_EQ(Shown("Canvas/Bar/Purse/Value"), "995.000");
  EXPECT_EQ(ChipsOnTable(), 9);

  xarn.Answer(3, R"({"ek":"k3y","md5r":"d"})");
  EXPECT_EQ(Shown("Canvas/Hud/Key"), "KEY:k3y");
  // The dice sum to 15, big and odd, so spots 1 and 4 win along with those of faces 4, 5 and 6.
  // The bets on 2 and 20 lose. `rmi` separates the players with `|`.
  xarn.Extension("em",
                 R"({"rmi":"7,An,5000,5000,1:5000|9,Bo,-10000,0,2:10000|44,Cy,-1000,0,20:1000#1,4,14,15,16,#6,4,5"})");
  xarn.System(12, R"({"u":7,"vl":[["c",3,1005000]]})");
  // The waits add up to one timeline from the result: 7.2, 8.2, 11.1 and 13.2 s. Changing one
  // shifts the checks after it.
  world.Run(7.2);  // the losers went to the bank
  EXPECT_EQ(Spot(2).Chips().size(), 0u);
  EXPECT_TRUE(Scene().At("Canvas/Table/Spots/Viewport/Content/Page0/Spot1/Win").active());
  world.Run(1.0);  // the bank matched the bet with three chips
  EXPECT_EQ(Spot(1).Chips().size(), 6u);
  world.Run(2.9);  // 11 s: every result is shown
  EXPECT_EQ(TaiXiuGameManager::instance()->CoinWin(), 5000);
  // `CoinWin` holds the gain of 5000, while the label shows what comes back, stake included; the
  // purse goes from 995,000 to 1,005,000.
  EXPECT_EQ(Shown("Canvas/Table/MyResult/Win"), "+10.000");
  world.Run(2.1);  // the winners' chips have reached their owners
  EXPECT_EQ(ChipsOnTable(), 0);
  EXPECT_EQ(Shown("Canvas/Bar/Purse/Value"), "1.005.000");

  const auto& history = TaiXiuLichSu::instance()->entries();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].md5, "d");
  EXPECT_EQ(history[0].key, "k3y");
  EXPECT_EQ(history[0].idVan, 3001);
  // Kept in the order the server sent, not sorted.
  EXPECT_EQ(history[0].dice, (Dice{6, 4, 5}));
}

TEST_F(Table, TheOwnBetsOfARoundAddUpAcrossSpots) {
  xarn.Answer(2, R"({"md5r":"d","wbt":15})");
  xarn.Answer(0, R"({"uid":7,"cid":1,"bco":6000,"mco":0})");
  xarn.Answer(0, R"({"uid":7,"cid":4,"bco":6000,"mco":0})");
  world.Run(1.5);
  EXPECT_EQ(Spot(4).CoinBetOFYou(), 6000);
  EXPECT_EQ(TaiXiuGameManager::instance()->CoinBet(), 12000);
}

TEST_F(Table, ANewRoundEndsTheLastRevealAndItsChips) {
  xarn.Answer(2, R"({"md5r":"d","wbt":15})");
  xarn.Answer(0, R"({"uid":7,"cid":3,"bco":1000,"mco":0})");
  world.Run(1.5);
  xarn.Extension("em", R"({"rmi":"7,An,-1000,0,3:1000#1,#5,5,1"})");
  world.Run(2);
  // The reveal is 2 s old and still has chips to clear when the new round starts. The 12 s that
  // follow outlast the rest of it, so a late step would show, and they leave the new 15 s count
  // open.
  xarn.Answer(2, R"({"md5r":"e","wbt":15})");
  world.Run(12);
  EXPECT_EQ(ChipsOnTable(), 0);
  EXPECT_TRUE(TaiXiuGameManager::instance()->isBetting());
  EXPECT_EQ(Shown("Canvas/Hud/Md5"), "MD5:e");
  // The player came in without the key of that round: its history entry has none.
  EXPECT_EQ(TaiXiuLichSu::instance()->entries().at(0).key, "");
}

TEST_F(Table, StatisticsShowOnlyTheRoundsThatCame) {
  xarn.Answer(99, R"({"l5rr":["1|4,3,3","2|5,4,2","3|2,2,2","bad"]})");
  Node& rows = Scene().At("Canvas/ContentPopups/ThongKe/_box/Rows");
  EXPECT_TRUE(rows.Child(2).active());
  EXPECT_FALSE(rows.Child(3).active());
  EXPECT_EQ(TaiXiuThongKe::instance()->totals.countBao, 1);
  EXPECT_EQ(TaiXiuThongKe::instance()->totals.countDice[1], 4);
  // A new list replaces the totals: added up, small would be 2, once from each list.
  xarn.Answer(99, R"({"l5rr":["1|4,3,3"]})");
  EXPECT_FALSE(rows.Child(1).active());
  EXPECT_EQ(TaiXiuThongKe::instance()->totals.countXiu, 1);
}

TEST_F(Table, ChatIsShownAsWrittenAndErrorsAsSent) {
  xarn.System(20, R"({"r":3,"u":"9","m":"<b>hi</b>"})");
  Node& lines = Scene().At<ScrollView>("Canvas/Chat/Lines").Content();
  ASSERT_EQ(lines.ChildCount(), 2);  // the template and one line
  // Tags are stripped from both sides, so the panel's own colours do not matter, but the user's
  // markup must have been escaped or it would vanish.
  EXPECT_EQ(StripTags(lines.Child(1).At<Text>("Text").GetText()), StripTags("Bo: " + EscapeTags("<b>hi</b>")));

  xarn.Extension("err", R"({"ec":5,"msg":"Betting is closed."})");
  EXPECT_TRUE(TaiXiuUIManager::instance()->systemPopups().IsShown("Error"));
  EXPECT_EQ(Shown("Canvas/SystemPopups/Error/_box/_text"), "Betting is closed.");
}

// The kit's chat panel in another table's look, on this table's nodes: the own name in its own colour, a system line
// in the table's markup, and the badge counting only others' lines while the panel is closed.
TEST_F(Table, AChatPanelInAnotherLookColoursOwnLinesAndCountsOnlyOthers) {
  const TABLE::TableChat transport;
  TABLE::TableChatPanel chat(
      transport, {},
      {.ownColour = "#ffff00", .otherColour = "#00ffff", .countUnread = true, .rules = {.ownLinesUnread = false}});
  chat.Attach(Scene().At("Canvas/Chat"), Scene().At("Canvas/Hud/ChatToggle"));
  chat.OnMessage("Me", "mine", true);
  chat.OnMessage("Bo", "<i>theirs</i>");
  chat.AddSystem(FormatTextWithColor("#ff0000", "System: ") + "no");
  std::vector<std::string> shown;
  for (const Ref<Node>& row : Scene().At<ScrollView>("Canvas/Chat/Lines").Content().ChildList()) {
    // Skips the template row, named Line, and hidden rows, leaving one text per message.
    if (row->active() && row->name() != "Line") shown.push_back(row->At<Text>("Text").GetText());
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[0].find("#ffff00"), std::string::npos);
  EXPECT_NE(shown[1].find("#00ffff"), std::string::npos);
  EXPECT_EQ(StripTags(shown[1]), StripTags("Bo: " + EscapeTags("<i>theirs</i>")));
  EXPECT_EQ(StripTags(shown[2]), "System: no");
  // Of three lines just Bo's counts: the own one is excluded by `ownLinesUnread`, and the system
  // line adds none.
  EXPECT_EQ(chat.log().Unread(), 1);
  EXPECT_EQ(Shown("Canvas/Hud/ChatToggle/Badge/Text"), "1");
}

}  // namespace
}  // namespace ZUVI::XARN::TaiXiu
