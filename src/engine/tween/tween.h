// Tweens: `MoveTo(node, target, 0.5f).Eased(Ease::OutBack).Delay(1).OnComplete(...)`. See docs/engine/motion.md.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/guard.h"
#include "base/math.h"
#include "base/object.h"
#include "engine/tween/ease.h"

namespace ZUVI {

class Node;
class Visual;
class RunningTween;

inline constexpr int kForever = -1;

/// A handle to a tween, which runs whether or not the handle is kept. A task can `co_await` it. Once the tween has
/// ended, as for an empty handle, every call does nothing.
///
/// A tween takes its starting value when its delay is over, runs on inactive nodes too, and ends silently with its
/// target or its owner.
class Tween {
 public:
  Tween() = default;
  explicit Tween(RunningTween& running);

  /// `DefaultEase()` as it stood when the tween was made, unless told; paths, punches and shakes are `Linear`.
  Tween Eased(Ease ease) const;
  Tween Delay(float seconds) const;
  /// Plays `passes` times in all, each from the start.
  Tween Loop(int passes = kForever) const;
  /// Plays `passes` times in all, every second one backwards.
  Tween PingPong(int passes = kForever) const;
  /// The number given for seconds is units (or degrees) a second instead.
  Tween BySpeed() const;
  /// Runs on real time, whatever the clock's and the tweens' time scales.
  Tween Unscaled() const;
  /// For `KillTweens` and its kin.
  Tween Id(std::string_view id) const;
  /// Also ends with `owner`. Say it whenever a callback uses an object that may go before the target does.
  Tween OwnedBy(const Object* owner) const;

  /// When the delay is over.
  Tween OnStart(Action call) const;
  /// After each frame's change.
  Tween OnUpdate(Action call) const;
  /// Not when it is killed.
  Tween OnComplete(Action call) const;
  /// For `FollowPath`: once for each point reached, in order, from 0 for the start.
  Tween OnWayPoint(std::function<void(int index)> call) const;

  Tween SetTimeScale(float scale) const;
  float time_scale() const;

  Tween Pause() const;
  Tween Resume() const;
  /// Leaves the target as it is.
  void Kill() const;
  /// Jumps to the end, and calls `OnComplete`.
  void Complete() const;

  /// Completed or killed.
  bool IsDone() const;
  /// Neither done nor paused.
  bool IsPlaying() const;
  /// The part of the current pass that has gone by; 1 when done.
  float progress() const;

 private:
  RunningTween* Live() const;

  Ref<Object> running_;
};

enum class Space { Local, World };

Tween MoveTo(Node& node, Vec3 position, float seconds, Space space = Space::Local);
/// Leaves z alone.
Tween MoveTo(Node& node, Vec2 position, float seconds, Space space = Space::Local);
Tween MoveXTo(Node& node, float x, float seconds, Space space = Space::Local);
Tween MoveYTo(Node& node, float y, float seconds, Space space = Space::Local);
Tween MoveBy(Node& node, Vec3 offset, float seconds, Space space = Space::Local);
Tween MoveBy(Node& node, Vec2 offset, float seconds, Space space = Space::Local);

/// To these Euler angles, by the shortest way.
Tween RotateTo(Node& node, Vec3 angles, float seconds, Space space = Space::Local);
/// To this angle in the plane of the screen, by the shortest way.
Tween RotateTo(Node& node, float angle, float seconds);
/// From the node's `angle()`, which is in 0..360, to `angle` as it stands: -1110 is three turns and more, clockwise.
Tween SpinTo(Node& node, float angle, float seconds);
/// Adds any number of turns, about the node's own axes or the world's.
Tween RotateBy(Node& node, Vec3 angles, float seconds, Space space = Space::Local);
Tween RotateBy(Node& node, float angle, float seconds);
/// Turns the node's +z towards a world point.
Tween TurnTowards(Node& node, Vec3 point, float seconds);

Tween ScaleTo(Node& node, Vec3 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);

/// The opacity of the node and all below it.
Tween FadeTo(Node& node, float opacity, float seconds);
/// The alpha of one image, text or sprite. Its node counts as the target, as for `TintTo`.
Tween FadeTo(Visual& visual, float alpha, float seconds);
Tween TintTo(Visual& visual, Color color, float seconds);

/// Hands `set` the value each frame, the exact `to` at last. `target` is whatever `set` uses.
Tween TweenValue(const Object* target, double from, double to, float seconds, std::function<void(double)> set);

// These swing out and back `swings` times, ever less, and leave the node as it was, also when they are killed.

Tween PunchPosition(Node& node, Vec3 offset, float seconds, int swings = 3);
Tween PunchAngle(Node& node, float angle, float seconds, int swings = 3);
/// `amount` is added to the scale at the first peak.
Tween PunchScale(Node& node, float amount, float seconds, int swings = 2);
/// Trembles by up to `strength` along each axis.
Tween Shake(Node& node, Vec3 strength, float seconds);

/// Which of the node's axes points along a path. `Right`, `Left` and `Up` turn it in the plane of the screen only.
enum class Facing { Unchanged, Forward, Right, Left, Up };

struct PathOptions {
  Space space = Space::Local;
  Facing facing = Facing::Unchanged;
  /// The part of the path ahead that the node faces.
  float lookAhead = 0.001f;
  /// Straight lines instead of a Catmull-Rom curve.
  bool straight = false;
};

/// Moves from the first of `points` through the others, at an even speed.
Tween FollowPath(Node& node, std::vector<Vec3> points, float seconds, PathOptions options = {});

/// Picks tweens by their target or owner (a node, a visual, a component), by id, or by both: `{node, "walk"}`.
struct TweenFilter {
  TweenFilter(const Object& object, std::string_view id = {}) : object(&object), id(id) {}
  TweenFilter(const Object* object, std::string_view id = {}) : object(object), id(id) {}
  TweenFilter(std::string_view id) : id(id) {}
  TweenFilter(const char* id) : id(id) {}

  const Object* object = nullptr;
  std::string_view id;
};

void KillTweens(TweenFilter which);
void CompleteTweens(TweenFilter which);
void PauseTweens(TweenFilter which);
void ResumeTweens(TweenFilter which);
/// True for delayed and paused tweens too.
bool IsTweening(TweenFilter which);
/// Those of `root` and of every node below it.
void KillTweensBelow(const Node& root);

/// The curve of the tweens made from now on that name none; those already made keep theirs. `OutQuad` until set.
void SetDefaultEase(Ease ease);
Ease DefaultEase();

/// Speeds up all tweens, on top of the clock's time scale.
void SetTweenTimeScale(float scale);
float TweenTimeScale();

}  // namespace ZUVI
