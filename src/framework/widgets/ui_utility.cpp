/*
 * Shows an amount at one point and flies it, shrinking, to another. The static entry finds or
 * makes one holder node under the popup container, and Play reuses an inactive child of it or
 * loads the prefab for a new one. Fly starts either kind and deactivates it at the end, which is
 * what frees it for a later call.
 */
#include "framework/widgets/ui_utility.h"

#include "engine/content/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"
#include "framework/scene_panels.h"

namespace ZUVI {
namespace {

constexpr char kName[] = "UIUtility";
constexpr float kHoldSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kLandingScale = 0.2f;

}  // namespace

void UIUtility::PlaySuperMoneyTextEffect(std::int64_t money, Vec2 start, Vec2 end, float scale) {
  const Ref<Node> panel = GetParentContainerForPopup();
  if (money < 1 || !panel) return;
  Node& holder = panel->Find(kName) ? panel->At(kName) : panel->AddChild(kName);
  holder.MoveToFront();
  holder.GetOrAdd<UIUtility>().Play(money, start, end, scale);
}

void UIUtility::Play(std::int64_t money, Vec2 start, Vec2 end, float scale) {
  for (const auto& effect : node().children()) {
    if (!effect->active()) return Fly(*effect, money, start, end, scale);
  }
  Loader::Instance().Load<Prefab>(KeyLoader::LOADER_SuperMoneyTextPrefab, this, [=, this](const auto& prefab) {
    if (prefab) Fly(prefab->Instantiate(node()), money, start, end, scale);
  });
}

void UIUtility::Fly(Node& effect, std::int64_t money, Vec2 start, Vec2 end, float scale) {
  effect.SetActive(true);
  effect.GetBelow<Text>()->SetText(std::to_string(money));
  effect.SetWorldPosition(start);
  effect.SetScale(scale);
  // The end point is turned into the holder's local space, as the effect is its child. Both tweens
  // wait 0.5 s and then run for 1 s, so the cleanup below is set for 1.5 s.
  MoveTo(effect, Vec2(node().ToLocal(Vec3(end, 0))), kFlightSeconds).Delay(kHoldSeconds).Eased(Ease::Linear);
  ScaleTo(effect, kLandingScale, kFlightSeconds).Delay(kHoldSeconds).Eased(Ease::Linear);
  After(kHoldSeconds + kFlightSeconds, [&effect] {
    KillTweens(effect);
    effect.SetActive(false);
  });
}

}  // namespace ZUVI
