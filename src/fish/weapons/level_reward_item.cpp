/*
 * Plays one award from growth to removal as a single task, while OnUpdate turns the ray beside it.
 * InitData supplies the amount and the target and sets the scale to zero, from which the task's
 * first tween grows. The node destroys itself at the end, about six seconds after the task starts.
 */
#include "fish/weapons/level_reward_item.h"

#include "base/coin_text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI {

void LevelRewardItem::InitData(Vec2 posMoveTo, std::int64_t award) {
  posMoveTo_ = posMoveTo;
  award_ = award;
  node().SetScale(Vec3(0, 0, 1));
}

void LevelRewardItem::OnStarted() { Start(Play(), "play"); }

void LevelRewardItem::OnUpdate() {
  // A turn a frame, however long the frame.
  if (const Ref<Node> ray = node().Find("Ray"))
    ray->SetRotation(ray->rotation() * glm::angleAxis(glm::radians(-kRayTurn), Vec3(0, 0, 1)));
}

Task LevelRewardItem::Play() {
  SetText(node(), "Award", GroupDigits(award_));
  ScaleTo(node(), Vec3(1, 1, 1), kGrowSeconds).Eased(Ease::OutExpo).OwnedBy(this);
  // The wait covers the growth too: 1 second growing, then 3.5 at full size.
  co_await Seconds(kHoldSeconds);
  MoveTo(node(), Vec3(posMoveTo_, node().position().z), kFlySeconds).Eased(Ease::OutExpo).OwnedBy(this);
  ScaleTo(node(), Vec3(0.1f, 0.1f, 1), kFlySeconds).Eased(Ease::OutExpo).OwnedBy(this);
  co_await Seconds(kFlySeconds);
  ScaleTo(node(), Vec3(0, 0, 1), kVanishSeconds).OwnedBy(this);
  // Longer than the 0.4 seconds of the last tween, so the item has shrunk to nothing before it is
  // destroyed.
  co_await Seconds(kGoneAfter);
  node().Destroy();
}

ZUVI_SCRIPT(LevelRewardItem)

}  // namespace ZUVI
