// Bezier curves of one, two and three segments, as points or as paths of evenly spaced parameters.
#pragma once

#include <vector>

#include "base/math.h"

namespace ZUVI {

Vec3 LinearBezierPoint(float t, Vec3 p0, Vec3 p1);
Vec3 QuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 CubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// `steps` points of the curve, at t = 1 / steps, 2 / steps ... 1: the path starts one step after the first point and
/// ends on the last. Nothing for fewer than one step.
std::vector<Vec3> LinearCurve(Vec3 p0, Vec3 p1, int steps = 50);
std::vector<Vec3> QuadraticCurve(Vec3 p0, Vec3 p1, Vec3 p2, int steps = 50);
std::vector<Vec3> CubicCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int steps = 50);

}  // namespace ZUVI
