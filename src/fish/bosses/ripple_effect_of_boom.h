// The sea's ripple after a blast: on the main camera, it drops one ring of waves half a second after it is turned on,
// at the point its user gave, and takes the ripple away at once when turned off.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Ripple;

class RippleEffectOfBoom : public Component {
 public:
  static constexpr float kDropInterval = 0.5f;

  /// The main camera's, made on first use; null without a main camera.
  static RippleEffectOfBoom* OnMainCamera();

  /// Where the next drop falls, from 0 to 1 across the screen, y up.
  Vec2 startPos{0.5f};
  float waveSpeed = 1.25f;
  float refractionStrength = 0.5f;
  float reflectionStrength = 0.7f;

  bool isDropPending() const { return pending_; }
  int dropCount() const { return dropCount_; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

  Ref<Ripple> ripple_;
  float timer_ = 0;
  int dropCount_ = 0;
  bool pending_ = false;
};

}  // namespace ZUVI
