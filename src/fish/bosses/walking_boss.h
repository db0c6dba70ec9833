// The bosses that walk the sea of the 3D view and the view from above: the centaur, the fairy and the god of wealth.
// Each enters from one side, walks to the middle, attacks, walks out toward the other side, comes back to the middle,
// attacks again and walks off, all on the client; the server only announces it and may say that it died. The walk is
// one for the three, driven by their tables; each adds its own start and its own attack.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/tasks/task.h"
#include "fish/bosses/base_boss.h"

namespace ZUVI {

class Animator;
class Node;

class WalkingBoss : public BaseBoss {
 public:
  enum class Design { Centaur, TienNu, ThanTai };
  /// The walk's points, in world units of the 3D view (the view from above counts them as `BossWalk::Place` does),
  /// its size and its times.
  struct Walk {
    Vec3 posCenter, posInLeft, posInRight, posOutLeft, posOutRight;
    /// Seen from above; 0 keeps the size the boss was made at.
    float scale = 0;
    float timeFirstMoveIn = 10, timePlaySkill = 5, timeMoveOut = 15, timeMoveToCenter = 15;
    /// Turns take `timeRotate`; the god of wealth turns at once.
    bool tweenTurns = true;
  };
  static Walk WalkOf(Design design, bool fromAbove);
  enum class Move { In, Out, Attack };
  /// The Euler angles of a move in the current view, by the side that the boss stands on as the move starts.
  static Vec3 AnglesOf(Move move, bool fromLeft);
  /// Where a walk-out goes: the inner point of the far side the first time, its outer point the second.
  static Vec3 WalkOutTarget(const Walk& walk, bool fromLeft, bool hasComeBack);
  /// Seconds from the start of the walk to the boss's removal when nobody kills it: 71, 81 and 65.
  static float StayOf(Design design);
  /// Seconds of a turn that is tweened.
  static constexpr float timeRotate = 1;
  /// The dead look's red.
  static constexpr float kDeadRed = 10;

  Design design = Design::Centaur;
  /// The side the boss stands on, or walks from next; the spawner sets it, and every walk-out flips it.
  bool moveFromLeft = false;
  bool hasComeBack = false;
  bool fromAbove() const { return fromAbove_; }
  const Walk& walk() const { return walk_; }
  /// A point of the walk in the scene's own units.
  Vec3 ScenePoint(Vec3 point) const;
  bool dead() const { return dead_; }

  void SetDead() override;

 protected:
  /// The attack, as a step of the walk: the walk waits for it and then `timePlaySkill`.
  virtual Task Attack() = 0;
  /// The boss's own start, once, after the walk has begun.
  virtual Task StartSequence() { co_return; }
  /// The boss's own part of a death, after the walk has stopped.
  virtual void OnDeath() {}
  /// The boss's own part of going away.
  virtual void OnGone() {}

  /// Turns to a move's angles, over `timeRotate` or at once.
  Task Turn(Move move);
  /// The animator of the boss's model, or null.
  Animator* Anim() const;
  void PlayState(const std::string& state);
  void SetFlag(const std::string& flag, bool on);
  /// Makes an effect from its prefab under the boss's parent at a scene point, hidden; null without the prefab.
  Node* MakeEffect(const std::string& prefab, Vec3 at, Vec3 angles = Vec3(0), bool hidden = true);
  /// The point named on the boss's model, or the boss's own node.
  Node& Point(const std::string& name) const;
  /// Stuns every ordinary fish for ten seconds.
  static void StunAllFish();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  Task PlayWalk();
  Task WalkTo(Move move, Vec3 target, float seconds);
  void Tint(bool dead);

  Walk walk_{};
  bool fromAbove_ = false;
  bool dead_ = false;
  bool gone_ = false;
  bool readColors_ = false;
  std::vector<Color> defaultColors_;
  std::vector<Ref<Node>> effects_;
};

/// Kind 102: the centaur archer, whose arrows split the sea and stun every fish.
class Centaur : public WalkingBoss {
 public:
  Centaur() { design = Design::Centaur; }

 private:
  Task StartSequence() override;
  Task Attack() override;
  Ref<Node> aura_, skill_;
};

/// Kinds 33 and 52: the fairy, who darkens the sea for her whole visit and whose dance stuns every fish.
class TienNu : public WalkingBoss {
 public:
  TienNu() { design = Design::TienNu; }
  /// Where she falls when she dies.
  Vec3 posDead() const;

 private:
  Task StartSequence() override;
  Task Attack() override;
  void OnDeath() override;
  void OnGone() override;
  Ref<Node> aura_, particle_, firstSkill_, secondSkill_;
};

/// Kind 59: the god of wealth, who keeps the small fish while he visits and rains them out as gold bars.
class ThanTai : public WalkingBoss {
 public:
  ThanTai() { design = Design::ThanTai; }
  /// The rains this boss has finished: the first has three waves, the second four.
  int rains() const { return i_; }
  /// Where bar `k` of a wave lands, from where the boss stands.
  static Vec3 BarEnd(Vec3 boss, int k, float unit);

 private:
  Task StartSequence() override;
  Task Attack() override;
  void OnDeath() override;
  void OnGone() override;
  Task Rain();
  Ref<Node> aura_, coins_, skill_;
  int i_ = 0;
};

}  // namespace ZUVI
