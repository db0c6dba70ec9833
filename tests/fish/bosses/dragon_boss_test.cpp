// The dragon's passes: which corner each of its four passes starts from, from the first one that its id chooses.
#include <gtest/gtest.h>

#include <vector>

#include "fish/bosses/dragon_boss.h"

namespace ZUVI {
namespace {

std::vector<DragonBoss::StartFrom> Passes(DragonBoss::StartFrom first) {
  std::vector<DragonBoss::StartFrom> passes{first};
  while (passes.size() < DragonBoss::kPasses) passes.push_back(DragonBoss::NextStart(first, passes.back()));
  return passes;
}

TEST(DragonPasses, FourPassesFromTheCornerThatTheLastOneCanFollow) {
  using enum DragonBoss::StartFrom;
  using List = std::vector<DragonBoss::StartFrom>;
  EXPECT_EQ(Passes(BOTTOM_LEFT), (List{BOTTOM_LEFT, UPPER_RIGHT, BOTTOM_RIGHT, UPPER_LEFT}));
  EXPECT_EQ(Passes(BOTTOM_RIGHT), (List{BOTTOM_RIGHT, UPPER_LEFT, BOTTOM_LEFT, UPPER_RIGHT}));
  EXPECT_EQ(Passes(UPPER_LEFT), (List{UPPER_LEFT, BOTTOM_RIGHT, UPPER_RIGHT, BOTTOM_LEFT}));
  EXPECT_EQ(Passes(UPPER_RIGHT), (List{UPPER_RIGHT, BOTTOM_LEFT, UPPER_LEFT, BOTTOM_RIGHT}));
  EXPECT_EQ(DragonBoss::FirstStart(8), BOTTOM_LEFT) << "an even id starts at the bottom";
  EXPECT_EQ(DragonBoss::FirstStart(7), UPPER_LEFT) << "an odd one at the top";
  // Each pass crosses the whole sea, from beyond one corner to beyond the opposite one.
  const auto pass = DragonBoss::PassOf(UPPER_RIGHT);
  EXPECT_GT(pass[0].x, kScreenWidth);
  EXPECT_GT(pass[0].y, kScreenHeight);
  EXPECT_LT(pass[1].x, 0);
  EXPECT_LT(pass[1].y, 0);
}

}  // namespace
}  // namespace ZUVI
