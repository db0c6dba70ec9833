/*
 * Supplies vector, angle and rotation helpers that keep no state. Directions pass through
 * Normalized, which turns a negligible length into zero; the rotation builders test for that zero
 * and fall back instead of dividing by it.
 */
#include "base/math.h"

#include <cmath>

namespace ZUVI {
namespace {

constexpr float kTiny = 1e-6f;

float Wrap360(float angle) {
  // Rounding down brings negatives into range: -90 becomes -90 + 360 = 270. A tiny negative such
  // as -0.00001 rounds to 360 itself, which the next line turns into 0.
  const float wrapped = angle - 360 * std::floor(angle / 360);
  return wrapped > 359.9995f ? 0 : wrapped;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // The cross product of parallel vectors is zero, so a nearly vertical direction is crossed with
  // forward instead of up.
  return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

float MoveTowards(float from, float to, float step) {
  // Returns `to` itself once within reach, so repeated steps never overshoot: 0 to 10 by 3 gives
  // 3, 6, 9, 10.
  return std::abs(to - from) <= step ? to : from + std::copysign(1.0f, to - from) * step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return glm::distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

Vec2 DirectionOf(float angle) { return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))}; }

// Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arccosine loses
// precision.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Quat FromEuler(Vec3 angles) {
  // The rightmost factor acts first. ToEuler relies on this order.
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Columns come first in glm, so m[2] is the turned forward axis: (cos x sin y, -sin x, cos x cos
  // y). Taking cos x as positive limits x to -90..90 before wrapping, so (120, 0, 0) comes back as
  // the equal rotation (60, 180, 180).
  const float cos_x = std::hypot(m[2][0], m[2][2]);
  Vec3 angles(std::atan2(-m[2][1], cos_x), 0, 0);
  if (cos_x > 1e-3f) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same axis.
    angles.y = std::atan2(-m[0][2], m[0][0]);
  }
  angles = glm::degrees(angles);
  return {Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero, so any sideways axis will do.
  if (x == Vec3(0)) x = AnyPerpendicular(z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace ZUVI
