#include "fish/room/reward_panel.h"

#include <gtest/gtest.h>

namespace ZUVI {
namespace {

TEST(RewardGrid, EightRewardsMakeAFullRowAndACentredSecond) {
  const RewardGrid grid = LayOutRewards(8, {900, 300}, {0, 0}, 720);
  ASSERT_EQ(grid.positions.size(), 8u);
  const float c = grid.cell;
  EXPECT_FLOAT_EQ(c, 144);  // 300 / 2 rows is above a fifth of the screen.
  EXPECT_FLOAT_EQ(grid.positions[0].x, -3 * c + c / 2);
  EXPECT_FLOAT_EQ(grid.positions[5].x, -3 * c + 5.5f * c);
  // The two of the second row move right by two cells, about the middle.
  EXPECT_FLOAT_EQ(grid.positions[6].x, -c / 2);
  EXPECT_FLOAT_EQ(grid.positions[7].x, c / 2);
  EXPECT_FLOAT_EQ(grid.positions[0].y - grid.positions[6].y, c);
  // The rows are centred on the area.
  EXPECT_FLOAT_EQ(grid.positions[0].y + grid.positions[7].y, 0);
}

TEST(RewardGrid, OneRowNeverHasCellsAboveAFifthOfTheScreen) {
  const RewardGrid grid = LayOutRewards(6, {900, 600}, {0, 20}, 720);
  EXPECT_FLOAT_EQ(grid.cell, 144);
  for (const Vec2& at : grid.positions) EXPECT_FLOAT_EQ(at.y, 20);
  EXPECT_TRUE(LayOutRewards(0, {900, 300}, {0, 0}, 720).positions.empty());
}

TEST(RewardGrid, TheRoomsAwardsBecomeEntriesCountedFromOne) {
  const AwardElement awards[] = {{1, 25'000}, {5, 2}};
  const auto list = RewardsOfAwards(awards);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Type, 0);
  EXPECT_FLOAT_EQ(list[0].Value, 25'000);
  EXPECT_EQ(list[0].ItemID, 1);
  EXPECT_EQ(list[1].Type, 4);
  EXPECT_EQ(list[1].ItemID, 2);
}

}  // namespace
}  // namespace ZUVI
