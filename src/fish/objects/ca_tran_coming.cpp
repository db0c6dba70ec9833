/*
 * Runs the banner's slides and its colour changes off the clock's real delta, with `Play` setting
 * the wait that `OnUpdate` counts down to the slide out.
 */
#include "fish/objects/ca_tran_coming.h"

#include <cmath>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace ZUVI {

// Only the hue is brought into range: negatives become 0 and 1 wraps to 0. Hue 0.25 at full
// saturation and value gives sector 1, f = 0.5 and the colour (0.5, 1, 0).
Color CaTranComing::FromHsv(float hue, float saturation, float value) {
  const float h = std::fmod(std::max(hue, 0.0f), 1.0f) * 6;
  const int sector = static_cast<int>(h);
  const float f = h - static_cast<float>(sector);
  const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0: return {value, t, p, 1};
    case 1: return {q, value, p, 1};
    case 2: return {p, value, t, 1};
    case 3: return {p, q, value, 1};
    case 4: return {t, p, value, 1};
    default: return {value, p, q, 1};
  }
}

void CaTranComing::OnStarted() { elapsedTime_ = 0; }

void CaTranComing::Play(float leave) {
  stand_ = leave;
  shown_ = 0;
  MoveXTo(node(), 0, kIn).Eased(Ease::Linear).Unscaled().OwnedBy(this);
}

void CaTranComing::OnUpdate() {
  const float step = TheClock().real_delta();
  if (stand_ >= 0) {
    shown_ += step;
    if (shown_ >= stand_) {
      // A negative `stand_` means no wait is running, so the slide out starts once.
      stand_ = -1;
      MoveXTo(node(), -kScreenWidth * 2, kOut).Eased(Ease::Linear).Unscaled().OwnedBy(this);
    }
  }
  elapsedTime_ += step;
  if (elapsedTime_ < timeToChange) return;
  // Subtracting keeps the remainder, so the average pace holds at uneven frame rates.
  elapsedTime_ -= timeToChange;
  const Ref<Text> title = node().Find<Text>("Title");
  if (!title) return;
  TextStyle style = title->Style();
  style.outlineColor = FromHsv(Rng().Real(), Rng().Real(), Rng().Real());
  title->SetStyle(style);
}

ZUVI_SCRIPT(CaTranComing)

}  // namespace ZUVI
