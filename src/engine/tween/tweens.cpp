/*
 * Once per update the service advances its live tweens by game or real time, and afterwards erases
 * the dead ones. A tween first uses up its delay, then begins, and from then on turns its elapsed
 * time into an eased fraction for `Apply` until its passes run out. Callbacks run in the middle of
 * this and may kill the tween, so `IsAlive` is asked again after them. The free functions reach
 * the same list through a filter.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// Frame times are rounded, and their sum must not end a tween a frame late.
constexpr double kTimeSlack = 1e-5;

void ForMatching(const TweenFilter& which, void (*act)(Tween)) {
  Service<Tweens>().ForEach([&](RunningTween& tween) {
    if (tween.Matches(which)) act(Tween(tween));
  });
}

}  // namespace

bool RunningTween::Matches(const TweenFilter& filter) const {
  // Without an object only the id decides, and a filter with neither matches nothing.
  if (!filter.object) return !filter.id.empty() && id_ == filter.id;
  return (target_ == filter.object || owner_ == filter.object || node_ == filter.object) &&
         (filter.id.empty() || id_ == filter.id);
}

void RunningTween::Advance(float seconds) {
  seconds *= time_scale_;
  if (!begun_) {
    delay_ -= seconds;
    if (delay_ > 0) return;
    // What is left of the step after the delay goes into the first pass: a delay of 0.1 and a step
    // of 0.25 start the tween 0.15 in.
    seconds = -delay_;
    EnsureBegun();
    if (!IsAlive()) return;
  }
  elapsed_ += seconds;
  if (elapsed_ + kTimeSlack >= seconds_) {
    // A long frame may cover several passes: with 0.5 a pass and 1.2 elapsed, `passed` is 2 and
    // 0.2 stays. A tween of no length gets 0 and completes here, before the division below.
    const double passed = seconds_ > 0 ? std::floor((elapsed_ + kTimeSlack) / seconds_) : 0;
    if (passed == 0 || (passes_ != kForever && pass_ + passed >= passes_)) return Complete();
    pass_ += static_cast<int>(passed);
    elapsed_ -= passed * seconds_;
  }
  const auto fraction = static_cast<float>(elapsed_ / seconds_);
  Show(ping_pong_ && pass_ % 2 == 1 ? 1 - fraction : fraction);
}

void RunningTween::EnsureBegun() {
  if (std::exchange(begun_, true)) return;
  if (on_start_) std::exchange(on_start_, nullptr)();
  if (!IsAlive()) return;
  const float distance = Begin();
  // Until now `seconds_` held the speed: a distance of 300 at 100 a second takes 3 seconds.
  if (by_speed_) seconds_ = seconds_ > 0 ? distance / seconds_ : 0;
}

void RunningTween::Show(float fraction) {
  Apply(Evaluate(ease_, fraction));
  if (on_update_ && IsAlive()) on_update_();
}

void RunningTween::Complete() {
  if (std::exchange(completing_, true)) return;
  EnsureBegun();
  // Two ping-pong passes end back at 0, three at 1.
  if (IsAlive()) Show(ping_pong_ && passes_ % 2 == 0 ? 0 : 1);
  // Read before `ended_` is set, which makes `IsAlive` false. A tween that its last update killed
  // does not report completion.
  const bool reached = IsAlive();
  ended_ = true;
  if (reached && on_complete_) on_complete_();
}

void RunningTween::Kill() {
  ended_ = true;
  if (begun_) Abandon();
}

Tweens::Tweens() {
  // Room for the tweens of a busy scene, so that adding one seldom grows the list.
  running_.reserve(256);
  World::Current().On(Phase::Update).Connect(this, &Tweens::Advance);
}

Tween Tweens::Add(std::unique_ptr<RunningTween> tween) {
  tween->ease_ = defaultEase;
  return Tween(*running_.emplace_back(std::move(tween)));
}

void Tweens::Advance() {
  const float game = DeltaTime() * timeScale;
  const float real = TheClock().real_delta();
  ForEach([&](RunningTween& tween) {
    if (tween.paused_) return;
    try {
      tween.Advance(tween.unscaled_ ? real : game);
    } catch (...) {
      // A tween that throws ends here, so that it does not throw again each frame and the others
      // still advance.
      tween.ended_ = true;
      LogCaught("a tween", tween.target_.get());
    }
  });
  // Only here, because a callback may kill the very tween that calls it.
  std::erase_if(running_, [](const auto& tween) { return !tween->IsAlive(); });
}

void KillTweens(TweenFilter which) {
  ForMatching(which, [](Tween tween) { tween.Kill(); });
}

void CompleteTweens(TweenFilter which) {
  ForMatching(which, [](Tween tween) { tween.Complete(); });
}

void PauseTweens(TweenFilter which) {
  ForMatching(which, [](Tween tween) { tween.Pause(); });
}

void ResumeTweens(TweenFilter which) {
  ForMatching(which, [](Tween tween) { tween.Resume(); });
}

bool IsTweening(TweenFilter which) {
  bool found = false;
  Service<Tweens>().ForEach([&](const RunningTween& tween) { found = found || tween.Matches(which); });
  return found;
}

void KillTweensBelow(const Node& root) {
  KillTweens(root);
  for (const auto& child : root.children()) KillTweensBelow(*child);
}

void SetTweenTimeScale(float scale) { Service<Tweens>().timeScale = std::max(0.0f, scale); }

float TweenTimeScale() { return Service<Tweens>().timeScale; }

void SetDefaultEase(Ease ease) { Service<Tweens>().defaultEase = ease; }

Ease DefaultEase() { return Service<Tweens>().defaultEase; }

}  // namespace ZUVI
