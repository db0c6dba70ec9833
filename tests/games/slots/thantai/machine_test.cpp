// The ThanTai scene, played through the adapter with the server's frames written by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/thantai/rules/thantai_rules.h"
#include "games/slots/thantai/thantai_machine.h"
#include "games/slots/thantai/thantai_mini_game.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::THANTAI {
namespace {

using namespace std::string_literals;

// The total bet is 50 over 5 lines, so 10 a line. This is the bet a fresh player starts with, and
// the tests below measure their wins against it.
constexpr char kSpin[] = R"({"c":"g","p":{"bm":50,"ddc":5,"cmd":2}})";

/// A result: five reels of three ids, top first, and the lines that won.
std::string Result(const std::string& reels, const std::string& rd = "", long long c = 0, int fs = 0) {
  // The hold flag is written as false in every result built here, so when a test sees the reels
  // held, the hold came from the list of won lines and not from that flag.
  return R"({"c":)" + std::to_string(c) + R"(,"scl":0,"bnl":0,"fs":)" + std::to_string(fs) + R"(,"hf4c":false,"tr":[)" +
         reels + R"(],"rd":[)" + rd + "]}";
}
// No line wins and no free spins are left, so this answer ends whatever it is given to: a plain
// spin, an auto spin's round or the last spin of a series.
const std::string kLosing = Result(R"("4,5,6","7,8,9","10,11,12","13,4,5","6,7,8")");
/// Three aces on the middle line, and the re-spins after it: a new first reel before the old ones.
const std::string kChain[] = {
    Result(R"("4,8,6","7,8,9","10,8,12","13,4,5","6,7,9")", R"({"id":1,"sbid":8,"wcoin":100})", 100),
    Result(R"("5,8,7","4,8,6","7,8,9","10,8,12","13,4,5")", R"({"id":1,"sbid":8,"wcoin":200})", 200),
    Result(R"("6,8,4","5,8,7","4,8,6","7,8,9","10,8,12")", R"({"id":1,"sbid":8,"wcoin":300})", 300),
    Result(R"("4,5,6","6,8,4","5,8,7","4,8,6","7,8,9")"),
};
// The bonus symbol has the id 3 in an answer and stands once on each of the first three reels,
// which is enough to open the tower.
const std::string kBonus = Result(R"("3,5,6","7,3,9","10,11,3","13,4,5","6,7,8")");
// Id 2 is the scatter, once on each of the first three reels, and the answer grants two free
// spins. The tests then count them down with answers that leave 1 and 0.
const std::string kScatters = Result(R"("2,5,6","7,2,9","10,11,2","13,4,5","6,7,8")", "", 0, 2);
const std::string kJackpots = Result(R"("100,5,6","7,100,9","10,11,100","13,4,5","6,7,8")");

// Stands in for the browser view and only counts how often a page was asked for, by either way of
// showing it, so a test can tell that none was opened.
class WebView : public Component, public IWebView {
 public:
  void ShowIntoTransform(Node&, const std::string&) override { ++shown; }
  void ShowIntoOffset(int, int, int, int, const std::string&) override { ++shown; }
  void Close() override {}
  int shown = 0;
};

// Loads the real scene and plays it from both ends: taps on its buttons on one side, hand-written
// server frames on the other. The members are built before the constructor's body runs, so the
// world and the scripted sockets are in place when the framework is installed and the scene loads.
class Machine : public testing::Test {
 protected:
  Machine() {
    // The content folder lies beside the folder of the test's program: a program at
    // /build/tests/run reads /build/content. The link is read from the running process, so the
    // working directory does not matter.
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Service<Scenes>().Load("ThanTai");
    world.Step();
    world.Step();
    xarn.SignIn(1000000);
    world.Run(1);
  }
  // Each test also fails on any logged error, even when its own checks pass. The malformed answers
  // are held to this too: they must be refused without logging an error. Lines logged while the
  // members are torn down come after this check.
  ~Machine() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  // The first info is answered before Play is tapped, and the default one owes no free spins and
  // holds no last bet. The closing read empties the list of sent messages, so that a test sees
  // only the requests it caused itself.
  void Enter(const std::string& first = R"({"mb":0,"ifs":{"fs":0,"bm":0,"ddc":""}})") {
    xarn.Answer(7, first);
    Tap("Intro/Play");
    world.Run(1.5);
    xarn.Sent();
  }
  // Pushes the balance itself and not a change to it: after 2500, a push of 900 leaves 900.
  void Coins(long long coins) { xarn.System(12, R"({"u":7,"vl":[["c",3,)" + std::to_string(coins) + "]]}"); }
  Node& Scene() { return SceneRoot().At("Game"); }
  std::string Shown(std::string_view path) { return TextAt(Scene(), path).GetText(); }
  // The click is followed by one step of the world, so its effects can be checked on the next
  // line.
  void Tap(std::string_view path) {
    Scene().At<Button>(path).Click();
    world.Step();
  }
  bool Popup(const char* name) { return Scene().At<GAMES::GamePopupLayer>("Popups").IsShown(name); }
  bool Unlocked() { return Scene().At<Control>("Bottom/Spin").IsInteractable(); }
  /// Lets the machine run until it asks for a spin, or until `seconds` have passed.
  std::vector<std::string> RunUntilSent(double seconds) {
    std::vector<std::string> sent;
    // Steps of a tenth of a second return soon after the request goes out, which leaves the test
    // time to answer before the ten-second watch runs out. When nothing is sent in time the list
    // comes back empty, and a comparison with the expected request fails. Reading the list empties
    // it, so each request is returned once.
    for (double t = 0; t < seconds && sent.empty(); t += 0.1) {
      world.Run(0.1);
      sent = xarn.Sent();
    }
    return sent;
  }
  ThanTaiMachine& slots() { return *ThanTaiMachine::instance(); }
  // Gives the board's own number, which is one below the id in an answer: an ace is 8 in the
  // frames and 7 here. Row 0 is the top.
  int Symbol(int column, int row) { return slots().reels().board().At(column, row); }

  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

// The wins of 100, 200 and 300 are added up to 600, and 600 over the total bet of 50 is 12. The
// fourth answer wins nothing, which ends the chain and lets the big win show.
TEST_F(Machine, ARespinChainAddsItsWinsAndTheBigWinComesAfterTheLosingRespin) {
  Enter();
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent(), std::vector{std::string(kSpin)});
  xarn.Answer(9, kChain[0]);
  for (int respin = 1; respin <= 3; ++respin) {
    EXPECT_EQ(RunUntilSent(12), std::vector{std::string(kSpin)}) << "re-spin " << respin << " asks at the same bet";
    xarn.Answer(9, kChain[respin]);
    // A short run lets the machine take in the answer before the next wait begins.
    world.Run(0.1);
  }
  world.Run(8);
  EXPECT_EQ(Symbol(4, 1), 7) << "the reels have shifted three times: the first ace stands on the last reel";
  EXPECT_EQ(Shown("Bottom/Win/Value"), "600");
  EXPECT_TRUE(Scene().At("SuperBigWin").IsActive()) << "600 is twelve total bets";
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(Unlocked());
  EXPECT_FALSE(slots().currentH4FC);
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_FALSE(Popup("Disconnect")) << "each answer stopped the one watch";
}

TEST_F(Machine, AnOrdinarySpinAfterAHoldLandsEveryReelItStarted) {
  Enter();
  // Lines that the client does not see as won still hold the next spin on the server's word.
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Answer(9, Result(R"("4,5,6","7,8,9","10,11,12","13,4,5","6,7,8")", R"({"id":1,"sbid":8,"wcoin":0})"));
  world.Run(6);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(slots().currentH4FC);
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent(), std::vector{std::string(kSpin)});
  // None of these five reels repeats one from the held board, so a reel that was left out of the
  // landing would show an old symbol or keep turning.
  xarn.Answer(9, Result(R"("9,9,4","10,10,5","11,11,6","12,12,7","13,4,8")"));
  world.Run(6);
  EXPECT_TRUE(slots().cycle().IsIdle()) << "no reel is left turning";
  EXPECT_FALSE(slots().reels().IsMoving());
  // The last reel's top id is 13, which the board keeps as 12.
  EXPECT_EQ(Symbol(4, 0), 12);
  EXPECT_TRUE(Unlocked());
}

