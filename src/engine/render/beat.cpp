/*
 * Works the phase out from game time when asked, counting from the last `SetPhase`.
 */
#include "engine/render/beat.h"

#include <cmath>

#include "engine/scene/world.h"

namespace ZUVI {

float Beat::Phase() const {
  const double beats = phase_ + (GameTime() - since_) * rate_;
  // `floor` also serves a negative rate: -0.25 beats gives 0.75.
  return static_cast<float>(beats - std::floor(beats));
}

void Beat::SetPhase(float phase) {
  phase_ = phase;
  since_ = GameTime();
}

void Beat::SetRate(float rate) {
  // Starts afresh from the present phase; otherwise the new rate would apply to time already past.
  SetPhase(Phase());
  rate_ = rate;
}

}  // namespace ZUVI
