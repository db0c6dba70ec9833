// A machine that does not exist, with a bet of one unit at one of several credit levels: the request carries the unit
// as `bm` and the level as `ddc`, its plus and minus stop at the ends of their lists, and a series the server resumes
// takes its level back by index even when the coins could not choose it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/spin_cycle.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"

namespace ZUVI::SLOTS {
namespace {

using namespace std::string_literals;

/// Units of 100 to 500 at the credit levels 8, 18 and 38, both lists stopping at their ends.
BetLadder UnitLadder() {
  return BetLadder({8, 18, 38}, {100, 200, 500},
                   {.ddc = LadderDdc::Level, .bm = LadderBm::Unit, .ends = LadderEnds::Stop});
}

/// The spin goes out with the ladder's wire and nothing more: the test is of the bet, not of the reels.
class UnitMachine : public SpinMachine {
 public:
  explicit UnitMachine(Node& root) {
    session_ = &root.Add<SlotSession>();
    cycle_ = &root.Add<SpinCycle>();
    cycle_->SetMachine(this);
    screen_ = &root.Add<SlotScreen>();
    screen_->Setup({.labels = {.lines = ""},
                    .keys = {.notEnoughToBet = "key_slot_rongvang_not_enaugh_coin_to_bet"},
                    .leastCoins = 0},
                   {}, ladder_, *session_, *cycle_);
  }
  BetLadder& ladder() { return ladder_; }
  SlotScreen& screen() { return *screen_; }
  SpinCycle& cycle() { return *cycle_; }

 private:
  bool RequestSpin() override {
    const StakeWire wire = ladder_.Wire();
    session_->Send(2, json::Object{{"bm", wire.bm}, {"ddc", wire.ddc}});
    return true;
  }
  Task Land() override { co_return; }
  std::vector<SpinStage> Stages() override { return {}; }
  std::optional<double> NextSpinAfter() override { return std::nullopt; }
  void OnIdle() override {}

  BetLadder ladder_ = UnitLadder();
  SlotSession* session_ = nullptr;
  SpinCycle* cycle_ = nullptr;
  SlotScreen* screen_ = nullptr;
};

class UnitStake : public testing::Test {
 protected:
  UnitStake() {
    InstallFramework();
    xarn.SignIn(10000);
  }

  Node& Scene() {
    Node& root = SceneRoot().AddChild("Machine");
    Node& bottom = root.AddChild("Bottom");
    for (const char* label : {"Coins", "Win", "Bet", "Total"}) bottom.AddChild(label).AddChild("Value").Add<Text>();
    Node& popups = root.AddChild("Popups");
    popups.AddChild("NapXu").AddChild("_text").Add<Text>();
    popups.Add<GAMES::GamePopupLayer>();
    root.AddChild("Notices").Add<SlotNotices>();
    world.Step();
    return root;
  }

  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

TEST_F(UnitStake, SendsTheUnitAndTheLevelAndStopsAtTheEnds) {
  UnitMachine machine(Scene());
  SlotScreen& screen = machine.screen();
  BetLadder& ladder = machine.ladder();

  // Minus at the first unit and the first level stays there: nothing wraps round to the top.
  screen.OnBetMinus();
  screen.OnLineMinus();
  EXPECT_EQ(ladder.betIndex(), 0);
  EXPECT_EQ(ladder.lineIndex(), 0);
  for (int i = 0; i < 4; ++i) screen.OnBetPlus();
  EXPECT_EQ(ladder.betIndex(), 2) << "plus at the last unit stays there";
  screen.OnLinePlus();
  EXPECT_EQ(ladder.Total(), 18 * 500);

  xarn.Sent();
  ASSERT_TRUE(machine.cycle().Spin());
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":500,"ddc":2,"cmd":2}})"s}) << "the unit, not 9000";

  // The third level at 500 is 19000, more than the coins: the screen refuses it, a resumed series does not.
  EXPECT_FALSE(ladder.CanAfford(2, 2, screen.Coins()));
  EXPECT_TRUE(ladder.RestoreWire(500, 3));
  EXPECT_EQ(ladder.Total(), 38 * 500);
  EXPECT_EQ(errors.lines, std::vector<std::string>());
}

TEST(UnitLadderRules, RestoresEachShapeFromItsOwnWire) {
  struct Case {
    LadderShape shape;
    std::int64_t bm;
    int ddc;
    bool restored;
    int lineIndex, betIndex;
  };
  const Case cases[] = {
      {{.ddc = LadderDdc::Level, .bm = LadderBm::Unit}, 200, 3, true, 2, 1},
      {{.ddc = LadderDdc::Level, .bm = LadderBm::Unit}, 250, 3, false, 0, 0},  // no such unit
      {{.ddc = LadderDdc::Level, .bm = LadderBm::Unit}, 200, 4, false, 0, 0},  // past the last level
      {{.ddc = LadderDdc::Level, .bm = LadderBm::Unit}, 200, 0, false, 0, 0},
      {{.ddc = LadderDdc::Level}, 18 * 500, 2, true, 1, 2},
      {{.ddc = LadderDdc::Level}, 18 * 500 + 1, 2, false, 0, 0},
      {{.ddc = LadderDdc::Count}, 38 * 200, 38, true, 2, 1},
      {{.ddc = LadderDdc::Count}, 38 * 200, 7, false, 0, 0},
      {{.ddc = LadderDdc::SecondLevel}, 8 * 500, 3, true, 0, 2},
      {{.ddc = LadderDdc::SecondLevel, .bm = LadderBm::Unit}, 200, 2, true, 0, 1},
      {{.ddc = LadderDdc::SecondLevel, .bm = LadderBm::Unit}, 500, 2, false, 0, 0},
      {{.ddc = LadderDdc::Level, .bm = LadderBm::Unit}, -200, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    BetLadder ladder({8, 18, 38}, {100, 200, 500}, c.shape);
    EXPECT_EQ(ladder.RestoreWire(c.bm, c.ddc), c.restored) << c.bm << " " << c.ddc;
    EXPECT_EQ(ladder.lineIndex(), c.lineIndex) << c.bm << " " << c.ddc;
    EXPECT_EQ(ladder.betIndex(), c.betIndex) << c.bm << " " << c.ddc;
    if (c.restored) EXPECT_EQ(ladder.Wire(), (StakeWire{c.bm, c.ddc})) << "the inverse of what it sends";
  }
}

}  // namespace
}  // namespace ZUVI::SLOTS
