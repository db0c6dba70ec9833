/*
 * Runs countdowns and a delayed call in a World for set numbers of seconds. Each figure shown
 * lands in a vector, which is compared with what real time alone should give, whatever the time
 * scale.
 */
#include "engine/scene/clock_countdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

class ClockCountdown : public testing::Test {
 protected:
  Component& owner() { return world.scene().AddChild("owner").Add<Component>(); }

  LoggedErrors errors;
  World world;
  std::vector<int> shown;
};

TEST_F(ClockCountdown, CountsRealSecondsWhateverTheTimeScale) {
  world.clock().SetTimeScale(3);
  const TaskHandle task = owner().Start(CountDownByClock(5, [this](int left) { shown.push_back(left); }));
  EXPECT_EQ(shown, std::vector<int>{5});
  world.Run(2.5);
  EXPECT_EQ(shown, (std::vector<int>{5, 4, 3}));
  world.Run(2.6);
  EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_TRUE(task.IsDone());
}

TEST_F(ClockCountdown, AfterTheBackgroundShowsOnlyTheCountThatIsDue) {
  owner().Start(CountDownByClock(10, [this](int left) { shown.push_back(left); }));
  world.Run(1.5);
  world.clock().Skip(6);
  world.Run(0.1);
  // 1.5 + 6 + 0.1 seconds leave 2.4 of the 10, rounded up to 3. The figures 8 to 4, whose time
  // passed during the skip, are left out, so six are shown in all.
  EXPECT_EQ(shown, (std::vector<int>{10, 9, 3}));
  world.Run(5);
  EXPECT_EQ(shown.back(), 0);
  EXPECT_EQ(shown.size(), 6u);
}

TEST_F(ClockCountdown, AfterClockWaitsRealTime) {
  world.clock().SetTimeScale(4);
  bool called = false;
  owner().Start(AfterClock(2, [&] { called = true; }));
  world.Run(1.9);
  EXPECT_FALSE(called);
  world.Run(0.2);
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace ZUVI
