/*
 * Moves a strip of tutorial pages sideways, by dragging or by the two buttons of the parent
 * dialog. The place is one number from 0, the first page, to 1, the last. A drag or a tap only
 * picks a target stop and a direction; the per-frame update then carries the strip there and
 * stops. The flag keyCheckBeginDrag holds the glide still while it is true, so it is set at rest
 * and during a drag, and cleared last, once the target is known.
 */
#include "games/slots/zuvizov/zuvizov_tutorial.h"

#include <algorithm>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr float kPageStops[ZuvIzovTutorialScrollRectScript::kPages] = {0, 0.33f, 0.66f, 1};
constexpr float kGlidePerSecond = 1;  ///< The whole width.

float PageWidth(const Node& view) { return view.Need<UiRect>().Size().x; }

}  // namespace

// The direction of the drag decides, not its length: from 0.33 to 0.4 goes on to page 2 at 0.66,
// and from 0.66 to 0.5 goes back to page 1 at 0.33. Past either end the strip returns to it, so
// the glide then runs against the drag.
TutorialGlide GlideAfterDrag(float position, float from) {
  if (position > from) {
    if (position < kPageStops[1]) return {1, kPageStops[1], true};
    if (position < kPageStops[2]) return {2, kPageStops[2], true};
    if (position <= 1) return {3, kPageStops[3], true};
    return {3, kPageStops[3], false};
  }
  if (position > kPageStops[2]) return {2, kPageStops[2], false};
  if (position >= kPageStops[1]) return {1, kPageStops[1], false};
  if (position >= 0) return {0, kPageStops[0], false};
  return {0, kPageStops[0], true};
}

void ZuvIzovTutorialScrollRectScript::OnCreated() {
  PointerEvents& pointer = node().GetOrAdd<PointerEvents>();
  pointer.onBeginDrag.Connect(this, [this] {
    keyCheckBeginDrag = true;
    // Holds the start of the drag until it ends; from then on the same field is the glide's
    // target.
    valueEndDrag = position_;
  });
  pointer.onDrag.Connect(this, [this](const PointerEvent& event) {
    // Dragging left raises the position, and one page's width of travel is worth 1 / (kPages - 1)
    // of the range.
    position_ -= event.delta.x / (PageWidth(node()) * (kPages - 1));
    Place();
  });
  pointer.onEndDrag.Connect(this, [this] {
    const TutorialGlide glide = GlideAfterDrag(position_, valueEndDrag);
    currentIndex_ = glide.page;
    valueEndDrag = glide.target;
    keyCheckCongTru = glide.higher;
    keyCheckBeginDrag = false;
  });
  Node& dialog = *node().parent();
  BindTap(dialog, "OnTutorialNext", this, [this] { ButtonNextClick(); });
  BindTap(dialog, "OnTutorialPrevious", this, [this] { ButtonPreClick(); });
  Reset();
}

void ZuvIzovTutorialScrollRectScript::Reset() {
  currentIndex_ = 0;
  position_ = valueEndDrag = 0;
  keyCheckBeginDrag = true;
  Place();
  UpdateTutorialButton();
}

void ZuvIzovTutorialScrollRectScript::Place() {
  node().At("Content").SetX(-position_ * PageWidth(node()) * (kPages - 1));
}

void ZuvIzovTutorialScrollRectScript::OnUpdate() {
  if (keyCheckBeginDrag) return;
  const float step = World::Current().clock().delta() * kGlidePerSecond;
  // The last step is cut to the target, so a long frame can't overshoot it.
  const bool arrived = keyCheckCongTru ? position_ + step >= valueEndDrag : position_ - step <= valueEndDrag;
  position_ = arrived ? valueEndDrag : position_ + (keyCheckCongTru ? step : -step);
  Place();
  if (!arrived) return;
  keyCheckBeginDrag = true;
  UpdateTutorialButton();
}

void ZuvIzovTutorialScrollRectScript::GlideTo(int page, bool higher) {
  ZuvIzovGUIManager::instance()->PlayTap();
  currentIndex_ = page;
  valueEndDrag = kPageStops[page];
  keyCheckCongTru = higher;
  keyCheckBeginDrag = false;
  // After a tap the buttons change at once, after a drag only on arrival.
  UpdateTutorialButton();
}

void ZuvIzovTutorialScrollRectScript::ButtonNextClick() {
  if (currentIndex_ < kPages - 1) GlideTo(currentIndex_ + 1, true);
}

void ZuvIzovTutorialScrollRectScript::ButtonPreClick() {
  if (currentIndex_ > 0) GlideTo(currentIndex_ - 1, false);
}

void ZuvIzovTutorialScrollRectScript::UpdateTutorialButton() {
  Node& dialog = *node().parent();
  if (const Ref<Node> next = dialog.Find("btnRight")) SetInteractable(*next, "", currentIndex_ != kPages - 1);
  if (const Ref<Node> previous = dialog.Find("btnLeft")) SetInteractable(*previous, "", currentIndex_ != 0);
}

ZUVI_SCRIPT(ZuvIzovTutorialScrollRectScript)

}  // namespace ZUVI::XARN::ZUVIZOV
