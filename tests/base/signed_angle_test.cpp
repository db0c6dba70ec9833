/*
 * Checks the sign and size of the angle between two vectors, including unequal lengths, which must
 * not matter, and opposite vectors, which give +180.
 */
#include "base/signed_angle.h"

#include <gtest/gtest.h>

namespace ZUVI {

TEST(SignedAngle, AnticlockwiseTurnsArePositiveAndClockwiseOnesNegative) {
  struct Case {
    Vec3 from, to;
    float degrees;
  };
  for (const Case& c : {Case{kRight, kUp, 90}, Case{kUp, kRight, -90}, Case{kUp, kUp * 3.0f, 0},
                        Case{kUp, {-1, 1, 0}, 45}, Case{kUp, {1, -1, 0}, -135}, Case{kRight, -kRight, 180}}) {
    EXPECT_NEAR(SignedAngle(c.from, c.to), c.degrees, 1e-3f) << c.to.x << "," << c.to.y;
  }
}

}  // namespace ZUVI
