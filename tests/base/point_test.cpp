/*
 * Checks that dividing a Point or Size gives a value even where plain integer division would trap.
 */
#include "base/point.h"

#include <gtest/gtest.h>

#include <limits>

namespace ZUVI {

TEST(Point, DivisionNeverTraps) {
  constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ((Point{7, 9} / Point{2, 0}), (Point{3, 0}));
  // The negated smallest value does not fit 32 bits, so it stays as it is; -9 / 2 rounds towards
  // zero.
  EXPECT_EQ((Size{kSmallest, -9} / Size{-1, 2}), (Size{kSmallest, -4}));
}

}  // namespace ZUVI