// The three answers fail in different ways: too few reels with one too short, a won line numbered
// 0 where the lines start at 1, and a symbol that is not a number. After each one the machine must
// be idle and ready for the next tap.
TEST_F(Machine, MalformedAnswersAreDroppedAndTheMachineIsFreed) {
  Enter();
  for (const std::string& bad :
       {R"({"c":0,"tr":["1,2","3,4,5"],"rd":[]})"s,
        Result(R"("4,5,6","7,8,9","10,11,12","13,4,5","6,7,8")", R"({"id":0,"sbid":8,"wcoin":5})"),
        Result(R"("4,5,x","7,8,9","10,11,12","13,4,5","6,7,8")")}) {
    Tap("Bottom/Spin");
    xarn.Sent();
    xarn.Answer(9, bad);
    world.Run(0.5);
    EXPECT_TRUE(slots().cycle().IsIdle()) << bad;
    EXPECT_TRUE(Unlocked()) << bad;
  }
  // A refused re-spin ends the chain and gives the controls back.
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Answer(9, kChain[0]);
  EXPECT_EQ(RunUntilSent(12).size(), 1u);
  xarn.Answer(9, R"({"c":0,"tr":["4,5,6"],"rd":[]})");
  world.Run(2);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(Unlocked());
  // Eleven seconds outlast the ten-second watch, so a watch that a refused answer failed to stop
  // would show its popup here.
  world.Run(11);
  EXPECT_FALSE(Popup("Disconnect"));
}

