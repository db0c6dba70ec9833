/*
 * Moves the pages by one number, `position_`, which is 0 at the first page and 1 at the last. A
 * drag changes it directly; its release or a button sets a target and a direction, and `OnUpdate`
 * glides there frame by frame until it arrives and rests.
 */
#include "games/slots/kit/tutorial_pages.h"
#include "games/slots/kit/slot_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {
namespace {

constexpr float kGlidePerSecond = 1;  ///< The whole width.

float PageWidth(const Node& view) { return view.Need<UiRect>().Size().x; }

}  // namespace

// Four pages rest at 0, 0.33, 0.66 and 1. The last is returned as exactly 1, before the division,
// so rounding down cannot leave it short of the end.
float PageStop(int page, int pages) {
  if (page >= pages - 1) return 1;
  return std::floor(100.f * static_cast<float>(page) / static_cast<float>(pages - 1)) / 100;
}

// Picks the next stop in the direction of the drag, however short the drag was. With four pages, 0
// to 0.4 goes on to page 2 at 0.66, while 0.66 back to 0.4 goes on to page 1 at 0.33.
TutorialGlide GlideAfterDrag(float position, float from, int pages) {
  const int last = pages - 1;
  if (position > from) {
    for (int page = 1; page < last; ++page) {
      if (position < PageStop(page, pages)) return {page, PageStop(page, pages), true};
    }
    // Beyond the last page it glides back.
    return {last, 1, position <= 1};
  }
  for (int page = last - 1; page >= 1; --page) {
    if (position >= PageStop(page, pages)) return {page, PageStop(page, pages), false};
  }
  // Dragged below 0, the content has to come back up, so the glide is towards the higher side.
  return {0, 0, position < 0};
}

void TutorialScrollRectScript::SetPages(int pages) {
  // Two at least, since `pages_ - 1` is a divisor here and in `PageStop`.
  pages_ = std::max(pages, 2);
  Reset();
}

void TutorialScrollRectScript::OnCreated() {
  PointerEvents& pointer = node().GetOrAdd<PointerEvents>();
  pointer.onBeginDrag.Connect(this, [this] {
    keyCheckBeginDrag = true;
    // During a drag this holds where the drag began; the release reads it as such and then
    // overwrites it with the target.
    valueEndDrag = position_;
  });
  pointer.onDrag.Connect(this, [this](const PointerEvent& event) {
    // The inverse of `Place`, so the content follows the pointer: with four pages, one page width
    // to the left adds a third.
    position_ -= event.delta.x / (PageWidth(node()) * static_cast<float>(pages_ - 1));
    Place();
  });
  pointer.onEndDrag.Connect(this, [this] {
    const TutorialGlide glide = GlideAfterDrag(position_, valueEndDrag, pages_);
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

void TutorialScrollRectScript::Reset() {
  currentIndex_ = 0;
  position_ = valueEndDrag = 0;
  keyCheckBeginDrag = true;
  Place();
  UpdateTutorialButton();
}

void TutorialScrollRectScript::Place() {
  node().At("Content").SetX(-position_ * PageWidth(node()) * static_cast<float>(pages_ - 1));
}

void TutorialScrollRectScript::OnUpdate() {
  if (keyCheckBeginDrag) return;
  const float step = World::Current().clock().delta() * kGlidePerSecond;
  // Arrival is tested by direction, so a long frame that would overshoot lands on the target. The
  // direction must therefore match the side the target is on.
  const bool arrived = keyCheckCongTru ? position_ + step >= valueEndDrag : position_ - step <= valueEndDrag;
  position_ = arrived ? valueEndDrag : position_ + (keyCheckCongTru ? step : -step);
  Place();
  if (!arrived) return;
  keyCheckBeginDrag = true;
  UpdateTutorialButton();
}

void TutorialScrollRectScript::GlideTo(int page, bool higher) {
  if (tap_) tap_();
  // Set before the glide ends, so a second quick tap counts from the page being glided to.
  currentIndex_ = page;
  valueEndDrag = PageStop(page, pages_);
  keyCheckCongTru = higher;
  keyCheckBeginDrag = false;
  UpdateTutorialButton();
}

void TutorialScrollRectScript::ButtonNextClick() {
  if (currentIndex_ < pages_ - 1) GlideTo(currentIndex_ + 1, true);
}

void TutorialScrollRectScript::ButtonPreClick() {
  if (currentIndex_ > 0) GlideTo(currentIndex_ - 1, false);
}

void TutorialScrollRectScript::UpdateTutorialButton() {
  Node& dialog = *node().parent();
  if (const Ref<Node> next = dialog.Find("btnRight")) SetInteractable(*next, "", currentIndex_ != pages_ - 1);
  if (const Ref<Node> previous = dialog.Find("btnLeft")) SetInteractable(*previous, "", currentIndex_ != 0);
}

ZUVI_SCRIPT(TutorialScrollRectScript)

}  // namespace ZUVI::SLOTS
