// The two skills that fire one large bullet across the sea: the torpedo, which bounces off the screen's edges and
// hits every fish it crosses once before it bursts, and the Cerberus probe, which gathers the fish it passes over
// and reports them once. Both live in screen pixels; only the own seat's bullets report.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

class Gun;

class SkillBullet : public Component {
 public:
  /// Pixels a second, and how near a fish's middle must be to the bullet's path to be met.
  static constexpr float kSpeed = 520;
  static constexpr float kReach = 70;
  /// The torpedo hits for its energy's time, and bursts this long after it.
  static constexpr float kTorpedoEnergy = 10;
  static constexpr float kTorpedoFuse = 5;
  static constexpr float kTorpedoBurst = 0.35f * kScreenHeight;
  /// The Cerberus probe reports at most this many fish, and goes this far past the edge before it ends.
  static constexpr int kCerberusMost = 20;
  static constexpr float kBeyond = 500;

  /// Launches the seat's torpedo or Cerberus probe from its muzzle along its aim; `mine` bullets report.
  static SkillBullet* Launch(SkillKind kind, const Gun& gun, int bulletId, int bet, bool mine);

  enum class State { Moving, JustEmptyEnergy, EmptyEnergy, Exploded };
  State state() const { return state_; }
  const std::vector<int>& met() const { return met_; }

 private:
  void OnUpdate() override;
  void OnDisabled() override;
  void UpdateTorpedo();
  void UpdateCerberus();
  /// The fish whose middles are within the bullet's reach now, and not met before.
  std::vector<int> NewlyMet(float across);
  /// Into `under_`: the fish whose middles are within the bullet's reach now.
  void FindUnder(float across);
  void Report(SkillKind kind, std::vector<int> ids, int bulletId);
  void Burst();
  void Flash(Vec2 at);
  /// A new segment of the torpedo's wake, under it, that runs on the way it runs now.
  void LayWake();

  SkillKind kind_{};
  int seatNo_ = 0;
  int bulletId_ = 0;
  int bet_ = 0;
  bool mine_ = false;
  bool sent_ = false;
  State state_ = State::Moving;
  double started_ = 0;
  Vec2 direction_{0, 1};
  std::vector<int> met_;
  /// The fish under the torpedo in this frame and in the one before: a flash marks each fish it comes onto, also one
  /// that it has hit before.
  std::vector<int> under_, underBefore_;
  /// The Cerberus probe's trail of fire, which follows it.
  Ref<Node> trail_;
};

/// A segment of the torpedo's wake: it runs straight on at the torpedo's speed and way when it was laid, and goes once
/// it is far beyond the screen. It does not bounce: the torpedo lays a new one as it does.
class TrailTorpedo : public Component {
 public:
  /// Pixels beyond an edge of the screen at which a segment goes.
  static constexpr float kBeyond = 5000;
  void Init(Vec2 direction, float speed);

 private:
  void OnUpdate() override;
  Vec2 direction_{0, 1};
  float speed_ = 0;
};

}  // namespace ZUVI
