// The Medusa of the 3D and 2D views (kind 101). She comes in from one side and stops near it to loose five waves of
// arrows across the sea, which turn the fish on that side to stone; in the middle her eyes sweep two lasers down on
// the bottom row of cannons or up on the top one, turning the fish that way and that row of cannons to stone for
// ten seconds; then the same from the other side, and she leaves. Dying, she freezes, glides to the middle and
// blinks between her own looks and stone.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "fish/bosses/base_boss.h"

namespace ZUVI {

class Animator;
class Line;
class Markup;
class MeshView;

/// `<script class="MedusaLaser" uv-time="-2.5"/>` on a laser beam drawn by a `Line`: the beam's picture slides
/// along it, from a place drawn at random.
class MedusaLaser : public Component {
 public:
  void Read(const Markup& markup);
  float UVTime = -2.5f;
  float initialBeamOffset = 0;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  Ref<Line> lineRenderer;
};

/// `<script class="BossArrow" speed="16"/>`: an arrow that flies straight ahead (+z) while it is shown, at `speed`
/// units of its own size a second.
class BossArrow : public Component {
 public:
  void Read(const Markup& markup);
  float speed = 16;

 private:
  void OnUpdate() override;
};

class Medusa : public BaseBoss {
 public:
  /// Her stations and times for a view. `xLeft` and `xRight` are the walk's x under a tenth and nine tenths of the
  /// screen's width.
  struct Stations {
    Vec3 posIn1, posIn2, posCenter, posOutLeft, posOutRight;
    float timeMoveToPos1 = 15, timeMoveToPos2 = 15, timeMoveToCenter = 15, timeArrow = 4, timeLaser = 4,
          timeMoveOut = 15;
  };
  static Stations StationsOf(bool topView, float xLeft, float xRight);
  /// The duration of every turn, and the wait after it.
  static constexpr float timeRotate = 1;
  static constexpr int kWaves = 5;
  /// Seconds that an arrow flies before it is put away.
  static constexpr float kArrowLife = 3;

  /// Her templates, by prefab: her arrow (which flies by itself), her laser (with a `MedusaLaser`), her aura and the
  /// burst of her death.
  std::string arrowTemplate = "MedusaArrow3D", laserTemplate = "MedusaLaser", auraTemplate = "MedusaAura",
              dieEffectTemplate = "MedusaDie";

  /// True when she enters from the left; the spawner sets it, and her walk out flips it.
  bool moveFromLeft = false;
  bool atPos1 = false;
  bool isEnableLaser = false;
  /// Degrees a second of the lasers' sweep.
  float laserRotateDelta = 30;
  bool rotateLaserFromRightToLeft = false;

  void SetDead() override;

  /// What her choreography and her death play with, for tests and the room's checks.
  const std::vector<Ref<Node>>& listArrowShot() const { return arrows_; }
  Node* leftLaser() const { return leftLaser_.get(); }
  Node* rightLaser() const { return rightLaser_.get(); }
  bool dead() const { return dead_; }

  void ShotWithDelay(bool fromLeft, float delay, int waveCount);
  void Shot(bool fromLeft);
  void PlayLaserEffect(bool toBottom);
  void DisableLaserAfter(float delay);
  void DisableArrowAfter(float time, Node& arrow);
  void StopTasksOfMedusa();
  void StartBlinkTexture();

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnUpdate() override;
  void OnDisabled() override;

  Task StartUp();
  Task PlayMedusaAnim();
  Task MoveIn1();
  Task MoveIn2();
  Task MoveToCenter();
  Task Attack();
  Task Skill();
  Task MoveOut();
  Task DelayShot(bool fromLeft, float delay, int waveCount);
  /// Her turn: in the 3D view to look along a world direction, in the 2D view to fixed angles.
  void Look(Vec3 direction, Vec3 topAngles, float seconds);
  Node* Arrow();
  void Play(const std::string& state);
  void CleanUp();

  Stations stations_;
  bool topView_ = false;
  bool dead_ = false;
  bool startedUp_ = false;
  Ref<Node> bowTransform, leftEyeTransform, rightEyeTransform, auraPosition;
  Ref<Animator> anim;
  Ref<Node> aura_, leftLaser_, rightLaser_;
  std::vector<Ref<Node>> arrows_;
  std::vector<Ref<MeshView>> mainRen;
  /// Her own look, which her figure's parts wear when they are not stone.
  Picture normalTexture;
};

}  // namespace ZUVI
