/*
 * Builds a list of numbered picture names from markup and steps an image through it, counting
 * updates.
 */
#include "fish/bonus/bonus_light_switch.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace ZUVI {

void BonusGameLightSwitch::Read(const Markup& markup) {
  const std::string prefix = markup.String("frames");
  const int count = markup.Int("count", 0);
  for (int i = 0; i < count; ++i) listLightSprite_.push_back(prefix + std::to_string(i));
}

void BonusGameLightSwitch::OnStarted() {
  currentFrame_ = 0;
  currentSpriteIndex_ = 0;
}

void BonusGameLightSwitch::OnUpdate() {
  // The first picture is set on the thirtieth update; until then the image keeps its own.
  if (listLightSprite_.empty() || ++currentFrame_ < kFramesAStep) return;
  currentFrame_ = 0;
  if (const Ref<Image> light = node().Get<Image>()) {
    // The index itself keeps growing: with three names, 4 shows entry 1.
    const std::size_t shown = static_cast<std::size_t>(currentSpriteIndex_) % listLightSprite_.size();
    light->SetPictureNamed(listLightSprite_[shown]);
  }
  ++currentSpriteIndex_;
}

ZUVI_SCRIPT(BonusGameLightSwitch)

}  // namespace ZUVI
