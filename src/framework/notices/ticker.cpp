#include "framework/notices/ticker.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/render/text_block.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr float kSpeedToScroll = 100;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFitSeconds = 0.25f;

/// The first place marked for the strip that is on. A scene may mark one on each of its screens, such as a card
/// game's lobby and its table, of which only the one shown counts; nothing below a node that is off is on.
Ref<Node> PlaceShown(const Node& top) {
  for (const auto& child : top.children()) {
    if (!child->IsActive()) continue;
    if (child->tag() == "TickerPlace") return *child;
    if (const Ref<Node> found = PlaceShown(*child)) return found;
  }
  return {};
}

}  // namespace

ZUVI_SCRIPT(Ticker)
ZUVI_SCRIPT(TickerPlace)

void Ticker::Read(const Markup& markup) { home_speed_ = speed_ = markup.Float("speed", kSpeedToScroll); }

void TickerPlace::Read(const Markup& markup) { speed_ = markup.Float("speed", 0); }

void Ticker::Queue(std::string message, int repeat) {
  queue_.push_back({repeat, std::move(message)});
  if (node().active()) return;
  node().SetActive(true);
  node().SetOpacity(0);
  text_width_ = 0;
}

void Ticker::StopNotify() { node().SetActive(false); }

void Ticker::OnUpdate() {
  since_fit_ += DeltaTime();
  if (since_fit_ >= kFitSeconds) FitToPlace();
  Node& text = node().At("_strip/_text");
  const float right_end = text.position().x + text_width_;
  if (text_width_ <= 0 || right_end < -offset_) return UpdateNextMessage();
  text.SetX(text.position().x - speed_ * DeltaTime());

  // The pause between two texts would show an empty frame.
  const bool in_view = right_end > 0 && text.position().x < node().At<UiRect>("_strip").Size().x;
  node().SetOpacity(MoveTowards(node().opacity(), in_view ? 1 : 0, DeltaTime() / kFadeSeconds));
}

void Ticker::UpdateNextMessage() {
  if (queue_.empty()) return StopNotify();
  NotifyItem item = std::move(queue_.front());
  queue_.pop_front();

  FitToPlace();
  Text& text = node().At<Text>("_strip/_text");
  // The server's colours and weights show; a size tag no larger than the strip's own, which its band is made for.
  text.SetText(CapTagSizes(item.message, text.Style().size));
  LayoutNow(node());
  text_width_ = text.PreferredSize().x;
  // The line is as long as its text, however long the server made it; the strip shows the part that passes.
  UiRect& line = text.node().Need<UiRect>();
  line.SetSize(Vec2(text_width_, line.Size().y));
  // A text comes in at the strip's right edge and goes a strip's width past its left, however long it is: a line of
  // thousands of characters would otherwise start and end minutes away from the strip.
  offset_ = node().At<UiRect>("_strip").Size().x;
  text.node().SetX(offset_);
  if (item.repeat > 0) queue_.push_back({item.repeat - 1, std::move(item.message)});
}

void Ticker::FitToPlace() {
  since_fit_ = 0;
  UiRect& rect = node().Need<UiRect>();
  UiRect& strip = node().At<UiRect>("_strip");
  if (home_width_ <= 0) {
    home_ = rect.AnchoredPosition();
    home_width_ = rect.Size().x;
  }
  const Ref<Node> place = PlaceShown(World::Current().scene());
  const bool placed = static_cast<bool>(place);
  const Ref<TickerPlace> own = placed ? place->Get<TickerPlace>() : Ref<TickerPlace>();
  speed_ = own && own->speed() > 0 ? own->speed() : home_speed_;
  if (!placed && !placed_) return;
  placed_ = placed;
  const float margins = rect.Size().x - strip.Size().x;
  const float width = placed ? place->Need<UiRect>().Size().x : home_width_;
  rect.SetSize(Vec2(width, rect.Size().y));
  strip.SetSize(Vec2(width - margins, strip.Size().y));
  if (placed) {
    LayoutNow(node());
    node().SetWorldPosition(Vec2(place->WorldPosition()));
  } else {
    rect.SetAnchoredPosition(home_);
  }
}

}  // namespace ZUVI
