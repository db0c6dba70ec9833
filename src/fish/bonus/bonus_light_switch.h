// The stepping lights of a bonus board: an image that shows its pictures in turn, one step every thirty frames, from
// the first and round again.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

class BonusGameLightSwitch : public Component {
 public:
  static constexpr int kFramesAStep = 30;

  /// `frames="bonus_lights_" count="3"`: the pictures' names without their number, and how many there are.
  void Read(const Markup& markup);
  int currentSpriteIndex() const { return currentSpriteIndex_; }

 private:
  void OnStarted() override;
  void OnUpdate() override;

  std::vector<std::string> listLightSprite_;
  int currentSpriteIndex_ = 0;
  int currentFrame_ = 0;
};

}  // namespace ZUVI
