/*
 * Checks the curve samplers by their point counts and positions, and the single-point functions by
 * values worked out by hand.
 */
#include "engine/tween/bezier.h"

#include <gtest/gtest.h>

namespace ZUVI {
namespace {

TEST(Bezier, PathsStartOneStepInAndEndOnTheLastPoint) {
  const std::vector<Vec3> line = LinearCurve(Vec3(0), Vec3(50, 0, 0));
  ASSERT_EQ(line.size(), 50u);
  // Sample i lies (i + 1) / 50 of the way along, so the start point itself is left out.
  for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(line[i].x, static_cast<float>(i + 1)) << i;
  const std::vector<Vec3> arch = QuadraticCurve(Vec3(0), Vec3(1, 2, 0), Vec3(2, 0, 0), 4);
  ASSERT_EQ(arch.size(), 4u);
  EXPECT_FLOAT_EQ(arch[1].x, 1);
  EXPECT_FLOAT_EQ(arch[1].y, 1) << "half of the control point's height at the middle";
  EXPECT_EQ(arch.back(), Vec3(2, 0, 0));
  EXPECT_TRUE(CubicCurve(Vec3(0), Vec3(1), Vec3(2), Vec3(3), 0).empty());
}

TEST(Bezier, CubicPointsWeighTheirControlPoints) {
  const Vec3 p0(0), p1(0, 3, 0), p2(3, 3, 0), p3(3, 0, 0);
  EXPECT_EQ(CubicBezierPoint(0, p0, p1, p2, p3), p0);
  EXPECT_EQ(CubicBezierPoint(1, p0, p1, p2, p3), p3);
  // At the middle the weights are 1/8, 3/8, 3/8 and 1/8, so y is 6/8 of 3.
  const Vec3 middle = CubicBezierPoint(0.5f, p0, p1, p2, p3);
  EXPECT_FLOAT_EQ(middle.x, 1.5f);
  EXPECT_FLOAT_EQ(middle.y, 2.25f);
  EXPECT_EQ(LinearBezierPoint(0.25f, Vec3(0), Vec3(4, 8, 0)), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace ZUVI
