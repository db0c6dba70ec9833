// What a screen's profile makes of Max, of the bet's steps and of a spin's lowering when the coins do not cover the
// bet: the top-up offered, the highest bet covered with a notice a step or with none, the top bet left for the spin
// to lower, a step that falls back to the first or the highest covered bet, or only a click; and the times of its
// labels and notices.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/common/counting_label.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/spin_cycle.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::SLOTS {
namespace {

// Each test builds one or more screens in one world and one signed-in session. A screen works on
// the fixture's own `ladder` object, not on a copy, so a test sets a bet there before it acts and
// reads the outcome there afterwards.
class ScreenProfiles : public testing::Test {
 protected:
  ScreenProfiles() {
    // The content is looked for next to the directory that holds the test binary: a binary at
    // build/bin/tests reads build/content. Going by /proc/self/exe, a Linux path, makes the
    // working directory irrelevant.
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    xarn.SignIn(100000);
  }
  // An error that is still held in `errors` when the body ends fails the test, even if its own
  // checks all passed.
  ~ScreenProfiles() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  /// A screen over 10 to 50 lines at 10 to 10.000 a line, the coins `coins`.
  SlotScreen& Screen(ScreenProfile profile, std::int64_t coins, ScreenHooks hooks = {}) {
    // The number goes up before it is used, giving Machine1, Machine2 and so on. The screens of
    // earlier cases stay in the scene, so each new one gets a name of its own.
    Node& root = SceneRoot().AddChild("Machine" + std::to_string(++machines));
    Node& bottom = root.AddChild("Bottom");
    for (const char* label : {"Coins", "Win", "Bet", "Total", "Lines"})
      bottom.AddChild(label).AddChild("Value").Add<Text>();
    Node& popups = root.AddChild("Popups");
    for (const char* name : {"Error", "NapXu", "Disconnect", "LoginOtherSession", "ReturnDuvEz"}) {
      popups.AddChild(name).AddChild("_text").Add<Text>();
    }
    popups.Add<GAMES::GamePopupLayer>();
    root.AddChild("Notices").Add<SlotNotices>();
    world.Step();
    // A new ladder stands at its first steps, 10 lines at 10 for a total of 100, so no case
    // inherits the bet of the one before.
    ladder = BetLadder({10, 20, 30, 40, 50}, {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000});
    // AtMost lets a bet equal to the coins be chosen, while Below wants a spin's total under them.
    // With 100.000 coins, 50 lines at 2.000 may be chosen, yet the lowering for a spin goes on to
    // 1.000 a line.
    ladder.SetTests({.choose = CoinTest::AtMost, .spin = CoinTest::Below, .lower = CoinTest::Below, .minimum = 1000});
    profile.keys.stepDown = "key_slot_ZuvIzov_notifyDecreaseBetMoney";
    profile.keys.notEnoughToPlay = "key_slot_ZuvIzov_messageNotEnoughMoneyToPlay";
    profile.keys.notEnoughToBet = "key_slot_ZuvIzov_messageNotEnoughMoneyToPlay";
    // Written over whatever the case passed in, like the three keys above, so a case cannot set
    // these through its profile.
    profile.leastCoins = 0;
    SlotScreen& screen = root.Add<SlotScreen>();
    screen.Setup(std::move(profile), std::move(hooks), ladder, root.Add<SlotSession>(), root.Add<SpinCycle>());
    // Replaces the balance that the sign-in or the case before left. Later tests change the coins
    // with the same frame.
    xarn.System(12, R"({"u":7,"vl":[["c",3,)" + std::to_string(coins) + "]]}");
    world.Run(0.1);
    return screen;
  }
  // Counts by exact node name, so a running countdown, whose node is called Countdown, is not
  // among them.
  int Notices(const SlotScreen& screen) const {
    int shown = 0;
    for (const Ref<Node>& line : screen.node().At("Notices").ChildList()) shown += line->name() == "Notice";
    return shown;
  }

