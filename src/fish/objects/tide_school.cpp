/*
 * Carries one fish across the sea as part of a turning school. Swim stores the course and enables
 * the component; OnUpdate then advances the clock and sets the node to PlaceAt, until time runs
 * out and the fish leaves.
 */
#include "fish/objects/tide_school.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_mover.h"

namespace ZUVI {

void TideSchool::Swim(Vec3 from, Vec3 to, Vec3 offset, Vec3 axis, float degreesPerSecond, float seconds) {
  from_ = from, to_ = to, offset_ = offset, axis_ = axis;
  degreesPerSecond_ = degreesPerSecond;
  // PlaceAt divides by this, so it must stay above zero.
  seconds_ = std::max(seconds, 0.1f);
  elapsed_ = 0;
  const BaseObject* fish = node().Peek<BaseObject>();
  life_ = fish ? fish->life() : -1;
  node().SetPosition(from_ + offset_);
  SetEnabled(true);
}

void TideSchool::OnUpdate() {
  BaseObject* fish = node().Peek<BaseObject>();
  if (!fish || fish->life() != life_ || !fish->IsAlive()) return SetEnabled(false);
  // A frozen or stone fish holds its place, and its school waits for it.
  if (fish->IsFrozen() || fish->IsStone()) return;
  elapsed_ += DeltaTime();
  if (elapsed_ >= seconds_) {
    SetEnabled(false);
    return fish->Leave();
  }
  const Vec3 here = PlaceAt(elapsed_);
  node().SetPosition(here);
  // Looking 0.05 seconds ahead makes the heading follow the turn as well as the crossing.
  if (FishMover* mover = node().Peek<FishMover>()) mover->Face(here, PlaceAt(elapsed_ + 0.05f) - here);
}

// At 9 degrees a second, 10 seconds into a 20 second crossing, the middle is halfway and the
// offset has turned 90 degrees.
Vec3 TideSchool::PlaceAt(float time) const {
  const Vec3 middle = Lerp(from_, to_, time / seconds_);
  return middle + glm::angleAxis(glm::radians(degreesPerSecond_ * time), axis_) * offset_;
}

ZUVI_SCRIPT(TideSchool)

}  // namespace ZUVI
