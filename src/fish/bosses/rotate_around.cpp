/*
 * Turns a node about its parent's current place by a fixed angle a second.
 */
#include "fish/bosses/rotate_around.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {

void RotateAround::Read(const Markup& markup) {
  fishWaveID = markup.Int("wave", 0) == 1 ? FishWaveID::ID2 : FishWaveID::ID1;
  orbitDistance = markup.Float("distance", orbitDistance);
  orbitDegreesPerSec = markup.Float("degrees", orbitDegreesPerSec);
}

void RotateAround::OnStarted() { target = node().parent(); }

// Done in the late update, so that the parent's ordinary update has already moved it; 120 degrees
// a second closes a circle in 3 s.
void RotateAround::OnLateUpdate() {
  if (!target) return;
  node().RotateAround(target->WorldPosition(), kUp, orbitDegreesPerSec * DeltaTime());
}

ZUVI_SCRIPT(RotateAround)

}  // namespace ZUVI
