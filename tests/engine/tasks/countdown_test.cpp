/*
 * Checks the figures a countdown shows and the time it has left as a World runs, skips time and
 * scales it. Begin starts each countdown on a fresh node, so one test can run several in turn.
 */
#include "engine/tasks/countdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"

namespace ZUVI {
namespace {

class Countdowns : public testing::Test {
 protected:
  /// The figures that a countdown of `seconds` shows; a new one ends the one before.
  void Begin(double seconds) {
    // Destroying the owner ends its task, so an unfinished countdown cannot add figures to the
    // next one's list.
    if (owner_) owner_->Destroy();
    shown.clear();
    owner_ = world.scene().AddChild("owner");
    owner_->Add<Component>().Start(CountDown(Countdown(seconds), [this](int left) { shown.push_back(left); }));
  }

  World world;
  std::vector<int> shown;

 private:
  Ref<Node> owner_;
};

TEST_F(Countdowns, ShowsEachWholeSecondOnceDownToZero) {
  Begin(3);
  world.Run(5);
  EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(Countdowns, TimeInTheBackgroundCounts) {
  struct Case {
    double start, away;
    std::vector<int> shown;
  };
  // Away part of a second, several seconds, and past the end.
  for (const Case& c : {Case{10, 0.4, {10, 9, 8}}, Case{10, 5.5, {10, 9, 4, 3}}, Case{10, 20, {10, 9, 0}}}) {
    SCOPED_TRACE(c.away);
    Begin(c.start);
    world.Run(1.2);
    world.clock().Skip(c.away);
    world.Run(0.9);
    // Away for 5.5: 1.2 seconds in, 8.8 are left, shown as 9; after the skip 3.3 show as 4, and
    // 0.9 later 2.4 show as 3.
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(Countdowns, CountsRealTimeWhateverTheTimeScale) {
  world.clock().SetTimeScale(3);
  const Countdown wait(10);
  world.Run(4);
  // Game time has moved by 12 seconds here and would have ended it.
  EXPECT_EQ(wait.WholeSecondsLeft(), 6);
  EXPECT_FALSE(wait.Over());
  world.Run(6);
  EXPECT_TRUE(wait.Over());
  EXPECT_EQ(Countdown().WholeSecondsLeft(), 0);
  EXPECT_EQ(Countdown(-5).Left(), 0);
}

TEST_F(Countdowns, AfterClockWaitsRealTime) {
  world.clock().SetTimeScale(4);
  bool called = false;
  world.scene().AddChild("waiting").Add<Component>().Start(AfterClock(2, [&] { called = true; }));
  world.Run(1.9);
  EXPECT_FALSE(called);
  world.Run(0.2);
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace ZUVI
