/*
 * The node grows from 0.2 to 1.3 within half a second, while its fade runs from 0.4 s to 1 s, so
 * the two overlap.
 */
#include "fish/weapons/blast_fade.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ZUVI {

void BlastFade::OnStarted() {
  node().SetScale(0.2f);
  ScaleTo(node(), 1.3f, kSeconds * 0.5f).Eased(Ease::OutBack);
  FadeTo(node(), 0, kSeconds * 0.6f).Delay(kSeconds * 0.4f);
}

ZUVI_SCRIPT(BlastFade)

}  // namespace ZUVI
