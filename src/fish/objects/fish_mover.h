// Carries a fish along its way points, as a curve walked at an even speed over a duration.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/path.h"

namespace ZUVI {

class Sprite;

class FishMover : public Component {
 public:
  /// Starts after `delay` seconds of game time. The first way point is the start.
  void Play(std::vector<Vec3> wayPoints, float duration, float delay = 0);
  /// The same along a path made beforehand, which costs nothing to hand over.
  void Play(Path path, float duration, float delay = 0);
  /// Forgets the path of the last life.
  void Reset();
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  /// How much faster than its own pace it swims: a burning fish goes at twice its speed.
  float speed = 1;
  /// Turns the object along its way; off for the gift box.
  bool turns = true;
  /// Points the body's +z along the way, in the 3D view, in place of turning in the screen's plane.
  bool face3D = false;
  /// Seen from above, in the 2D view: the body's +z along the way and its back, +y, towards the camera.
  bool fromAbove = false;
  /// The way point from which the fish crawls to the next at a fifth of its speed; -1 for none.
  int nemoStopMovingPoint = -1;
  /// The share of the path walked, 0 to 1.
  float progress() const { return duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 0; }
  bool moving() const { return path_.has_value(); }
  /// Has a way but waits out its start delay yet: a release still pending.
  bool waiting() const { return path_.has_value() && delay_ > 0; }

  /// Turns the object to head along `heading` from `here`, the way its view shows a swimming fish.
  void Face(Vec3 here, Vec3 heading);

  /// At the end of the path.
  std::function<void()> onEnd;

 private:
  void OnUpdate() override;
  void Place(float fraction);
  float Rate() const;
  static constexpr float kNemoRate = 0.2f;

  /// The sprite on the object itself, if it has one, looked for once: it is asked for at every step.
  Ref<Sprite> sprite_;
  bool spriteSought_ = false;
  std::optional<Path> path_;
  float duration_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  bool paused_ = false;
};

}  // namespace ZUVI
