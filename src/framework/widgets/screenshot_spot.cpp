#include "framework/widgets/screenshot_spot.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {

// The spot is laid out by the time the scene starts, so a spot shown from the start waits for that.
void ScreenshotSpot::OnStarted() {
  started_ = true;
  Move();
}

void ScreenshotSpot::OnEnabled() {
  if (started_) Move();
}

void ScreenshotSpot::OnDisabled() { Restore(); }

void ScreenshotSpot::OnDestroyed() { Restore(); }

void ScreenshotSpot::Move() {
  if (moved_) return;
  if (!button_) button_ = World::Current().Find(kButton);
  if (!button_) return;
  before_ = button_->WorldPosition();
  button_->SetWorldPosition(Vec2(node().WorldPosition()));
  moved_ = true;
}

void ScreenshotSpot::Restore() {
  if (!moved_) return;
  moved_ = false;
  if (button_) button_->SetWorldPosition(before_);
}

ZUVI_SCRIPT(ScreenshotSpot)

}  // namespace ZUVI