TEST_F(Machine, NoAnswerForTenSecondsShowsTheDisconnectPopup) {
  Enter();
  Tap("Bottom/Spin");
  // The two runs stand on either side of the limit: 9.9 seconds show nothing, and 0.2 more bring
  // the popup.
  world.Run(9.9);
  EXPECT_FALSE(Popup("Disconnect"));
  world.Run(0.2);
  EXPECT_TRUE(Popup("Disconnect"));
  // The spin's refusal comes late: the server is there after all, and says why.
  xarn.Extension("err", R"({"ec":5,"ms":"Not enough coins"})");
  world.Run(1);
  EXPECT_FALSE(Popup("Disconnect"));
  EXPECT_TRUE(Popup("Error"));
  EXPECT_TRUE(slots().cycle().IsIdle());
}

TEST_F(Machine, ClosingTheJackpotGoesOnToTheTowerAndTheWinIsTheServers) {
  Enter();
  Tap("Bottom/Spin");
  // The jackpot's amount comes in a message of its own, before the reels' answer, and has to be
  // kept until the jackpot opens. 8,000,000,000 does not fit in 32 bits, so a narrower number on
  // the way would change the amount shown.
  xarn.Extension("nhi", R"({"c":8000000000})");
  // Three bonus peaches beside three ingots.
  xarn.Answer(9, Result(R"("100,3,6","7,100,3","3,11,100","13,4,5","6,7,8")"));
  world.Run(5);
  ASSERT_TRUE(Scene().At("Jackpot").IsActive());
  world.Run(4.5);
  EXPECT_EQ(TextAt(*Scene().At("Jackpot").FindNamed("Amount"), "").GetText(), "8.000.000.000");
  // Empties the list before the jackpot is closed, so the tower's request found below can only
  // have been sent afterwards.
  xarn.Sent();
  Tap("Jackpot/Close");
  world.Run(1);
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"cmd":20}})"s}) << "the tower that the spin opened";
  // The tower still belongs to the spin that opened it, so the cycle stays busy until the tower
  // ends.
  EXPECT_FALSE(slots().cycle().IsIdle());
  EXPECT_EQ(Shown("Bottom/Coins/Value"), "1.000.000") << "the coins are the server's, not topped up by the client";
}

TEST_F(Machine, TheTowerClimbsOnTwoArrowsStaysOnItsTopFloorAndPaysAPair) {
  // Makes this the player's first tower, which waits for its help to be closed. The test of the
  // tower that plays itself sets this to false, so that no help holds it up.
  slots().settings().firstBonus = true;
  Enter();
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Answer(9, kBonus);
  world.Run(6);
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"cmd":20}})"s});
  xarn.Answer(20, R"({"milvl":0,"micoin":0})");
  world.Run(6);
  ThanTaiMiniGame& tower = *ThanTaiMiniGame::instance();
  ASSERT_TRUE(Scene().At("Tower/Help").IsActive()) << "the first tower waits for its help";
  Tap("Tower/Help/Box/Ok");
  // Taps a peach, checks that its index is the one sent, and answers with the number found under
  // it. The answer also lists numbers for all nine peaches, with 1000 at indices 2 and 3 from the
  // first pick on, so a pair must be counted from picked peaches and not from that list.
  const auto pick = [&](int index, int number) {
    Tap("Tower/Board/Peach" + std::to_string(index));
    EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"itx":)" + std::to_string(index) + R"(,"cmd":21}})"});
    xarn.Answer(21, R"({"itx":)" + std::to_string(index) + R"(,"iid":)" + std::to_string(number) +
                        R"(,"milvl":0,"wcoin":0,"rd":[0,0,1000,1000,4,5,6,7,8]})");
  };
  // Two arrows are found on every floor, the top one included. The last round therefore asks for a
  // climb where there is no floor left, and the tower has to stay where it is and go on playing.
  for (int floor = 0; floor < kFloors; ++floor) {
    EXPECT_EQ(tower.currentFloor(), std::min(floor, kFloors - 1));
    pick(0, kArrow);
    pick(1, kArrow);
    world.Run(7);
  }
  EXPECT_EQ(tower.currentFloor(), kFloors - 1) << "no floor above the top one";
  EXPECT_TRUE(tower.isPlayingMiniGame());
  // A thousand is a number like another: the peach is open because it was picked.
  pick(2, 1000);
  pick(3, 1000);
  world.Run(20);
  EXPECT_EQ(tower.multiplier(), 1000);
  // The multiplier of 1000 on the total bet of 50 gives 50,000. The answers' own coins are 0, so
  // this figure comes from the client's reckoning.
  EXPECT_EQ(tower.Reward(), 50'000);
  EXPECT_FALSE(Scene().At("Tower").IsActive());
  EXPECT_TRUE(Scene().At("SuperBigWin").IsActive());
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_FALSE(slots().flags.bonus);
}

