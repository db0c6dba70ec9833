/*
 * Checks the geometry of the cannon menu's ring from its numbers alone, for a cannon facing up and
 * for one facing down, without loading a room.
 */
#include <gtest/gtest.h>

#include "fish/room/game_menu_gun.h"

namespace ZUVI {
namespace {

TEST(GunMenu, TheRingStandsOverTheCannonWithRoomForEveryFinger) {
  for (const Vec2& up : {Vec2(0, 1), Vec2(0, -1)}) {
    for (int i = 0; i < GameMenuGun::kButtons; ++i) {
      const Vec2 place = GameMenuGun::RingPlace(i, up);
      EXPECT_NEAR(glm::length(place), GameMenuGun::kRadius, 1e-3);
      // The dot product measures along up, so one bound serves both directions.
      EXPECT_GT(glm::dot(place, up), 100) << "button " << i << " stands towards the sea";
      if (i > 0) EXPECT_GE(glm::distance(place, GameMenuGun::RingPlace(i - 1, up)), 76) << "buttons " << i;
    }
  }
  EXPECT_LT(GameMenuGun::RingPlace(0, Vec2(0, 1)).x, 0) << "the normal cannon comes first, on the left";
  EXPECT_NEAR(GameMenuGun::RingPlace(0, Vec2(0, 1)).x, -GameMenuGun::RingPlace(7, Vec2(0, 1)).x, 1e-3);
}

}  // namespace
}  // namespace ZUVI
