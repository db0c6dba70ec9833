/*
 * Fits a text to its mask and, if it is too wide, runs a task that slides it back and forth.
 * SetScrollingText sets the words before Setup, because Fit measures them. Each Fit stops the old
 * slide and starts over, whether it comes from Setup or from the node being enabled.
 */
#include "framework/widgets/scroll_text_view.h"

#include "engine/content/script.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr float kOvershoot = 10;
constexpr float kMaskWidthsPerSecond = 0.5f;
constexpr double kFirstPause = 1;
constexpr double kTurnPause = 0.5;

/// Puts the text's left edge `x` to the right of the mask's.
void Place(const Node& mask, Node& text, float x) {
  // Subtracting both rectangles' left edges makes x independent of the pivots. With a mask from
  // -80 and a text from -100, x = 0 puts the text at 20, and its left edge at -80.
  text.SetX(mask.Need<UiRect>().LocalRect().min.x - text.Need<UiRect>().LocalRect().min.x + x);
}

}  // namespace

ZUVI_SCRIPT(ScrollTextView)

void ScrollTextView::Setup(Node& mask, Node& text, bool anchorCenter) {
  mask_ = mask;
  text_ = text;
  centred_ = anchorCenter;
  Fit();
}

void ScrollTextView::OnEnabled() { Fit(); }

void ScrollTextView::Fit() {
  slide_.Stop();
  // The component can be enabled before Setup has given it its nodes.
  if (!mask_ || !text_) return;
  const float width = text_->Need<Text>().PreferredSize().x;
  text_->Need<UiRect>().SetWidth(width);
  LayoutNow(*mask_);
  const float room = mask_->Need<UiRect>().Size().x;
  Place(*mask_, *text_, width <= room && centred_ ? (room - width) / 2 : 0);
  // A text of 200 in a mask of 160 overhangs by 40 and moves at 80 units a second.
  if (width > room) slide_ = Start(Slide(width - room, room * kMaskWidthsPerSecond));
}

Task ScrollTextView::Slide(float overhang, float speed) {
  co_await Seconds(kFirstPause);
  float x = 0;
  for (bool leftwards = true;; leftwards = !leftwards) {
    // With an overhang of 40 the text travels between -50 and 10. The exact comparison relies on
    // MoveTowards stopping at the end itself.
    for (const float end = leftwards ? -overhang - kOvershoot : kOvershoot; x != end; co_await NextFrame()) {
      // Checked every frame, since either node may go while the task waits; OnEnabled starts a new
      // slide.
      if (!mask_ || !text_ || !mask_->active()) co_return;
      x = MoveTowards(x, end, speed * DeltaTime());
      Place(*mask_, *text_, x);
    }
    co_await Seconds(kTurnPause);
  }
}

void SetScrollingText(Node& top, std::string_view path, std::string_view words, bool anchorCenter) {
  Node& text = top.At(path);
  text.Need<Text>().SetText(words);
  Node& mask = *text.parent();
  mask.GetOrAdd<ScrollTextView>().Setup(mask, text, anchorCenter);
}

}  // namespace ZUVI