TEST_F(Machine, ARefusedTowerEndsItsSpinAndFreesTheMachine) {
  Enter();
  Tap("Bottom/Spin");
  xarn.Answer(9, kBonus);
  world.Run(6);
  // The spin's own request was not read out before, so it is still first in the list; only the
  // last entry is the tower's.
  EXPECT_EQ(xarn.Sent().back(), R"({"c":"g","p":{"cmd":20}})"s);
  xarn.Extension("err", R"({"ec":5,"ms":"No tower for you"})");
  world.Run(1);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_FALSE(slots().flags.bonus);
  EXPECT_TRUE(Unlocked());
  world.Run(11);
  EXPECT_FALSE(Popup("Disconnect"));
}

TEST_F(Machine, ALeftAloneTowerPlaysItself) {
  slots().settings().firstBonus = false;
  Enter();
  Tap("Bottom/Spin");
  xarn.Answer(9, kBonus);
  world.Run(6);
  xarn.Answer(20, R"({"milvl":0,"micoin":0})");
  world.Run(5);
  xarn.Sent();
  world.Run(5 + 3 + 0.2);
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"itx":0,"cmd":21}})"s});
  // The first pick gets no answer here, and the second one still goes out, on the next peach in
  // order.
  world.Run(1.5);
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"itx":1,"cmd":21}})"s});
}

TEST_F(Machine, ThreeScattersOpenTheDoorsAndTheSeriesPlaysItselfToItsTotal) {
  Enter();
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Answer(9, kScatters);
  EXPECT_EQ(RunUntilSent(12), std::vector{std::string(kSpin)}) << "the doors open and the first free spin goes";
  EXPECT_TRUE(slots().flags.free);
  // Ten coins are below the bet of 50, which would stop a paid spin.
  Coins(10);  // a series goes on whatever the coins
  xarn.Answer(9, Result(R"("4,5,6","7,8,9","10,11,12","13,4,5","6,7,8")", "", 0, 1));
  EXPECT_EQ(RunUntilSent(12), std::vector{std::string(kSpin)});
  xarn.Answer(9, kLosing);
  world.Run(6);
  EXPECT_TRUE(Scene().At("FreeEnd").IsActive());
  EXPECT_EQ(TextAt(*Scene().At("FreeEnd").FindNamed("Counter"), "").GetText(),
            TextAt(Scene(), "FreeEnd/Box/Counter").GetText());
  EXPECT_FALSE(Scene().At("FreeEnd").FindNamed("Header")->active()) << "a series that won nothing says so";
  world.Run(5);
  EXPECT_FALSE(Scene().At("FreeEnd").IsActive());
  EXPECT_FALSE(slots().flags.free);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(Unlocked());
}

TEST_F(Machine, AMalformedFreeSpinIsToldAndTheSeriesGoesOnWithTheSpinsTheServerHolds) {
  Enter();
  Tap("Bottom/Spin");
  xarn.Sent();
  xarn.Answer(9, kScatters);
  EXPECT_EQ(RunUntilSent(12).size(), 1u);
  EXPECT_TRUE(Scene().At("Bottom/Spin/Free").active());
  // One reel instead of five makes the answer unreadable as a spin, although it still says one
  // free spin is left. The error must be shown without ending the series.
  xarn.Answer(9, R"({"c":0,"tr":["4,5,6"],"rd":[],"fs":1})");
  world.Run(1);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(Popup("Error"));
  EXPECT_TRUE(slots().flags.free) << "the series keeps its look";
  EXPECT_TRUE(Scene().At("Bottom/Spin/Free").active());
  EXPECT_EQ(RunUntilSent(4), std::vector{std::string(kSpin)}) << "and its spin is asked for again by itself";
  EXPECT_FALSE(Popup("Error"));
  xarn.Answer(9, kLosing);
  world.Run(12);
  EXPECT_FALSE(slots().flags.free);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(Unlocked());
}

