// Vectors, rotations and rectangles. Space is left-handed (x right, y up, z forward) and angles are degrees.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ZUVI {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The logical screen in pixels, origin bottom left.
inline constexpr float kScreenWidth = 1280;
inline constexpr float kScreenHeight = 720;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From `from` at 0 to `to` at 1; `t` is clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// `vector` at length 1; a vector of no length stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// `from` moved towards `to` by at most `step`.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

/// The angle of `direction`, anticlockwise from +x, and its inverse.
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float angle);
/// The unsigned angle between two directions.
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y. A positive z turns anticlockwise on the screen.
Quat FromEuler(Vec3 angles);
/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The rotation that points +z along `forward`, with +y as near `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Centred(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  static Rect Screen() { return {{0, 0}, {kScreenWidth, kScreenHeight}}; }

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  /// Of length 1.
  Vec3 direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace ZUVI
