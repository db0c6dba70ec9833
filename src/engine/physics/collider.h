// The shape by which queries and triggers find a node: the `<collider>` element. Its layer and tag are the node's.
#pragma once

#include <optional>

#include "base/math.h"
#include "base/signal.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// Rays see a box or a sphere; point queries and triggers see it from the front, as a rectangle or a circle.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere };

  explicit Collider(Vec3 size, Vec3 centre = Vec3(0)) : shape_(Shape::Box), size_(size), centre_(centre) {}
  explicit Collider(float radius, Vec3 centre = Vec3(0)) : shape_(Shape::Sphere), size_(2 * radius), centre_(centre) {}

  Shape shape() const { return shape_; }
  /// In the node's own units. A sphere's size is its diameter.
  const Vec3& size() const { return size_; }
  float radius() const { return size_.x / 2; }
  const Vec3& centre() const { return centre_; }
  Vec3 WorldCentre() const;
  /// The radius in the world of a sphere that holds it.
  float Reach() const;

  /// How far along the ray it is met; 0 from inside.
  std::optional<float> Intersect(const Ray& ray) const;
  bool Contains(Vec2 point) const;
  bool Overlaps(const Collider& other) const;

  /// A collider on a `RigidBody` has come to overlap this one. Connecting makes this one a trigger.
  Signal<Ref<Collider>> entered;

 private:
  friend class Physics;

  void OnEnabled() override;
  void OnDisabled() override;

  Shape shape_;
  Vec3 size_;
  Vec3 centre_;
};

}  // namespace ZUVI
