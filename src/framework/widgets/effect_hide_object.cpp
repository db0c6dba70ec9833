/*
 * Showing a node resets its scale to 1 before activating it; hiding only deactivates it.
 */
#include "framework/widgets/effect_hide_object.h"

#include "engine/content/script.h"

namespace ZUVI {

ZUVI_SCRIPT(EffectHideObject)

void EffectHideObject::ShowObject() {
  node().SetScale(1);
  node().SetActive(true);
}

void EffectHideObject::CloseObject() { node().SetActive(false); }

}  // namespace ZUVI
