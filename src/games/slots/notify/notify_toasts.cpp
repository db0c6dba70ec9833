/*
 * Clones a hidden template for each notice, slides it up and keeps it in a list whose front is the
 * top notice. ShowNotify starts a notice and schedules either its removal or a RollUp; Remove
 * sends one away and calls RollUp, which moves the rest up and schedules the next removal. This
 * chain ends when the list is empty. Heights count from the bottom of the screen, while node
 * positions count from its middle.
 */
#include "games/slots/notify/notify_toasts.h"

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI::SLOTS {
namespace {

constexpr float kStart = -50;  ///< Below the screen.
constexpr Vec2 kMargin{80, 35};
constexpr double kStays = 1;
constexpr double kLeavesAfter = 2;  ///< Once the stack has moved up.
constexpr float kFlight = 1;

float ToastHeight(const Node& toast) {
  const Ref<UiRect> rect = toast.Get<UiRect>();
  return rect ? rect->Size().y : 0;
}

}  // namespace

Node& NotifyToasts::Template() {
  if (const Ref<Node> own = node().Find("_toast")) return *own;
  Node& made = Service<Resources>().Get<Prefab>("SlotNotice")->Instantiate(node());
  // The name lets the next call find this copy instead of making another.
  made.SetName("_toast");
  made.SetActive(false);
  return made;
}

Vec2 NotifyToasts::ScreenSize() const {
  const Ref<UiRect> rect = node().Get<UiRect>();
  return rect ? rect->Size() : Vec2(1280, 720);
}

float NotifyToasts::HeightOf(const Node& toast) const { return toast.position().y + ScreenSize().y / 2; }

Tween NotifyToasts::MoveUp(Node& toast, float y) {
  // The time follows the distance, so speed is constant: 302 pixels take 0.604 seconds. A notice
  // already at or above its target gets zero.
  const float seconds = std::max(0.0f, (y - HeightOf(toast)) * kSecondsAPixel);
  return MoveTo(toast, Vec2(0, y - ScreenSize().y / 2), seconds).Eased(Ease::Linear).OwnedBy(this);
}

bool NotifyToasts::ShowNotify(const std::string& text) {
  const float line = kLine * ScreenSize().y;
  const float count = static_cast<float>(toasts_.size());
  // On a screen 720 high the line is at 252. With notices 50 high, one already up puts the next at
  // 222, and nine put it at -18, which is refused.
  const float next = toasts_.empty() ? 999 : line - 0.6f * ToastHeight(*toasts_.front().node) * count;
  if (!toasts_.empty() && next <= 0) return false;

  const Ref<Node> made = Template().Clone(node());
  made->SetName("Toast");
  made->SetActive(true);
  SetText(*made, "Text", text);
  if (const Ref<UiRect> rect = made->Get<UiRect>()) {
    rect->SetSize(TextAt(*made, "Text").PreferredSize() + kMargin);
  }
  made->SetPosition(0, kStart - ScreenSize().y / 2);
  toasts_.push_back({made, {}});

  float target = line;
  const float moveTime = (line - kStart) * kSecondsAPixel;
  if (next <= line) {
    // Others are up: this one waits below the screen while the first still moves, and the next roll-up brings it.
    if (toasts_.front().move.IsPlaying()) return true;
    target = next;
    After(moveTime, [this] { RollUp(); });
  } else {
    const Node* toast = made.get();
    // The pointer serves only to look the notice up, so a late call for one already removed does
    // nothing.
    After(moveTime + kStays, [this, toast] { Remove(toast); });
  }
  toasts_.back().move = MoveUp(*made, target);
  return true;
}

void NotifyToasts::RollUp() {
  if (toasts_.empty()) return;
  const float line = kLine * ScreenSize().y;
  Toast& first = toasts_.front();
  first.move = MoveUp(*first.node, line);
  const Node* leaving = first.node.get();
  // Several roll-ups may schedule the same notice; the first removal wins and the others find
  // nothing.
  After(kLeavesAfter, [this, leaving] { Remove(leaving); });
  const float step = ToastHeight(*first.node);
  // Here the step is a full notice height: with 50, the stack stands at 252, 202 and 152.
  for (std::size_t i = 1; i < toasts_.size(); ++i) {
    toasts_[i].move = MoveUp(*toasts_[i].node, line - static_cast<float>(i) * step);
  }
}

void NotifyToasts::Remove(const Node* toast) {
  const auto found = std::ranges::find_if(toasts_, [toast](const Toast& held) { return held.node.get() == toast; });
  if (found == toasts_.end()) return;
  // This reference keeps the node in hand after its list entry is erased.
  const Ref<Node> leaving = found->node;
  toasts_.erase(found);
  // Two seconds outlast the one-second flight, so the notice is not destroyed in mid-air.
  leaving->DestroyAfter(kLeavesAfter);
  MoveBy(*leaving, Vec2(0, ScreenSize().y), kFlight).Eased(Ease::Linear);
  RollUp();
}

ZUVI_SCRIPT(NotifyToasts)

}  // namespace ZUVI::SLOTS
