/*
 * Level bands are level / 3 held between 0 and 5, so 14 gives 4, 40 gives 5 and -3 gives 0.
 */
#include <gtest/gtest.h>

#include "fish/room/game_player.h"

namespace ZUVI {
namespace {

TEST(SeatHud, LevelsShowTheBadgeOfTheirBandOfThree) {
  const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {14, 4}, {15, 5}, {40, 5}, {-3, 0}};
  for (const auto& [level, band] : cases) EXPECT_EQ(GamePlayer::LevelBand(level), band) << level;
}

}  // namespace
}  // namespace ZUVI
