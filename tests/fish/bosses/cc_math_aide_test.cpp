// The CC2D tides' plane geometry: circles, lines, headings and the integer helpers of the Bezier curves.
#include <gtest/gtest.h>

#include <numbers>

#include "fish/bosses/cc_math_aide.h"

namespace ZUVI {
namespace {

using namespace CCMathAide;
// Checks the plane geometry of CCMathAide against small shapes worked out by hand. The builders
// fill an array or vector owned by the caller, with bare points or with points that carry a
// heading in radians. Results of sines, roots and repeated steps are compared within a tolerance,
// whole steps exactly.
constexpr float kNear = 1e-5f;

TEST(CCMathAide, AnglesPointFromTheSecondPointToTheFirst) {
  struct Case {
    float x, y, angle;
  };
  // The angle runs clockwise from the y axis, so its sine gives x and its cosine y. Straight up
  // comes out as a full turn instead of 0, and coincident points give 0.
  for (const Case& c :
       {Case{1, 0, kHalfPi}, Case{0, 1, kTwoPi}, Case{0, -1, std::numbers::pi_v<float>}, Case{0, 0, 0}}) {
    const float angle = CalcAngle(c.x, c.y, 0, 0);
    EXPECT_NEAR(angle, c.angle, kNear) << c.x << "," << c.y;
    if (c.x != 0 || c.y != 0) {
      EXPECT_NEAR(std::cos(angle), c.y, kNear);
      EXPECT_NEAR(std::sin(angle), c.x, kNear);
    }
  }
  EXPECT_FLOAT_EQ(CalcDistance(0, 0, 3, 4), 5);
}

TEST(CCMathAide, CirclesRunCounterClockwiseFromTheXAxis) {
  FPoint points[4];
  BuildCircle(0, 0, 1, points, 4);
  const FPoint expected[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, kNear) << i;
    EXPECT_NEAR(points[i].y, expected[i].y, kNear) << i;
  }

  FPointAngle headed[4];
  BuildCircle(10, 20, 5, headed, 4, 0, 0);
  for (const FPointAngle& point : headed) EXPECT_FLOAT_EQ(point.angle, kHalfPi) << "no motion, no heading";
  // A small last argument sets the circle moving, and the heading then follows the motion, within
  // 0.01 of straight up.
  BuildCircle(0, 0, 1, headed, 1, 0, 0.01f);
  EXPECT_NEAR(headed[0].x, 1, kNear);
  EXPECT_NEAR(headed[0].angle, kHalfPi, 0.01f) << "at the x axis a fish going counter-clockwise heads up";
}

TEST(CCMathAide, LinesStepFromTheStartAndPassTheEndByLessThanAStep) {
  const float upX[] = {0, 5, 0}, upY[] = {0, 99, 10};
  // The point already in the vector shows that a build replaces old contents. A length of 10 in
  // steps of 3 ends at 12, past the end by 2.
  std::vector<FPoint> line{{7, 7}};
  BuildLinear(upX, upY, 3, line, 3);
  EXPECT_EQ(line, (std::vector<FPoint>{{0, 0}, {0, 3}, {0, 6}, {0, 9}, {0, 12}})) << "middle points are ignored";

  // The way (-3, -4) is 5 long, exactly one step, so the line lands on its end without passing it.
  const float backX[] = {10, 7}, backY[] = {10, 6};
  BuildLinear(backX, backY, 2, line, 5);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_NEAR(line[1].x, 7, kNear);
  EXPECT_NEAR(line[1].y, 6, kNear);

  for (const float distance : {0.0f, -1.0f}) {
    BuildLinear(upX, upY, 3, line, distance);
    EXPECT_TRUE(line.empty());
  }
  const float same[] = {4, 4};
  BuildLinear(same, same, 2, line, 1);
  EXPECT_TRUE(line.empty()) << "coincident ends";
  BuildLinear(upX, upY, 1, line, 1);
  EXPECT_TRUE(line.empty()) << "one point";
}

TEST(CCMathAide, HeadedLinesWidenTheirStepsByTheFactor) {
  const float x[] = {100, 100}, y[] = {0, 1000};
  std::vector<FPointAngle> line;
  // The first step is 10 and the later ones 10 + 50 * 10 = 510, which gives 0, 10, 520 and 1030.
  BuildLinear(x, y, 2, line, 10, 50);
  ASSERT_EQ(line.size(), 4u);
  const float ys[] = {0, 10, 520, 1030};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(line[i].x, 100, 1e-3f) << i;
    EXPECT_NEAR(line[i].y, ys[i], 1e-3f) << i;
  }
  EXPECT_FLOAT_EQ(line[0].angle, 1);
  // The heading of the point (100, 10) seen from the origin: atan(10 / 100) = 0.0997.
  EXPECT_NEAR(line[1].angle, 0.0997f, 1e-4f) << "the first step is taken from the origin";
  EXPECT_NEAR(line[2].angle, kHalfPi, kNear);
  EXPECT_NEAR(line[3].angle, kHalfPi, kNear);

  BuildLinear(x, y, 2, line, 10, 0);
  EXPECT_NEAR(line[2].y, 20, 1e-3f) << "factor 0 keeps the steps even";
}

TEST(CCMathAide, BezierCurvesKeepTheirPointsApartAndEndNearTheLastControl) {
  const float x[] = {0, 50, 100}, y[] = {0, 100, 0};
  std::vector<FPoint> fast, fine;
  BuildBezierFast(x, y, 3, fast, 10);
  BuildBezier(x, y, 3, fine, 10);
  for (const auto* trace : {&fast, &fine}) {
    ASSERT_GT(trace->size(), 10u);
    EXPECT_EQ(trace->front(), (FPoint{0, 0}));
    // Neighbours may be more than a step apart but not less, save for rounding; the last point may
    // therefore miss the end by about a step, hence the 12 below.
    for (std::size_t i = 1; i < trace->size(); ++i)
      EXPECT_GE(CalcDistance((*trace)[i].x, (*trace)[i].y, (*trace)[i - 1].x, (*trace)[i - 1].y), 10 - 1e-3f);
    EXPECT_NEAR(trace->back().x, 100, 12);
    EXPECT_NEAR(trace->back().y, 0, 12);
  }
  std::vector<FPointAngle> headed;
  BuildBezier(x, y, 3, headed, 10);
  ASSERT_GT(headed.size(), 2u);
  EXPECT_FLOAT_EQ(headed[0].angle, 1);
  EXPECT_GT(headed[2].angle, 0) << "rising";
  EXPECT_LT(headed.back().angle, 0) << "falling";
}

TEST(CCMathAide, FactorialsAndCombinationsWrapLikeThirtyTwoBitIntegers) {
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(-3), 1);
  EXPECT_EQ(Factorial(5), 120);
  // 13! is 6227020800; less 2^32 = 4294967296 that leaves 1932053504.
  EXPECT_EQ(Factorial(13), 1932053504) << "wrapped";
  EXPECT_EQ(Combination(5, 2), 10);
  EXPECT_EQ(Combination(2, 0), 1);
}

}  // namespace
}  // namespace ZUVI
