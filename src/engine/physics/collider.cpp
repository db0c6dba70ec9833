/*
 * Tests a box or a sphere on a node against rays, points and other colliders. Each answer is
 * worked out afresh from the node's world matrix, so nothing kept here goes stale when the node
 * moves. Rays meet the solid shape by the two functions below, while points and overlaps go by a
 * flat Box2D outline made for that one call. Enabling and disabling enter the collider in the
 * `Physics` service and take it out; its queries sift by `WorldCentre` and `Reach` before they ask
 * for the exact test.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <limits>

#include "engine/content/markup.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// Below this a node counts as scaled to nothing.
constexpr float kFlat = 1e-12f;

// The ray's direction must have length 1, since `along` serves as a distance. A centre 5 ahead and
// 3 to the side with radius 5 leaves 25 - 9 = 16 inside, so the ray enters at 5 - 4 = 1.
std::optional<float> IntersectSphere(const Ray& ray, const Vec3& centre, float radius) {
  const Vec3 toCentre = centre - ray.origin;
  const float along = glm::dot(toCentre, ray.direction);
  const Vec3 miss = toCentre - ray.direction * along;
  const float inside = radius * radius - glm::dot(miss, miss);
  // A ray that only grazes misses, as does a sphere of radius 0 or one that lies wholly behind the
  // origin.
  if (inside <= 0 || along + std::sqrt(inside) < 0) return std::nullopt;
  return std::max(0.0f, along - std::sqrt(inside));
}

// Narrows the stretch of ray between each pair of faces in turn; what is left after three axes is
// inside the box. The result counts in lengths of `direction`, which need not be 1.
std::optional<float> IntersectBox(const Vec3& origin, const Vec3& direction, const Vec3& half) {
  float enters = 0;
  float leaves = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to these faces the ray never crosses them, and dividing would give infinities or
    // NaN, so only the origin's place between them matters.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float near = (-half[axis] - origin[axis]) / direction[axis];
    const float far = (half[axis] - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(near, far));
    leaves = std::min(leaves, std::max(near, far));
  }
  // For a box behind the origin `leaves` is negative while `enters` never drops below 0, so it is
  // a miss.
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

/// A collider as seen from the front.
class Outline {
 public:
  explicit Outline(const Collider& collider) : round_(collider.shape() == Collider::Shape::Sphere) {
    const Vec3 centre = collider.WorldCentre();
    const Mat4& world = collider.node().WorldMatrix();
    // Only the x axis gives the angle; the box takes its width and height from the lengths of the
    // x and y axes as seen from the front.
    place_.Set({centre.x, centre.y}, std::atan2(world[0].y, world[0].x));
    circle_.m_radius = collider.Reach();
    box_.SetAsBox(glm::length(Vec2(world[0])) * collider.size().x / 2,
                  glm::length(Vec2(world[1])) * collider.size().y / 2);
    // Box2D gives polygons a thin skin, which would let boxes overlap slightly before their edges
    // meet.
    box_.m_radius = 0;
  }

  bool Contains(Vec2 point) const { return shape().TestPoint(place_, {point.x, point.y}); }
  bool Overlaps(const Outline& other) const {
    return b2TestOverlap(&shape(), 0, &other.shape(), 0, place_, other.place_);
  }

 private:
  const b2Shape& shape() const { return round_ ? static_cast<const b2Shape&>(circle_) : box_; }

  bool round_;
  b2Transform place_;
  b2CircleShape circle_;
  b2PolygonShape box_;
};

void ReadCollider(Node& node, const Markup& markup) {
  const Vec3 centre = markup.Vector3("centre");
  // With both attributes present `radius` wins; without it `size` is required.
  Collider& collider = markup.Has("radius") ? node.Add<Collider>(markup.Float("radius"), centre)
                                            : node.Add<Collider>(markup.Require("size").Vector3("size"), centre);
  collider.SetEnabled(markup.Bool("enabled", true));
}

const bool kRegistered = RegisterComponentElement("collider", ReadCollider);

}  // namespace

Vec3 Collider::WorldCentre() const { return node().ToWorld(centre_); }

// Half the diagonal holds a box however it is turned: 6 by 8 by 0, unscaled, gives 5.
float Collider::Reach() const {
  const Mat4& world = node().WorldMatrix();
  const Vec3 scale(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2])));
  // A flat picture is often scaled in x and y alone, so z does not count for a sphere.
  return shape_ == Shape::Sphere ? radius() * std::max(scale.x, scale.y) : glm::length(size_ * scale) / 2;
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
  if (shape_ == Shape::Sphere) return IntersectSphere(ray, WorldCentre(), Reach());
  const glm::mat3 axes(node().WorldMatrix());
  // A node flattened along an axis has no inverse to take the ray into its space, so rays miss its
  // box.
  if (std::abs(glm::determinant(axes)) < kFlat) return std::nullopt;
  const glm::mat3 toLocal = glm::inverse(axes);
  // The direction is deliberately not normalised again: at scale 2 both it and the way to the box
  // halve, so the result is still a distance along the world's ray.
  return IntersectBox(toLocal * (ray.origin - WorldCentre()), toLocal * ray.direction, size_ / 2.0f);
}

// A collider of no size covers no point, and is turned away before an outline is made of it.
bool Collider::Contains(Vec2 point) const { return Reach() > 0 && Outline(*this).Contains(point); }

bool Collider::Overlaps(const Collider& other) const { return Outline(*this).Overlaps(Outline(other)); }

void Collider::OnEnabled() { Service<Physics>().Add(*this); }

void Collider::OnDisabled() { Service<Physics>().Remove(*this); }

}  // namespace ZUVI
