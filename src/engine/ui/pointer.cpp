/*
 * Marks a new listener's node; without a rectangle nothing happens.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/ui_rect.h"

namespace ZUVI {

void PointerListener::OnCreated() {
  if (UiRect* rect = node().Peek<UiRect>()) rect->SetStopsTouches(true);
}

}  // namespace ZUVI
