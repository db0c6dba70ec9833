// The delayed steps of a match, called off together while the component's own tasks run on.
#include "games/cards/kit/match_timers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"

namespace ZUVI::CARDS {
namespace {

struct Table : Component {
  MatchTimers timers{*this};
};

TEST(MatchTimers, ACancelCallsOffTheStepsOfTheMatchBeforeButNotTheLaterOnes) {
  World world;
  Table& table = world.scene().AddChild("Table").Add<Table>();
  std::vector<int> ran;
  bool ownTask = false;
  table.timers.Later(1, [&] { ran.push_back(1); });
  table.timers.Later(2, [&] { ran.push_back(2); });
  table.After(2, [&] { ownTask = true; });
  world.Run(1.5);
  // A new deal: the second step of the match before must not reach it.
  table.timers.Cancel();
  table.timers.Later(1, [&] { ran.push_back(3); });
  world.Run(2);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_TRUE(ownTask);
}

}  // namespace
}  // namespace ZUVI::CARDS
