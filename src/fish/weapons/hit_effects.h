// Small effects that run by themselves from the moment they are made: a thrown tomato's or brick's splat, the aura
// that turns round a gift box, the shafts of light that come one by one, a flame that flares again and again.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI {

class Markup;
class ParticleEmitter;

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

/// Shafts of light through the water: all hidden at first, then shown one by one, in order, two to four whole seconds
/// apart; a shown ray stays. Its rays are its children, or the nodes named in `listRay`.
class EffectGodRay : public Component {
 public:
  void Read(const Markup& markup);
  std::vector<Ref<Node>> listRay;

 private:
  void OnStarted() override;
  std::vector<std::string> names_;
};

/// Plays the first particle system below it again every `delayTime` seconds; without one it does nothing.
class DelayShowFlame : public Component {
 public:
  void Read(const Markup& markup);
  float delayTime = 4;
  float elapsedTime = 0;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  Ref<ParticleEmitter> particle;
};

}  // namespace ZUVI
