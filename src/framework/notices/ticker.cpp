#include "framework/notices/ticker.h"

#include "engine/content/script.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr float kSpeedToScroll = 100;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

ZUVI_SCRIPT(Ticker)

void Ticker::Queue(std::string message, int repeat) {
  queue_.push_back({repeat, std::move(message)});
  if (node().active()) return;
  node().SetActive(true);
  node().SetOpacity(0);
  text_width_ = 0;
}

void Ticker::StopNotify() { node().SetActive(false); }

void Ticker::OnUpdate() {
  Node& text = node().At("_strip/_text");
  const float right_end = text.position().x + text_width_;
  if (text_width_ <= 0 || right_end < -offset_) return UpdateNextMessage();
  text.SetX(text.position().x - kSpeedToScroll * DeltaTime());

  // The pause between two texts would show an empty frame.
  const bool in_view = right_end > 0 && text.position().x < node().At<UiRect>("_strip").Size().x;
  node().SetOpacity(MoveTowards(node().opacity(), in_view ? 1 : 0, DeltaTime() / kFadeSeconds));
}

void Ticker::UpdateNextMessage() {
  if (queue_.empty()) return StopNotify();
  NotifyItem item = std::move(queue_.front());
  queue_.pop_front();

  Text& text = node().At<Text>("_strip/_text");
  text.SetText(item.message);
  LayoutNow(node());
  text_width_ = text.PreferredSize().x;
  offset_ = std::max(node().At<UiRect>("_strip").Size().x, text_width_);
  text.node().SetX(offset_);
  if (item.repeat > 0) queue_.push_back({item.repeat - 1, std::move(item.message)});
}

}  // namespace ZUVI