TEST_F(Machine, TheFirstInfoRestoresTheLastBetAndTheFreeSpinsOwed) {
  // The list names thirty lines, and only their number is used: 3000 over 30 lines is 100 a line.
  // The two owed spins make the machine send the request without a tap.
  Enter(
      R"({"mb":0,"ifs":{"fs":2,"bm":3000,"ddc":"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30"}})");
  EXPECT_EQ(RunUntilSent(10), std::vector{R"({"c":"g","p":{"bm":3000,"ddc":30,"cmd":2}})"s});
  EXPECT_EQ(Shown("Bottom/Lines/Value"), "30");
}

TEST_F(Machine, AMalformedFirstInfoLeavesTheFirstBet) {
  // Both the negative count of spins and the x in the list are wrong. The whole record is dropped,
  // so its bet of 3000 is not taken over either.
  Enter(R"({"mb":0,"ifs":{"fs":-3,"bm":3000,"ddc":"1,2,x"}})");
  world.Run(2);
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_EQ(Shown("Bottom/Lines/Value"), "5");
  EXPECT_TRUE(Unlocked());
}

TEST_F(Machine, AutoSpinStepsTheBetDownThenOffersTheTopUpAndStops) {
  Enter();
  // The highest bet, 30 lines at 10,000, is 300,000 and is chosen while the million from signing
  // in still covers it. Only then do the coins fall to 2500, which covers 30 at 50 (1500) but not
  // 30 at 100 (3000).
  Tap("Bottom/Max");
  Coins(2500);
  Tap("Bottom/Auto");
  Tap("Bottom/Spin");
  // Thirty lines at 10.000 is lowered a bet at a time until the coins cover it: 30 at 50.
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":1500,"ddc":30,"cmd":2}})"s});
  // The balance drops before the answer arrives, so the next automatic round finds 900 coins
  // against a bet of 1500 and offers the top-up instead of sending.
  Coins(900);
  xarn.Answer(9, kLosing);
  world.Run(8);
  EXPECT_TRUE(Popup("NapXu"));
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_EQ(Shown("Bottom/Lines/Value"), "5");
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(Unlocked());
}

TEST_F(Machine, AutoSpinPausedByTheMachineSaysNothing) {
  Enter();
  world.Run(4);
  SLOTS::SlotScreen& screen = slots().screen();
  // Counts the notices now on show; children whose names start with an underscore are left out.
  const auto notices = [&] {
    int shown = 0;
    for (const Ref<Node>& child : Scene().At("Notices").ChildList())
      shown += child->active() && !child->name().starts_with("_");
    return shown;
  };
  screen.SetAutoSpin(true);
  world.Step();
  EXPECT_TRUE(screen.IsAutoSpin());
  EXPECT_TRUE(Scene().At("Bottom/Auto/On").active());
  EXPECT_EQ(notices(), 0);
  screen.SetAutoSpin(false);
  world.Step();
  EXPECT_FALSE(Scene().At("Bottom/Auto/On").active());
  EXPECT_TRUE(Scene().At<Control>("Bottom/Max").IsInteractable());
  EXPECT_EQ(notices(), 0);
  // This is the button's own way in, which puts up a notice, whereas SetAutoSpin above changes the
  // same state silently.
  screen.OnAutoSpin();
  world.Step();
  EXPECT_EQ(notices(), 1) << "the button says so";
}

// The rules page opens about a second after the help does. Closing the help at 0.5 seconds must
// cancel the wait, and the 2 seconds after that would reveal a page that came anyway. The second
// opening, left alone for 1.2 seconds, shows exactly one.
TEST_F(Machine, HelpClosedWithinASecondOpensNoRulesPage) {
  WebView& view = SceneRoot().Add<WebView>();
  Service<DuvEz>().Init(view);
  Service<DuvEz>().SetData(DuvEz::HelpLinkKey(XarnGameType::ThanTaiSlot), std::string("https://rules"));
  Enter();
  Tap("Top/Help");
  world.Run(0.5);
  Tap("Help/Box/Close");
  world.Run(2);
  EXPECT_EQ(view.shown, 0);
  Tap("Top/Help");
  world.Run(1.2);
  EXPECT_EQ(view.shown, 1);
}

}  // namespace
}  // namespace ZUVI::XARN::THANTAI
