/*
 * Turns a node at the fixed step and tells triggers when a collider of the body begins to overlap
 * them. `Step` advances the true angle in `angle_`, while `OnUpdate` merely shows the node further
 * along between steps. While the body turns, the next step puts the node back on the true angle
 * before it tests overlaps.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>

#include "engine/content/markup.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// A step is taken in turns no larger than this, so that no peg jumps over a trigger.
constexpr float kLargestTurn = 2;
constexpr float kAtRest = 0.01f;

const bool kRegistered = RegisterComponentElement(
    "body", [](Node& node, const Markup& markup) { node.Add<RigidBody>(markup.Float("drag", 1)); });

}  // namespace

void RigidBody::SetAngle(float angle) {
  angle_ = angle;
  node().SetAngle(angle);
}

void RigidBody::OnCreated() {
  angle_ = node().angle();
  World::Current().On(Phase::FixedStep).Connect(this, &RigidBody::Step);
}

// Frames fall between steps, so the node is shown a little ahead of the body to keep its motion even.
void RigidBody::OnUpdate() {
  if (angular_velocity_ == 0) return;
  node().SetAngle(static_cast<float>(angle_ + angular_velocity_ * std::fmod(GameTime(), double{Clock::kFixedStep})));
}

void RigidBody::Step() {
  if (!IsLive() || angular_velocity_ == 0) return;
  angular_velocity_ /= 1 + drag_ * Clock::kFixedStep;
  // Division by itself brings the speed near 0 without a clear end; the cut to 0 lets `Step` and
  // `OnUpdate` return early.
  if (std::abs(angular_velocity_) < kAtRest) angular_velocity_ = 0;

  const std::vector<Ref<Collider>> triggers = Service<Physics>().Triggers();
  const std::vector<Ref<Collider>> own = node().GetAllBelow<Collider>();
  const double turn = angular_velocity_ * Clock::kFixedStep;
  // A turn of 5 degrees gives 1 + 2 = 3 parts of about 1.67 degrees each.
  const int parts = 1 + static_cast<int>(std::abs(turn) / kLargestTurn);
  for (int part = 0; part < parts; ++part) {
    angle_ += turn / parts;
    // The colliders hang on the node, so it must turn before `Contacts` tests them.
    node().SetAngle(angle());
    // The pairs of the part before are kept for comparison, so a lasting overlap is told once, on
    // entry.
    const std::vector<Contact> before = std::exchange(contacts_, Contacts(triggers, own));
    for (const Contact& contact : contacts_) {
      if (std::ranges::find(before, contact) == before.end()) contact.first->entered.Emit(contact.second);
    }
  }
}

std::vector<RigidBody::Contact> RigidBody::Contacts(const std::vector<Ref<Collider>>& triggers,
                                                    const std::vector<Ref<Collider>>& own) const {
  std::vector<Contact> contacts;
  for (const Ref<Collider>& trigger : triggers) {
    for (const Ref<Collider>& collider : own) {
      // A trigger may itself belong to this body, and must not set itself off.
      if (collider != trigger && collider->IsLive() && trigger->Overlaps(*collider))
        contacts.emplace_back(trigger, collider);
    }
  }
  return contacts;
}

}  // namespace ZUVI
