// A body that turns in the plane of the screen and slows by itself, as a prize wheel does: the `<body>` element.
#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace ZUVI {

/// It moves at the fixed step, so its course is the same at any frame rate and time scale: let go at `w` degrees a
/// second, it turns `w / drag` degrees in all. The colliders on and below its node set off triggers.
class RigidBody : public Component {
 public:
  explicit RigidBody(float drag) : drag_(drag) {}

  /// Degrees a second, anticlockwise.
  float angular_velocity() const { return angular_velocity_; }
  void SetAngularVelocity(float velocity) { angular_velocity_ = velocity; }
  /// As of the last step, counting whole turns. Set this, not the node's rotation.
  float angle() const { return static_cast<float>(angle_); }
  void SetAngle(float angle);

 private:
  using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

  void OnCreated() override;
  void OnUpdate() override;

  void Step();
  /// The triggers, each with a collider of this body that overlaps it.
  std::vector<Contact> Contacts(const std::vector<Ref<Collider>>& triggers,
                                const std::vector<Ref<Collider>>& own) const;

  float drag_;
  float angular_velocity_ = 0;
  double angle_ = 0;
  std::vector<Contact> contacts_;
};

}  // namespace ZUVI
