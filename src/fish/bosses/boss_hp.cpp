/*
 * Turns a blood report into a whole percent and shows it as text, picture and fill; a bar that
 * lacks one of these parts still keeps the percent.
 */
#include "fish/bosses/boss_hp.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ZUVI {

void BossHP::SetBossHP(int percent) {
  percent_ = std::clamp(percent, 0, 100);
  if (const Ref<Text> text = node().Find<Text>("Text")) text->SetText(std::to_string(percent_) + " %");
  if (const Ref<Image> fill = node().Find<Image>("Fill")) {
    fill->SetPictureNamed(PictureOf(percent_));
    fill->SetFillAmount(static_cast<float>(percent_) * 0.01f);
  }
}

BossHP* BossHP::Current() {
  const Ref<Node> bar = World::Current().Find("BossHealthBar");
  return bar ? &bar->GetOrAdd<BossHP>() : nullptr;
}

void BossHP::Show(const CMD_S_InfoHitBoss& blood) {
  BossHP* bar = Current();
  if (!bar || blood.iFullBlood <= 0) return;
  bar->node().SetActive(true);
  const std::int64_t current = std::clamp<std::int64_t>(blood.iCurrentBlood, 0, blood.iFullBlood);
  // The 64-bit product comes before the division, which rounds down: 1999 of 10000 gives 19,
  // already red, and less than a hundredth shows 0.
  bar->SetBossHP(static_cast<int>(current * 100 / blood.iFullBlood));
}

}  // namespace ZUVI
