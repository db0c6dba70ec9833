// How long a series' end panel counts its total, and stays: longer the more bets it won, never for nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/slots/kit/free_spin_series.h"
#include "games/slots/kit/panel_free_spin.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/spin_cycle.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

TEST(FreeSpinSeries, TheEndPanelCountsByTheBetsWonUpToItsCap) {
  const FreeSpinProfile profile;  // 4 s for every 5 bets, at most 15 s
  struct Case {
    std::int64_t won, bet;
    double count;
    int stay;
  };
  const Case cases[] = {
      {0, 2500, 0.8, 2},        // nothing won still counts as one bet
      {25'000, 2500, 8, 9},     // ten bets
      {250'000, 2500, 15, 16},  // a hundred bets, capped
      {1000, 0, 0.8, 2},        // no bet to measure by
      {6'250, 2500, 1.6, 3},    // two whole bets, rounded to two seconds
  };
  for (const Case& c : cases) {
    const double count = FreeSpinEndCount(c.won, c.bet, profile);
    EXPECT_DOUBLE_EQ(count, c.count) << c.won;
    EXPECT_EQ(StaySeconds(count), c.stay) << c.won;
  }
}

/// A machine that asks for nothing: the series' own steps are what is looked at.
struct StillMachine : SpinMachine {
  bool RequestSpin() override { return ++requests, false; }
  Task Land() override { co_return; }
  std::vector<SpinStage> Stages() override { return {}; }
  std::optional<double> NextSpinAfter() override { return std::nullopt; }
  void OnIdle() override {}
  int requests = 0;
};

/// A series on a bare node, with its panels, the spin button's count and the notices.
struct SeriesRig {
  explicit SeriesRig(FreeSpinProfile profile) {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    for (const char* panel : {"FreeIntro", "FreeChoice", "FreeEnd"}) root.AddChild(panel);
    root.At("FreeCount").AddChild("Count").Add<Text>();
    start.Add<Button>();
    root.AddChild("FreeSwitch").Add<PanelFreeSpinScript>();
    Node& spin = root.AddChild("Spin");
    spin.AddChild("Icon");
    spin.AddChild("Count").Add<Text>();
    cycle.SetMachine(&machine);
    world.Step();
    profile.counter = "Spin/Count";
    profile.spinIcon = "Spin/Icon";
    series.Setup(std::move(profile), {.send = [](int) {},
                                      .play = [](std::string_view) {},
                                      .music = [](bool) {},
                                      .lock = [] {},
                                      .tap = [] {},
                                      .started = [this](int spins) { started = spins; },
                                      .won = [] { return 0; },
                                      .totalBet = [] { return 100; },
                                      .ended = [] {},
                                      .notices = &notices,
                                      .cycle = &cycle});
  }
  void Win(int spins) {
    series.Start(
        [this, spins]() -> Task {
          co_await series.Won(spins);
          counted = true;
        },
        "won");
  }
  bool Notice() const { return static_cast<bool>(root.At("Notices").Find("Countdown")); }

  LoggedErrors errors;
  World world;
  Node& root = SceneRoot().AddChild("Machine");
  Node& start = root.AddChild("FreeCount").AddChild("Start");
  SlotNotices& notices = root.AddChild("Notices").Add<SlotNotices>();
  StillMachine machine;
  SpinCycle& cycle = root.Add<SpinCycle>();
  FreeSpinSeries& series = root.Add<FreeSpinSeries>();
  int started = 0;
  bool counted = false;
};

// A series won with no choice waits on its start button, counts spins won again, and ends by the machine's rule.
TEST(FreeSpinSeries, WithoutAChoiceItWaitsForItsStartButtonAndCountsRetriggers) {
  SeriesRig rig({.startButton = true});
  rig.Win(8);
  rig.world.Run(20);
  EXPECT_EQ(rig.started, 8);
  EXPECT_FALSE(rig.counted) << "the count stays until its button";
  NamedHandler{.name = "OnFreeStart"}.Call(rig.start);
  rig.world.Run(1.5);
  EXPECT_TRUE(rig.counted);
  EXPECT_EQ(rig.machine.requests, 1) << "counted from an idle machine, the first free spin is asked for";
  rig.series.Retriggered(12, 5);
  EXPECT_EQ(TextAt(rig.root, "Spin/Count").GetText(), "12");
  EXPECT_FALSE(SeriesIsOver(SeriesEnd::ServerFlag, 0, false)) << "this machine ends on the server's flag";
  EXPECT_TRUE(SeriesIsOver(SeriesEnd::NoSpinsLeft, 0, false));
  EXPECT_EQ(rig.errors.lines, std::vector<std::string>());
}

// A machine's own countdown to the first spin stands through the series' start, and goes as the first spin does.
TEST(FreeSpinSeries, AMachinesOwnCountNoticeOutlivesTheStartAndGoesWithTheFirstSpin) {
  for (const bool own : {false, true}) {
    SeriesRig rig({.countSeconds = 3, .afterCount = 0, .ownCountNotice = own});
    rig.notices.Countdown("soon", 10);
    rig.world.Step();
    rig.Win(5);
    rig.world.Run(0.5);
    EXPECT_EQ(rig.Notice(), own) << "only a kept notice outlives the start";
    rig.world.Run(3);
    EXPECT_TRUE(rig.counted);
    EXPECT_EQ(rig.machine.requests, 1);
    EXPECT_FALSE(rig.Notice()) << "the first spin takes the notice away";
    EXPECT_EQ(rig.errors.lines, std::vector<std::string>());
  }
}

}  // namespace
}  // namespace ZUVI::SLOTS
