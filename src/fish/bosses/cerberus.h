// The Cerberus of the 3D and 2D views (kind 105). The room darkens as it walks in to the middle under a shower of
// meteors; it spins there in a ring of fire and sets every ordinary fish burning for ten seconds, walks off the far
// side, comes back and crosses the front of the sea under a second shower while the room brightens, and leaves. Its
// paws raise dust where they strike. Dying, it falls and blinks red.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "fish/bosses/base_boss.h"

namespace ZUVI {

class Animator;
class Markup;
class MeshView;

/// `<script class="CerberusFireMeteor" fireball="CerberusFireball"/>`: a shower of six to nine fireballs that fall
/// from across its width, one when it starts and one for each `PlayMeteor`. Its fireballs are made once and fall
/// again in later showers; they go when it goes.
class CerberusFireMeteor : public Component {
 public:
  void Read(const Markup& markup);
  /// Makes fireballs, hidden, until there are enough for a shower, so that showers make nothing.
  void Prepare();
  /// A shower `delay` seconds on; a shower that waits already is put off to then.
  void PlayMeteor(float delay = 0);
  /// Forgets a shower that has not begun; the fireballs of one that has go on falling.
  void CancelWaiting() { waiting_ = -1; }
  bool IsWaiting() const { return waiting_ >= 0; }
  std::string fireball;
  /// Whether it plays a shower when it starts.
  bool playOnStart = true;
  /// Every fireball it has made, falling or hidden.
  std::vector<Ref<Node>> listFireball;
  /// How far to either side of the meteor a fireball may start, in units of its size.
  static constexpr float kWidth = 7;
  /// The most fireballs of a shower.
  static constexpr int kMostFireballs = 9;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void OnDestroyed() override;
  void BeginShower();
  void DropFireball();
  /// A hidden fireball, or a new one.
  Node* FreeFireball();
  Node* MakeFireball();

  /// Seconds until a shower begins; below 0 when none waits.
  double waiting_ = -1;
  /// The fireballs still to fall in this shower, and the seconds until the next.
  int left_ = 0;
  double next_ = 0;
};

/// `<script class="CerberusFireball" life="1.2" speed="1"/>` with children "Flight" and "Explode": switched on, it
/// falls until its life is over, then bursts and is hidden 1.5 s later, ready to fall again.
class CerberusFireball : public Component {
 public:
  void Read(const Markup& markup);
  /// Has the burst's effects start once, hidden, so that its first burst makes nothing.
  void Warm();
  bool exploded() const { return exploded_; }
  float lifeTime = 1.2f;
  float speed = 1;
  float elapsedTime = 0;
  Vec3 direction{0};
  /// Seconds that the burst shows.
  static constexpr float kBurstSeconds = 1.5f;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnUpdate() override;
  Ref<Node> firstEffect, explodeEffect;
  bool exploded_ = false;
};

class Cerberus : public BaseBoss {
 public:
  /// Its stations and times for a view.
  struct Stations {
    Vec3 posCenter, posOutLeft, posInLeft, posOutRight, posInRight;
    float timeMoveToCenter = 7, timeMoveOut = 25, timePlaySkill = 9, timeDelayBeforeFire = 2.2f;
  };
  static Stations StationsOf(bool topView);
  /// The duration of every turn.
  static constexpr float timeRotate = 0.5f;
  /// Degrees of its spin.
  static constexpr float kSpin = 600;
  enum class Turn { WalkIn, SpinEnd, WalkOut, Cross };
  /// The angles of a turn for a view, by the side that it walks from as the turn starts.
  static Vec3 AnglesOf(Turn turn, bool topView, bool fromLeft);

  /// Its templates, by prefab: its aura, the dust of a paw, the sparks of its spin and its meteor shower.
  std::string auraTemplate = "CerberusAura", slamTemplate = "CerberusSlam", sparkleTemplate = "CerberusSparkle",
              meteorTemplate = "CerberusMeteor";

  /// True when it enters from the left; the spawner sets it, and each walk flips it.
  bool moveFromLeft = false;

  void SetDead() override;
  /// A paw strikes the ground (the animations' "slam" events): 1 the front paws, 2 the back ones, 4 the right ones,
  /// 5 the right ones with a shake of the screen, 3 nothing, anything else the world's origin.
  void OnCerberusSlam(int i);
  void DelayStun(float delay);
  void DelayIncreaseAnimSpeed(float delay);
  Task MoveCerberusToCenter();
  void StartBlinkTexture();

  bool dead() const { return dead_; }
  const std::vector<Ref<Node>>& listSlamEffect() const { return slams_; }
  const std::vector<Ref<Node>>& listFire() const { return fires_; }
  Node* meteor() const { return meteor_.get(); }
  Node* sparkle() const { return sparkle_.get(); }
  /// Dust effects made as it comes in: two paws strike each 0.45 s of its trot, and the dust lasts 0.6 s.
  static constexpr int kSlamsAtOnce = 4;

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

  Task StartUp();
  Task PlayCerberusAnim();
  Task Attack();
  void EndOfSpin();
  /// Makes its effects, hidden, as it comes in: its showers, the sparks of its spin and the dust of its paws then
  /// make nothing.
  void PrepareEffects();
  void MeteorShower(float delay);
  void ShowFires(bool on);
  void TurnTo(Turn turn);
  void SetFlag(const char* flag, bool on);
  /// A settled dust effect switched on, or a new one.
  Node* Slam();
  Node* MakeSlam();

  Stations stations_;
  bool topView_ = false;
  bool dead_ = false;
  bool startedUp_ = false;
  Ref<Animator> anim;
  std::vector<Ref<MeshView>> meshRend;
  std::vector<Color> defaultColor;
  Ref<Node> foot1, foot2, foot3, foot4;
  Ref<Node> aura_, auraPosition, sparkle_, meteor_;
  std::vector<Ref<Node>> fires_, slams_;
};

}  // namespace ZUVI
