/*
 * Moves the camera button to this node's place when the component starts, and returns it to its
 * earlier place when the component is destroyed.
 */
#include "fish/room/screenshot_spot.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {

void ScreenshotSpot::OnStarted() {
  button_ = World::Current().Find(kButton);
  if (!button_) return;
  before_ = button_->WorldPosition();
  button_->SetWorldPosition(Vec2(node().WorldPosition()));
}

void ScreenshotSpot::OnDestroyed() {
  if (button_) button_->SetWorldPosition(before_);
}

ZUVI_SCRIPT(ScreenshotSpot)

}  // namespace ZUVI
