#include "framework/notices/toast_stack.h"

#include "base/text.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/text_block.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr float kStartY = -0.7f * kScreenHeight;  // Well below the screen: a toast rises for 1.5 s.
constexpr float kRestY = 0.35f * kScreenHeight;
constexpr float kSecondsPerPixel = 0.002f;
constexpr float kRoomPerToast = 0.6f;  ///< Of a toast's height.
constexpr float kLoneHold = 1;
constexpr float kStackedHold = 2;
constexpr float kLeaveSeconds = 1;
constexpr float kDestroyDelay = 2;
constexpr std::size_t kLongestToast = 200;  ///< Characters, tags counted.

/// The first characters of a long message and an ellipsis, cut before a tag rather than through it, which would
/// show as letters.
std::string Shortened(std::string_view message) {
  if (TextLength(message) <= kLongestToast) return std::string(message);
  std::string kept = SubText(message, 0, kLongestToast);
  if (const std::size_t open = kept.rfind('<'); open != kept.npos && kept.find('>', open) == kept.npos) {
    kept.resize(open);
  }
  return kept + "…";
}

float HeightOf(const Node& toast) { return toast.Need<UiRect>().Size().y; }

float SecondsTo(const Node& toast, float y) { return std::abs(y - toast.position().y) * kSecondsPerPixel; }

void Move(Node& toast, float y, float seconds) {
  KillTweens(toast);
  MoveTo(toast, Vec2(0, y), seconds).Eased(Ease::Linear);
}

}  // namespace

ZUVI_SCRIPT(ToastStack)

void ToastStack::Show(std::string_view message) {
  const bool alone = toasts_.empty();
  const float room =
      alone ? kRestY : kRestY - kRoomPerToast * HeightOf(*toasts_.front()) * static_cast<float>(toasts_.size());
  if (room <= 0) return;

  Node& toast = Service<Resources>().Get<Prefab>("framework/Toast")->Instantiate(node());
  // Toasts also carry servers' texts, a reminder's or a refusal's: a few words of them, no larger than a toast's own.
  const float size = toast.At<Text>("_text").Style().size;
  SetText(toast, "_text", CapTagSizes(Shortened(message), size));
  LayoutNow(toast);
  toast.SetPosition(0, kStartY);
  toasts_.emplace_back(toast);

  const float seconds = SecondsTo(toast, kRestY);
  if (alone) {
    RemoveAfter(toast, seconds + kLoneHold);
  } else if (IsTweening(*toasts_.front())) {
    return;  // It waits below the screen for the next re-layout.
  } else {
    After(seconds, [this] { RollUpNoti(); });
  }
  Move(toast, room, seconds);
}

void ToastStack::RollUpNoti() {
  if (toasts_.empty()) return;
  RemoveAfter(*toasts_.front(), kStackedHold);
  float y = kRestY;
  for (const Ref<Node>& toast : toasts_) {
    Move(*toast, y, SecondsTo(*toast, y));
    y -= HeightOf(*toasts_.front());
  }
}

void ToastStack::RemoveAfter(Node& toast, float seconds) {
  After(seconds, [this, leaving = Ref<Node>(toast)] {
    if (std::erase(toasts_, leaving) == 0) return;
    leaving->DestroyAfter(kDestroyDelay);
    Move(*leaving, leaving->position().y + kScreenHeight, kLeaveSeconds);
    RollUpNoti();
  });
}

}  // namespace ZUVI
