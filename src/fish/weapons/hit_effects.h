// Small effects that run by themselves from the moment they are made: a thrown tomato's or brick's splat, the aura
// that turns round a gift box.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ZUVI {

/// A thrown tomato: made on the HUD, it leaves one splat somewhere over the middle of the screen, which grows from
/// nothing to one to four times its size and goes after a while; the throw itself goes at once.
class TomatoEffect : public Component {
 public:
  static constexpr float kGrow = 0.25f, kHold = 3;

  explicit TomatoEffect(std::string splat = "TomatoSplat") : splashEffect(std::move(splat)) {}

  /// The splat's prefab.
  std::string splashEffect;

 private:
  void OnStarted() override;
};

/// A thrown brick: the same, with the brick's splat.
class BrickEffect : public TomatoEffect {
 public:
  BrickEffect() : TomatoEffect("BrickSplat") {}
};

/// The glow round a gift box, one full turn a second; without a picture of its own it does nothing.
class GiftBoxAura : public Component {
 public:
  /// Degrees a second about the screen's axis.
  float rotateSpeed = -360;

 private:
  void OnStarted() override;
  void OnUpdate() override;
};

}  // namespace ZUVI
