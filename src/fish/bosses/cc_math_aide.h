// Plane geometry of the CC2D fish tides: points on circles, rows along lines and Bezier curves, each point with the
// heading a fish shows there. Every function works in whatever plane its caller uses, in single precision and radians.
#pragma once

#include <vector>

#include "base/point.h"

namespace ZUVI {

/// A point of a trace with the heading, in radians, of a fish passing there.
struct FPointAngle {
  float x = 0;
  float y = 0;
  float angle = 0;
  bool operator==(const FPointAngle&) const = default;
};

namespace CCMathAide {

inline constexpr float kTwoPi = 6.2831855f;
inline constexpr float kHalfPi = 1.5707964f;

float CalcDistance(float x1, float y1, float x2, float y2);
/// The heading from (x2, y2) towards (x1, y1) in [π/2, 5π/2): its cosine is the y and its sine the x of that
/// direction. 0 when the points coincide.
float CalcAngle(float x1, float y1, float x2, float y2);

/// `fish_count` points evenly on a circle, counter-clockwise from the positive x axis. `fish_pos` holds them all.
void BuildCircle(float center_x, float center_y, float radius, FPoint* fish_pos, int fish_count);
/// The same turned by `rotate`; each heading is that of a fish going counter-clockwise by `rotate_speed` a step.
void BuildCircle(float center_x, float center_y, float radius, FPointAngle* fish_pos, int fish_count, float rotate,
                 float rotate_speed);

/// From the first init point towards the last, `distance` apart; the last point is the first at or past the end.
void BuildLinear(const float init_x[], const float init_y[], int init_count, std::vector<FPoint>& trace_vector,
                 float distance);
/// As above, the spacing widening by `factor` steps after each point, each point headed along its step.
void BuildLinear(const float init_x[], const float init_y[], int init_count, std::vector<FPointAngle>& trace_vector,
                 float distance, float factor);

/// Points at least `distance` apart along the Bezier curve of the init points.
void BuildBezier(const float init_x[], const float init_y[], int init_count, std::vector<FPoint>& trace_vector,
                 float distance);
/// The same from a hundred samples of the curve instead of a hundred thousand.
void BuildBezierFast(const float init_x[], const float init_y[], int init_count, std::vector<FPoint>& trace_vector,
                     float distance);
void BuildBezier(const float init_x[], const float init_y[], int init_count, std::vector<FPointAngle>& trace_vector,
                 float distance);

/// In 32-bit arithmetic, which wraps above 12!; 1 for 0 and below.
int Factorial(int number);
/// count! / (r! (count - r)!), 0 when the divisor wraps to 0.
int Combination(int count, int r);

}  // namespace CCMathAide
}  // namespace ZUVI
