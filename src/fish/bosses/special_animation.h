// A fish that now and then stops on its path to eat: from its ninety-first tick each tick starts a short "Eat" with
// a chance of five in a hundred, after which it swims on. Fish whose animator has no "Eat" state are left alone.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class Animator;
class BaseObject;
class FishMover;
class SpawnManager;
class Markup;

/// `<script class="SpecialAnimation" rate="10"/>`: ticks `rate` times a second while the fish is on screen.
class SpecialAnimation : public Component {
 public:
  static constexpr int kQuietTicks = 90;
  static constexpr int kEatChancePercent = 5;

  void Read(const Markup& markup);

  /// One tick.
  void UpdateTime();
  /// Stopped for a meal, as against ignoring ticks after a death.
  bool isEating() const;
  int frame() const { return frame_; }

  float animDuration = 0.5f;
  /// Ticks a second; 0 leaves the ticking to the caller.
  float rate = 0;
  bool pauseUpdate = false;

 private:
  void OnStarted() override;
  void OnEnabled() override;
  void ReturnToSwimAfter(float time);

  Ref<Animator> anim_;
  int frame_ = 0;
  Ref<FishMover> fishMover_;
  Ref<BaseObject> unitLive_;
  /// Asked each tick whether a tide is on.
  Ref<SpawnManager> spawner_;
};

}  // namespace ZUVI
