#include "fish/bonus/bonus_progress.h"

#include <algorithm>

#include "base/coin_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/gamer_manager.h"

namespace ZUVI::BonusProgress {
namespace {

constexpr char kFrame[] = "BonusProgress";

Node* Frame() {
  if (!World::Exists()) return nullptr;
  const Ref<Node> frame = World::Current().Find(kFrame);
  return frame.get();
}

void Show(float share, std::int64_t points) {
  Node* frame = Frame();
  if (!frame) return;
  frame->SetActive(true);
  if (const Ref<Image> fill = frame->Find<Image>("Bar/Fill")) fill->SetFillAmount(share);
  if (const Ref<Text> text = frame->Find<Text>("Points")) text->SetText(GroupDigits(points));
  // A full bar pulses while its bonus plays.
  if (const Ref<Node> icon = frame->Find("Icon"); icon && share >= 1) PunchScale(*icon, 0.3f, 0.8f, 3);
}

}  // namespace

void ShowInfo(const CMD_S_BonusGameInfo& info) {
  if (info.UserID != static_cast<std::int32_t>(GamerManager::Instance().UserInfo.dwUserID)) return;
  // A target of nothing has been reached: the bar is full. A count past the target fills it too.
  const float share =
      info.TargetCount > 0 ? std::clamp(static_cast<float>(info.Count) / info.TargetCount, 0.0f, 1.0f) : 1;
  Show(share, info.Point);
}

void Fill(std::int64_t points) { Show(1, points); }

void Empty() {
  if (Node* frame = Frame())
    if (const Ref<Image> fill = frame->Find<Image>("Bar/Fill")) fill->SetFillAmount(0);
}

namespace {

constexpr float kSlideSeconds = 0.5f;
/// Far enough left for the frame, its width and its margin, to be off the screen.
constexpr float kSlideAway = 260;

/// Where the frame rests, read the first time it slides.
struct FrameHome {
  bool known = false;
  Vec3 at{0};
};

Vec3 HomeOf(Node& frame) {
  FrameHome& home = World::Current().Service<FrameHome>();
  if (!home.known) home = {true, frame.position()};
  return home.at;
}

}  // namespace

void SlideOut() {
  Node* frame = Frame();
  if (!frame) return;
  const Vec3 home = HomeOf(*frame);
  KillTweens(*frame);
  MoveTo(*frame, home - Vec3(kSlideAway, 0, 0), kSlideSeconds).Eased(Ease::Linear);
}

void SlideIn(float delay) {
  Node* frame = Frame();
  if (!frame) return;
  const Vec3 home = HomeOf(*frame);
  KillTweens(*frame);
  MoveTo(*frame, home, kSlideSeconds).Delay(delay).Eased(Ease::Linear);
}

float Shown() {
  Node* frame = Frame();
  const Ref<Image> fill = frame ? frame->Find<Image>("Bar/Fill") : Ref<Image>();
  return fill ? fill->FillAmount() : -1;
}

}  // namespace ZUVI::BonusProgress
