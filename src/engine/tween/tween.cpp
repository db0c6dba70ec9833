/*
 * Passes calls on a light handle to the tween behind it. The methods look the tween up through
 * `Live` and do nothing once it has ended; those that set something return a copy of the handle,
 * so a chain can go on either way.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tweens.h"

namespace ZUVI {

Tween::Tween(RunningTween& running) : running_(running) {}

RunningTween* Tween::Live() const {
  // The cast holds because the constructor accepts nothing but a `RunningTween`.
  auto* const tween = static_cast<RunningTween*>(running_.get());
  return tween && tween->IsAlive() ? tween : nullptr;
}

Tween Tween::Eased(Ease ease) const {
  if (RunningTween* tween = Live()) tween->ease_ = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (RunningTween* tween = Live()) tween->delay_ = seconds;
  return *this;
}

Tween Tween::Loop(int passes) const {
  // Other negative numbers also mean forever: -5 is stored as `kForever`.
  if (RunningTween* tween = Live()) tween->passes_ = passes < 0 ? kForever : passes;
  return *this;
}

Tween Tween::PingPong(int passes) const {
  if (RunningTween* tween = Live()) tween->ping_pong_ = true;
  // `Loop` stores the count, so calling `Loop` afterwards changes the passes but keeps the turning
  // back.
  return Loop(passes);
}

Tween Tween::BySpeed() const {
  if (RunningTween* tween = Live()) tween->by_speed_ = true;
  return *this;
}

Tween Tween::Unscaled() const {
  if (RunningTween* tween = Live()) tween->unscaled_ = true;
  return *this;
}

Tween Tween::Id(std::string_view id) const {
  if (RunningTween* tween = Live()) tween->id_ = id;
  return *this;
}

Tween Tween::OwnedBy(const Object* owner) const {
  if (RunningTween* tween = Live()) {
    tween->owner_ = owner;
    // Records that an owner was named, which an empty `owner_` alone could not tell.
    tween->owned_ = true;
  }
  return *this;
}

Tween Tween::OnStart(Action call) const {
  if (RunningTween* tween = Live()) tween->on_start_ = std::move(call);
  return *this;
}

Tween Tween::OnUpdate(Action call) const {
  if (RunningTween* tween = Live()) tween->on_update_ = std::move(call);
  return *this;
}

Tween Tween::OnComplete(Action call) const {
  if (RunningTween* tween = Live()) tween->on_complete_ = std::move(call);
  return *this;
}

Tween Tween::OnWayPoint(std::function<void(int)> call) const {
  if (RunningTween* tween = Live()) tween->SetWayPointCall(std::move(call));
  return *this;
}

Tween Tween::SetTimeScale(float scale) const {
  // A negative scale becomes 0, so time never runs backwards.
  if (RunningTween* tween = Live()) tween->time_scale_ = std::max(0.0f, scale);
  return *this;
}

Tween Tween::Pause() const {
  if (RunningTween* tween = Live()) tween->paused_ = true;
  return *this;
}

Tween Tween::Resume() const {
  if (RunningTween* tween = Live()) tween->paused_ = false;
  return *this;
}

float Tween::time_scale() const { return Live() ? Live()->time_scale_ : 1; }

void Tween::Kill() const {
  if (RunningTween* tween = Live()) tween->Kill();
}

void Tween::Complete() const {
  RunningTween* const tween = Live();
  if (!tween) return;
  try {
    tween->Complete();
  } catch (...) {
    // An exception ends the tween and is logged here instead of reaching the caller of `Complete`.
    tween->ended_ = true;
    LogCaught("a tween", tween->target_.get());
  }
}

bool Tween::IsDone() const { return !Live(); }

bool Tween::IsPlaying() const { return Live() && !Live()->paused_; }

float Tween::progress() const {
  const RunningTween* const tween = Live();
  if (!tween) return 1;
  // A tween without a duration reports 0 while it lives, which avoids dividing by zero.
  return tween->seconds_ > 0 ? Clamp01(static_cast<float>(tween->elapsed_ / tween->seconds_)) : 0;
}

}  // namespace ZUVI
