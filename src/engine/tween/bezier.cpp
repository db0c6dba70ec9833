/*
 * Computes points on Bezier curves as weighted sums of their control points, and builds paths by
 * passing one of these functions to a shared sampling loop.
 */
#include "engine/tween/bezier.h"

namespace ZUVI {
namespace {

template <class Point>
std::vector<Vec3> Sampled(int steps, Point point) {
  std::vector<Vec3> points;
  // With 4 steps, t is 0.25, 0.5, 0.75 and 1.
  for (int i = 1; i <= steps; ++i) points.push_back(point(static_cast<float>(i) / static_cast<float>(steps)));
  return points;
}

}  // namespace

Vec3 LinearBezierPoint(float t, Vec3 p0, Vec3 p1) { return p0 + t * (p1 - p0); }

Vec3 QuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float u = 1 - t;
  // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 CubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<Vec3> LinearCurve(Vec3 p0, Vec3 p1, int steps) {
  // References suffice, because the lambda is not kept after `Sampled` returns.
  return Sampled(steps, [&](float t) { return LinearBezierPoint(t, p0, p1); });
}

std::vector<Vec3> QuadraticCurve(Vec3 p0, Vec3 p1, Vec3 p2, int steps) {
  return Sampled(steps, [&](float t) { return QuadraticBezierPoint(t, p0, p1, p2); });
}

std::vector<Vec3> CubicCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int steps) {
  return Sampled(steps, [&](float t) { return CubicBezierPoint(t, p0, p1, p2, p3); });
}

}  // namespace ZUVI
