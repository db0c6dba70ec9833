// What stands behind a `Tween` handle: the running tweens, and the service that advances them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/block_pool.h"
#include "engine/tween/tween.h"

namespace ZUVI {

/// The timing of a tween. A derived class says what it changes.
class RunningTween : public Object {
 public:
  ZUVI_POOLED

  RunningTween(const Object& target, float seconds) : target_(target), seconds_(seconds) {}

  /// Lets filters find the tween by `node` too.
  void CountFor(const Object& node) { node_ = node; }
  bool IsAlive() const { return !ended_ && target_ && (!owned_ || owner_); }
  bool Matches(const TweenFilter& filter) const;

 protected:
  /// Takes the starting value, and returns the distance to go.
  virtual float Begin() = 0;
  /// `t` is eased, and so may lie outside 0..1. It is exactly 1 at the end.
  virtual void Apply(float t) = 0;
  /// When the tween is killed after it began.
  virtual void Abandon() {}
  virtual void SetWayPointCall(std::function<void(int)> call) {}

 private:
  friend class Tween;
  friend class Tweens;

  void Advance(float seconds);
  void EnsureBegun();
  void Show(float fraction);
  void Complete();
  void Kill();

  Ref<const Object> target_;
  Ref<const Object> owner_;
  Ref<const Object> node_;
  float seconds_;
  float delay_ = 0;
  float time_scale_ = 1;
  /// In the current pass.
  double elapsed_ = 0;
  int pass_ = 0;
  int passes_ = 1;
  Ease ease_ = Ease::OutQuad;
  bool ping_pong_ = false;
  bool by_speed_ = false;
  bool unscaled_ = false;
  bool owned_ = false;
  bool paused_ = false;
  bool begun_ = false;
  bool completing_ = false;
  bool ended_ = false;
  Action on_update_;
  Action on_start_;
  Action on_complete_;
  std::string id_;
};

/// A service.
class Tweens : public Object {
 public:
  Tweens();

  Tween Add(std::unique_ptr<RunningTween> tween);

  /// Calls `visit` for each live tween, but not for those that it starts.
  template <class Visit>
  void ForEach(Visit visit) {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
      if (running_[i]->IsAlive()) visit(*running_[i]);
    }
  }

  float timeScale = 1;
  /// Given to each tween as it is added.
  Ease defaultEase = Ease::OutQuad;

 private:
  void Advance();

  std::vector<std::unique_ptr<RunningTween>> running_;
};

}  // namespace ZUVI
