// The room's self-running coin bursts: the lucky-spin wheel's explosion of pooled screen coins, and a coin that bounces
// on the spot, then flies along a curve to a cannon, shrinking, and goes.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ZUVI {

class Node;

/// One screen coin of the explosion: shown, it drifts away in a random direction for a while and hides.
class CoinEffectLuckySpin : public Component {
 public:
  static constexpr float kDrift = 3;

  /// Shows the coin and lets it drift.
  void PlayCoinUIEffect();

  bool playEffect = false;
  bool lockUpdate = true;
  float speed = 1.5f;
  /// Units per second before `speed`; a new one on start and whenever the coin is shown.
  Vec3 randomDirection{0};
  /// Restored when a drift ends; the coin's own scale when it was made.
  Vec3 originalScale{0};

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnUpdate() override;
  void PickDirection();
};

/// The scene's pool of screen coins, made once and reused by every explosion.
class InstantiateCoinUI : public Component {
 public:
  static constexpr int kPoolSize = 150;
  static constexpr int kStreams = 5;
  /// Seconds between two coins of one stream.
  static constexpr float kStep = 0.05f;

  /// The scene's pool; when there is none, a new one over the room's effects.
  static InstantiateCoinUI& Instance();

  /// Every pooled coin shown in turn, five at a time, each drifting away.
  void CoinExplossion();
  /// Every pooled coin back at the middle, at its size, and hidden.
  void DisableAllCoin();

  /// The picture of one coin; `coinParent` is the node itself unless the scene sets another.
  std::string coinUITemplate = "LuckySpinCoin";
  Ref<Node> coinParent;
  std::map<int, Ref<Node>> dicCoin;

 private:
  static inline Ref<InstantiateCoinUI> _instance;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  Node& Parent();
  Node& MakeCoin();
  Node& CoinAt(int key);
};

/// A coin that bounces where it is made, then flies along a curve to `gunPos` while it shrinks, and destroys itself.
/// It moves in units of `unit` pixels: gravity, bounce and the curve's bends are sized for that unit.
class CoinEffect : public Component {
 public:
  static constexpr float kBounceTime = 1.5f;

  /// Bounces again from where the coin is now, for a coin that is used again: at the cannon it switches itself and
  /// its node off in place of going.
  void Replay();

  /// The curve's four control points from the coin at `from` to the cannon at `to`.
  static std::array<Vec3, 4> ControlPoints(Vec3 from, Vec3 to);

  Vec3 velocity{0};
  float groundPos = 0;
  float sleepThreshold = 1e-7f;
  float bounceCooef = 0.6f;
  float gravity = -18;
  float coinMoveSpeed = 15;
  Vec3 gunPos{0};
  std::vector<Vec3> waypointArray;
  float percentsPerSecond = 0.8f;
  float currentPathPercent = 0;
  bool bouncing = true;
  bool outTime = false;
  /// Pixels of one unit.
  float unit = 1;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void Begin();
  void Bounce(float dt);
  void Fly(float dt);

  bool started_ = false;
  bool reused_ = false;
  Tween shrink_;
};

/// The point at `t` (0 to 1) of a smooth curve through `points`, each span taking an equal share of `t`.
Vec3 PointOnCurve(const std::vector<Vec3>& points, float t);

}  // namespace ZUVI
