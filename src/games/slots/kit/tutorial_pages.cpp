#include "games/slots/kit/tutorial_pages.h"
#include "games/slots/kit/slot_screen.h"

#include <algorithm>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {
namespace {

constexpr float kPageStops[TutorialScrollRectScript::kPages] = {0, 0.33f, 0.66f, 1};
constexpr float kGlidePerSecond = 1;  ///< The whole width.

float PageWidth(const Node& view) { return view.Need<UiRect>().Size().x; }

}  // namespace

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

void TutorialScrollRectScript::OnCreated() {
  PointerEvents& pointer = node().GetOrAdd<PointerEvents>();
  pointer.onBeginDrag.Connect(this, [this] {
    keyCheckBeginDrag = true;
    valueEndDrag = position_;
  });
  pointer.onDrag.Connect(this, [this](const PointerEvent& event) {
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

void TutorialScrollRectScript::Reset() {
  currentIndex_ = 0;
  position_ = valueEndDrag = 0;
  keyCheckBeginDrag = true;
  Place();
  UpdateTutorialButton();
}

void TutorialScrollRectScript::Place() { node().At("Content").SetX(-position_ * PageWidth(node()) * (kPages - 1)); }

void TutorialScrollRectScript::OnUpdate() {
  if (keyCheckBeginDrag) return;
  const float step = World::Current().clock().delta() * kGlidePerSecond;
  const bool arrived = keyCheckCongTru ? position_ + step >= valueEndDrag : position_ - step <= valueEndDrag;
  position_ = arrived ? valueEndDrag : position_ + (keyCheckCongTru ? step : -step);
  Place();
  if (!arrived) return;
  keyCheckBeginDrag = true;
  UpdateTutorialButton();
}

void TutorialScrollRectScript::GlideTo(int page, bool higher) {
  if (tap_) tap_();
  currentIndex_ = page;
  valueEndDrag = kPageStops[page];
  keyCheckCongTru = higher;
  keyCheckBeginDrag = false;
  UpdateTutorialButton();
}

void TutorialScrollRectScript::ButtonNextClick() {
  if (currentIndex_ < kPages - 1) GlideTo(currentIndex_ + 1, true);
}

void TutorialScrollRectScript::ButtonPreClick() {
  if (currentIndex_ > 0) GlideTo(currentIndex_ - 1, false);
}

void TutorialScrollRectScript::UpdateTutorialButton() {
  Node& dialog = *node().parent();
  if (const Ref<Node> next = dialog.Find("btnRight")) SetInteractable(*next, "", currentIndex_ != kPages - 1);
  if (const Ref<Node> previous = dialog.Find("btnLeft")) SetInteractable(*previous, "", currentIndex_ != 0);
}

ZUVI_SCRIPT(TutorialScrollRectScript)

}  // namespace ZUVI::SLOTS