  // Members are built in the order of declaration, and these depend on it: `errors` is there
  // before the rest starts, the sockets are installed in the world, and the frames use both.
  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
  // Screen() assigns the real steps into this same object before it hands it to a screen.
  BetLadder ladder{{1}, {1}};
  int machines = 0;
};

TEST_F(ScreenProfiles, MaxTakesWhatItsProfileSays) {
  struct Case {
    MaxBet max;
    std::int64_t coins;
    std::int64_t total;
    int notices;
    bool topUp;
  };
  // A total of exactly 100.000 tells the first two rows apart: the lowering tests with Below and
  // passes it by, while HighestCovered tests with AtMost and takes it. With 5 coins no bet is
  // covered, so the first one, 10 lines at 10, is the answer. TopBet ignores the coins: 50 lines
  // at 10.000 make 500.000.
  const Case cases[] = {
      // 50 lines at 10.000 steps down through 5.000, 2.000 and 1.000 to 50.000, below the coins.
      {MaxBet::CoveredBet, 100000, 50000, 3, false},
      // The highest that the coins may choose, a total equal to them included, and nothing said.
      {MaxBet::HighestCovered, 100000, 100000, 0, false},
      {MaxBet::HighestCovered, 5, 100, 0, false},
      {MaxBet::TopBet, 1000, 500000, 0, false},
      {MaxBet::OfferTopUp, 100000, 100, 0, true},
      {MaxBet::Unchanged, 100000, 100, 0, false},
  };
  for (const Case& c : cases) {
    SlotScreen& screen = Screen({.max = c.max}, c.coins);
    screen.OnMax();
    world.Step();
    EXPECT_EQ(ladder.Total(), c.total) << static_cast<int>(c.max) << " " << c.coins;
    EXPECT_EQ(Notices(screen), c.notices) << static_cast<int>(c.max);
    EXPECT_EQ(screen.IsShown(PopupRole::TopUp), c.topUp) << static_cast<int>(c.max);
  }
}

TEST_F(ScreenProfiles, ABetStepTheCoinsDoNotCoverFallsBackOrOnlyClicksOrOffersTheTopUp) {
  // 10 lines: 1.000 coins cover a bet of 100 a line; the plus from there asks for 200.
  struct Case {
    BetStepRefused refused;
    bool plus;
    std::int64_t bet;
    bool topUp;
  };
  const Case cases[] = {
      {BetStepRefused::FallBack, true, 10, false},    // round to the first bet
      {BetStepRefused::FallBack, false, 100, false},  // from the first, round to the highest covered
      {BetStepRefused::ClickOnly, true, 100, false},
      {BetStepRefused::OfferTopUp, true, 100, true},
  };
  for (const Case& c : cases) {
    SlotScreen& screen = Screen({.refusedStep = c.refused}, 1000);
    // Index 3 of the bets is 100. On 10 lines that makes 1.000, equal to the coins and allowed by
    // AtMost; the next step, 200, makes 2.000 and is refused. The minus starts from index 0, where
    // there is no lower bet to go to.
    ladder.Choose(0, c.plus ? 3 : 0);
    c.plus ? screen.OnBetPlus() : screen.OnBetMinus();
    world.Step();
    EXPECT_EQ(ladder.BetPerLine(), c.bet) << static_cast<int>(c.refused) << " " << c.plus;
    EXPECT_EQ(screen.IsShown(PopupRole::TopUp), c.topUp) << static_cast<int>(c.refused) << " " << c.plus;
  }
}

TEST_F(ScreenProfiles, ASpinThatLowersTheBetSaysSoOnceOrOnceAStep) {
  for (const bool each : {false, true}) {
    SlotScreen& screen = Screen({.noticeEachStep = each}, 20000);
    ladder.Choose(4, 6);  // 50 lines at 1.000: 50.000, then 25.000, then 10.000 below the coins
    // False although the lowered bet is covered: a spin that had to lower its bet does not go out
    // on the same request.
    EXPECT_FALSE(screen.CheckCoinsForSpin());
    world.Step();
    EXPECT_EQ(ladder.Total(), 10000);
    // Two steps were taken, from 1.000 a line to 500 and then to 200, so a notice a step makes
    // two.
    EXPECT_EQ(Notices(screen), each ? 2 : 1);
  }
}

TEST_F(ScreenProfiles, NoticesStandAsTheirProfileSaysAndACountdownMayDropItsFractionAndShowItsZero) {
  SlotScreen& screen = Screen({.noticeStyle = {.most = 9, .life = 4, .dropsFraction = true, .zeroLinger = 1}}, 1000);
  // Three more than the style's `most`, so that the cap of nine is put to the test.
  for (int line = 0; line < 12; ++line) screen.ShowNotification("line " + std::to_string(line));
  screen.notices().Countdown("left", 9.95);
  world.Step();
  EXPECT_EQ(Notices(screen), 9);
  world.Run(0.2);
  // Held through the rest of the test: the reference turns false once its node is gone, which is
  // how the end of the countdown is seen.
  const Ref<Node> countdown = screen.node().At("Notices").Find("Countdown");
  ASSERT_TRUE(countdown);
  // The ">" closes the colour tag, so the figure must be a bare 9. About 9.75 s are left here, and
  // a fraction that was kept would not match.
  EXPECT_NE(countdown->At<Text>("Text").GetText().find(">9s"), std::string::npos)
      << countdown->At<Text>("Text").GetText();
  world.Run(3.5);
  EXPECT_EQ(Notices(screen), 9) << "a notice stands 4 s";
  world.Run(0.6);
  EXPECT_EQ(Notices(screen), 0);
  // About 10.3 s have passed since the count of 9.95 s began: it has run out, but is within the 1
  // s of `zeroLinger`. The next second takes it past 10.95 s, and the node goes.
  world.Run(6);
  ASSERT_TRUE(countdown) << "the run-out count still shows its 0";
  EXPECT_NE(countdown->At<Text>("Text").GetText().find(">0s"), std::string::npos);
  world.Run(1);
  EXPECT_FALSE(countdown);
}

TEST_F(ScreenProfiles, ACountdownReadsAsItsProfileWritesIt) {
  struct Case {
    NoticeProfile style;
    std::string line;
  };
  // A line is the text, the gap, the figure with its unit inside the colour tag, then what comes
  // after. The second style moves the "s" out of the coloured part by leaving the unit empty.
  const std::vector<Case> cases{
      {{}, "left  <color=#ff5a4a>5s</color>"},
      {{.secondsColour = "#ff0000ff", .countGap = " ", .countUnit = "", .countAfter = " s"},
       "left <color=#ff0000ff>5</color> s"},
  };
  for (const Case& c : cases) {
    SlotScreen& screen = Screen({.noticeStyle = c.style}, 1000);
    screen.notices().Countdown("left", 5);
    // About 4.8 s are left when the text is read: without `dropsFraction` the count still shows 5,
    // not 4.
    world.Run(0.2);
    const Ref<Node> countdown = screen.node().At("Notices").Find("Countdown");
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->At<Text>("Text").GetText(), c.line);
    EXPECT_EQ(screen.notices().CountText("left", "5"), c.line);
  }
}

