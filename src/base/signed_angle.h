// The angle by which a cannon must turn.
#pragma once

#include "base/math.h"

namespace ZUVI {

/// From `a` to `b` in degrees; negative when the turn about z is clockwise.
inline float SignedAngle(Vec3 a, Vec3 b) { return a.x * b.y < a.y * b.x ? -AngleBetween(a, b) : AngleBetween(a, b); }

}  // namespace ZUVI
