// The level-up award of the rooms that show it as a medallion: the award's coins under a turning ray in the middle of
// the screen, which then fly to the own cannon.
#pragma once

#include <cstdint>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class LevelRewardItem : public Component {
 public:
  /// Degrees that the ray turns each frame, clockwise on the screen.
  static constexpr float kRayTurn = 3;
  static constexpr float kGrowSeconds = 1, kHoldSeconds = 4.5f, kFlySeconds = 1, kVanishSeconds = 0.4f,
                         kGoneAfter = 0.5f;

  /// `posMoveTo` is where it flies, in the coordinates of its parent; `award` the coins it shows.
  void InitData(Vec2 posMoveTo, std::int64_t award);

 private:
  void OnStarted() override;
  void OnUpdate() override;
  Task Play();

  Vec2 posMoveTo_{0};
  std::int64_t award_ = 0;
};

}  // namespace ZUVI