TEST_F(ScreenProfiles, EachLabelCountsInItsOwnTime) {
  SlotScreen& screen = Screen({.amountSeconds = 2, .totalSeconds = 1, .coinsSeconds = 0.5}, 1000);
  // Lets the counts that began with the screen run out, so that the labels start from rest at
  // 1.000 coins and a total of 100.
  world.Run(3);
  xarn.System(12, R"({"u":7,"vl":[["c",3,2000]]})");
  ladder.Choose(0, 3);
  screen.UpdateGUI();
  screen.UpdateCoinAndLineUI();
  const auto shown = [&](const char* label) {
    return GAMES::CountingLabel::On(screen.node().At(std::string("Bottom/") + label + "/Value")).Shown();
  };
  // The reads fall at 0.25, 0.55 and 1.05 s: within the coins' half second, between the two times,
  // and just past the total's second.
  world.Run(0.25);
  EXPECT_GT(shown("Coins"), 1000);
  EXPECT_LT(shown("Coins"), 2000);
  world.Run(0.3);
  EXPECT_EQ(shown("Coins"), 2000) << "the coins count in half a second";
  EXPECT_LT(shown("Total"), 1000) << "the total bet in a second";
  world.Run(0.5);
  EXPECT_EQ(shown("Total"), 1000);
}

TEST_F(ScreenProfiles, AMachineOfItsOwnPaceCountsEvery80MsAndTheLabelSwellsAsItLands) {
  SlotScreen& screen = Screen({.coinsSeconds = 0.8, .countTick = 0.08f, .countPunch = 0.2f}, 1000);
  world.Run(3);
  Node& coins = screen.node().At("Bottom/Coins/Value");
  xarn.System(12, R"({"u":7,"vl":[["c",3,2000]]})");
  screen.UpdateGUI();
  // The reads go on from here at 0.06, 0.1, 0.85 and 0.95 s: before the first tick of 0.08 s,
  // after it, past the count's 0.8 s, and within the swell that follows the landing.
  world.Run(0.06);
  EXPECT_EQ(GAMES::CountingLabel::On(coins).Shown(), 1000) << "no step before 80 ms";
  world.Run(0.04);
  EXPECT_GT(GAMES::CountingLabel::On(coins).Shown(), 1000);
  world.Run(0.75);
  EXPECT_EQ(GAMES::CountingLabel::On(coins).Shown(), 2000);
  world.Run(0.1);
  EXPECT_GT(coins.scale().x, 1.01f) << "the landed count swells";
  world.Run(1.2);
  EXPECT_FLOAT_EQ(coins.scale().x, 1.f);
}

TEST_F(ScreenProfiles, CoinsMayShowAtOnceAndAWinCountFromItsHalf) {
  std::int64_t won = 0;
  // The hook reads the local variable by reference, so the value set further down is the one the
  // screen finds when it updates the win.
  SlotScreen& screen =
      Screen({.amountSeconds = 1, .coinsSeconds = 0, .winFromHalf = true}, 1000, {.won = [&won] { return won; }});
  world.Run(3);
  xarn.System(12, R"({"u":7,"vl":[["c",3,2000]]})");
  screen.UpdateGUI();
  EXPECT_EQ(GAMES::CountingLabel::On(screen.node().At("Bottom/Coins/Value")).Shown(), 2000);
  won = 800;
  screen.UpdateWiningAmount();
  world.Run(0.06);
  // Only 0.06 s of the 1 s count have gone. An even count from 0 would show about 48 by now, so
  // 400 or more means that it began at half of 800.
  const std::int64_t first = GAMES::CountingLabel::On(screen.node().At("Bottom/Win/Value")).Shown();
  EXPECT_GE(first, 400);
  EXPECT_LT(first, 800);
  world.Run(1);
  EXPECT_EQ(GAMES::CountingLabel::On(screen.node().At("Bottom/Win/Value")).Shown(), 800);
}

}  // namespace
}  // namespace ZUVI::SLOTS
