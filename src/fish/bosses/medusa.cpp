/*
 * Runs the boss's visit as timed tasks. StartUp finds her parts, puts her beyond her side and
 * starts PlayMedusaAnim, which awaits the turns, walks, volleys and gazes one after another. The
 * walks to the side stations set atPos1, and the attack and the gaze read it to choose their
 * direction, so the order of the steps matters. Meanwhile OnUpdate keeps the aura and the beams on
 * her body and sweeps the beams. Death stops the tasks and hands over to a glide, a blink and the
 * removal of her node, and CleanUp destroys the nodes that she spawned beside herself.
 */
#include "fish/bosses/medusa.h"

#include "base/random.h"
#include "engine/anim/animator.h"
#include "engine/content/markup.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/line.h"
#include "engine/render/mesh_view.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_room_effects.h"
#include "fish/bosses/boss_walk.h"
#include "fish/bosses/effect_spawn.h"

namespace ZUVI {
namespace {

constexpr char kChoreography[] = "Cor_PlayMedusaAnim";
constexpr char kVolley[] = "DelayShot";
constexpr char kLasersOff[] = "DisableLaser";
/// The skin of stone that her death blinks with.
constexpr char kRock[] = "fish/Effect_Pic3DViewRock";
/// How long a turn takes that the 3D view makes at once.
constexpr float kAtOnce = 0.001f;

const Vec3 kLookRight(1, 0, 0), kLookLeft(-1, 0, 0), kAhead(0, 0, 1), kBack(0, 0, -1);
/// The 2D view's turns: facing right and facing left, rolled towards the camera (which looks along +z) so that her
/// back shows, and facing the viewer.
const Vec3 kFaceRight(0, 90, -45), kFaceLeft(0, -90, 45), kFaceViewer(0, 0, 0);

}  // namespace

void MedusaLaser::Read(const Markup& markup) { UVTime = markup.Float("uv-time", UVTime); }

void MedusaLaser::OnCreated() {
  lineRenderer = node().GetBelow<Line>();
  // A random start keeps two beams made together from showing the same part of the picture in
  // step.
  initialBeamOffset = Rng().Real(0.0f, 5.0f);
}

void MedusaLaser::OnUpdate() {
  // The offset comes from the game clock and is not summed up, so a beam that was hidden resumes
  // without catching up. With UVTime -2.5 and a start of 3, two seconds of game time give -5 + 3 =
  // -2.
  if (lineRenderer) lineRenderer->offset.x = static_cast<float>(GameTime()) * UVTime + initialBeamOffset;
}

ZUVI_SCRIPT(MedusaLaser)

void BossArrow::Read(const Markup& markup) { speed = markup.Float("speed", speed); }

void BossArrow::OnUpdate() {
  Node& arrow = node();
  // The pace scales with the arrow's depth scale, so smaller figures get slower arrows: at speed
  // 16 and scale 0.5 it covers 8 units a second.
  arrow.SetPosition(arrow.position() +
                    arrow.rotation() * kForward * (speed * arrow.scale().z * static_cast<float>(DeltaTime())));
}

ZUVI_SCRIPT(BossArrow)

Medusa::Stations Medusa::StationsOf(bool topView, float xLeft, float xRight) {
  const float y = topView ? -2 : 0.5f, z = topView ? 0 : 2;
  // The side stations follow the screen's width, but the way out is fixed at 8 units to either
  // side. The times are not named here and so keep their defaults from the struct.
  return {.posIn1 = {xLeft, y, z},
          .posIn2 = {xRight, y, z},
          .posCenter = {0, y, z},
          .posOutLeft = {-8, y, z},
          .posOutRight = {8, y, z}};
}

void Medusa::OnEnabled() {
  EnableInRoom();
  // Her visit starts once she stands in the room, registered and told her side; enabled again later, it starts anew.
  if (startedUp_) {
    Stop(kChoreography);
    Start(PlayMedusaAnim(), kChoreography);
  }
}

void Medusa::OnStarted() { Start(StartUp(), "StartUp"); }

Task Medusa::StartUp() {
  startedUp_ = true;
  topView_ = BossWalk::IsTopView();
  const Ref<Node> look = node().Find("Look");
  bowTransform = node().FindNamed("Bow");
  leftEyeTransform = node().FindNamed("LeftEye");
  rightEyeTransform = node().FindNamed("RightEye");
  auraPosition = node().FindNamed("Aura");
  anim = look ? look->Get<Animator>() : nullptr;
  if (look) ForEachMeshView(*look, [this](MeshView& view) { mainRen.emplace_back(&view); });
  // The skin of the first part stands for the whole figure: the blink gives this one picture back
  // to the parts in mainRen.
  if (!mainRen.empty()) normalTexture = mainRen.front()->look.skin;
  const bool hasArrow = Service<Resources>().Find<Prefab>(arrowTemplate) != nullptr;
  if (!bowTransform || !hasArrow) {
    // Without her bow she does nothing more.
    SetEnabled(false);
    OnDisabled();
  } else {
    if (topView_) node().SetScale(BossWalk::FigureScale());
    arrows_.clear();
    isEnableLaser = false;
    laserRotateDelta = 30;
    // She enters where the spawner would have put her, beyond her side.
    node().SetPosition(BossWalk::Place(Vec3(moveFromLeft ? -8 : 8, topView_ ? -2 : 0.5f, topView_ ? 0 : 2)));
    Stop(kChoreography);
    // This runs as a task of its own, so the waits below go on beside her walk. The beams are made
    // about 2 s after the start, long before the first gaze at about 38 s.
    Start(PlayMedusaAnim(), kChoreography);
  }
  co_await Seconds(1);
  if (auraPosition) {
    aura_ = SpawnEffect(auraTemplate, node().parent());
    if (aura_) {
      aura_->SetPosition(auraPosition->WorldPosition());
      aura_->SetScale(BossWalk::FigureScale());
      if (topView_) {
        // This replaces the even scale set just above: halved, the aura measures 1.4 by 0.7 by 0.7
        // figure scales.
        aura_->SetScale(Vec3(2.8f, 1.4f, 1.4f) * BossWalk::FigureScale() * 0.5f);
        aura_->SetEuler(Vec3(30, 0, 0));
        if (const Ref<Node> ring = aura_->Find("aura")) ring->SetActive(false);
      }
    }
  }
  co_await Seconds(1);
  for (Ref<Node>* laser : {&leftLaser_, &rightLaser_}) {
    Node* made = SpawnEffect(laserTemplate, node().parent());
    if (!made) continue;
    made->SetPosition(Vec3(0));
    made->SetScale(BossWalk::FigureScale());
    // They stay hidden until PlayLaserEffect places and shows them. If one could not be made, its
    // reference stays null and the gaze goes without beams.
    made->SetActive(false);
    *laser = made;
  }
}

// With the default times one half takes 1 + 15 + 1 + 4 + 1 + 15 + 1 = 38 s up to the gaze's pause,
// plus 4 s for that pause. Two halves and the 16 s way out make a visit of about 100 s.
Task Medusa::PlayMedusaAnim() {
  const float width = kScreenWidth;
  stations_ =
      StationsOf(BossWalk::IsTopView(), BossWalk::XUnderScreen(width / 10), BossWalk::XUnderScreen(width * 9 / 10));
  if (!IsAliveInRoom()) co_return;
  const Stations& s = stations_;
  // Two halves: in to a side station (the near one first), a volley, to the middle, the gaze.
  for (int half = 0; half < 2; ++half) {
    // The second half takes whichever station the first did not: from the left that is posIn1,
    // then posIn2; from the right, the reverse.
    const bool toPos1 = half == 0 ? moveFromLeft : !atPos1;
    // The Move tasks return as soon as the walk has begun, not when it ends. The waits after them
    // must therefore last as long as the walk, or the next step would start on the way.
    co_await (toPos1 ? MoveIn1() : MoveIn2());
    co_await Seconds(half == 0 ? s.timeMoveToPos1 : s.timeMoveToCenter);
    co_await Attack();
    co_await Seconds(s.timeArrow);
    co_await MoveToCenter();
    co_await Seconds(s.timeMoveToCenter);
    co_await Skill();
    co_await Seconds(s.timeLaser);
  }
  co_await MoveOut();
  co_await Seconds(s.timeMoveOut);
  EndVisit();
}

void Medusa::Look(Vec3 direction, Vec3 topAngles, float seconds) {
  if (topView_) {
    BossWalk::TurnTo(node(), topAngles, seconds);
  } else {
    BossWalk::LookAlong(node(), direction, seconds);
  }
}

Task Medusa::MoveIn1() {
  // She faces the way she crosses the sea, which depends on the side she entered from and not on
  // the station. The quick turn of the 3D view is still followed by the full wait, so both views
  // keep the same timetable.
  Look(moveFromLeft ? kLookRight : kLookLeft, moveFromLeft ? kFaceRight : kFaceLeft, topView_ ? timeRotate : kAtOnce);
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), stations_.posIn1, stations_.timeMoveToPos1);
  // Set as the walk starts, and kept through the volley and the gaze that follow, which read it as
  // the last side station.
  atPos1 = true;
}

Task Medusa::MoveIn2() {
  if (topView_) {
    BossWalk::TurnTo(node(), moveFromLeft ? kFaceRight : kFaceLeft, moveFromLeft ? timeRotate : 0);
  } else {
    // The angles are left empty because Look reads them just in the 2D view, which the branch
    // above has handled.
    Look(moveFromLeft ? kLookRight : kLookLeft, {}, timeRotate);
  }
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), stations_.posIn2, stations_.timeMoveToPos2);
  atPos1 = false;
}

Task Medusa::MoveToCenter() {
  Look(kAhead, atPos1 ? kFaceRight : kFaceLeft, timeRotate);
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), stations_.posCenter, stations_.timeMoveToCenter);
}

Task Medusa::Attack() {
  Look(atPos1 ? kLookRight : kLookLeft, atPos1 ? kFaceRight : kFaceLeft, topView_ || atPos1 ? timeRotate : kAtOnce);
  co_await Seconds(timeRotate);
  Play("Attack");
  // The volley runs beside the choreography. Its waves leave 1.1, 1.2, 1.3, 1.4 and 1.5 s after
  // the animation starts, well inside the 4 s that the caller waits.
  ShotWithDelay(atPos1, 1.1f, kWaves);
}

Task Medusa::Skill() {
  // The same in both views: her face turned to the players below, or away towards the top.
  if (atPos1) {
    BossWalk::LookAlong(node(), kBack, timeRotate);
  } else {
    BossWalk::TurnTo(node(), kFaceViewer, timeRotate);
  }
  co_await Seconds(timeRotate);
  Play("Skill");
  PlayLaserEffect(atPos1);
}

Task Medusa::MoveOut() {
  Look(moveFromLeft ? kLookRight : kLookLeft, moveFromLeft ? kFaceRight : kFaceLeft,
       topView_ || moveFromLeft ? timeRotate : kAtOnce);
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), moveFromLeft ? stations_.posOutRight : stations_.posOutLeft, stations_.timeMoveOut);
  // Flipped after the target has been chosen. Having left to the right, she next enters from the
  // right, where she now stands.
  moveFromLeft = !moveFromLeft;
}

void Medusa::ShotWithDelay(bool fromLeft, float delay, int waveCount) {
  Start(DelayShot(fromLeft, delay, waveCount), kVolley);
}

Task Medusa::DelayShot(bool fromLeft, float delay, int waveCount) {
  co_await Seconds(delay);
  for (int wave = 0; wave < waveCount; ++wave) {
    Shot(fromLeft);
    co_await Seconds(0.1);
  }
  // The bow may have gone during the waits, so it is tested again before its place is read.
  if (!bowTransform) co_return;
  if (BossRoomEffects* room = BossRoomEffects::Instance())
    room->PlayFishTurnStonedEffectWhenShot(BossWalk::ScreenOf(bowTransform->WorldPosition()), fromLeft, false);
}

Node* Medusa::Arrow() {
  // Put-away arrows are used again before new ones are made. A volley fires 5 waves of 3 within
  // half a second while an arrow flies for 3 s, so the first one fills the pool with 15 and the
  // next finds them free.
  for (const Ref<Node>& arrow : arrows_) {
    if (arrow && !arrow->active()) {
      arrow->SetActive(true);
      return arrow.get();
    }
  }
  Node* made = SpawnEffect(arrowTemplate, node().parent());
  if (made) arrows_.emplace_back(made);
  return made;
}

void Medusa::Shot(bool fromLeft) {
  if (!bowTransform) return;
  const float a = fromLeft ? 90.0f : -90.0f;
  // In 3D the three arrows fan out in height: the one pitched by -15 degrees starts 0.25 higher
  // and the one by 15 starts 0.25 lower. In 2D they fan out sideways from one point, at 90, 75 and
  // 105 degrees when shot from the left.
  const Vec3 turns3D[3] = {{0, a, 0}, {-15, a, 0}, {15, a, 0}};
  const Vec3 turns2D[3] = {
      {0, fromLeft ? 90.0f : -90.0f, 0}, {0, fromLeft ? 75.0f : -105.0f, 0}, {0, fromLeft ? 105.0f : -75.0f, 0}};
  const float raise[3] = {0, 0.25f, -0.25f};
  for (int i = 0; i < 3; ++i) {
    Node* arrow = Arrow();
    if (!arrow) return;
    arrow->SetRotation(kNoRotation);
    arrow->SetScale(BossWalk::FigureScale());
    Vec3 at = bowTransform->WorldPosition();
    if (!topView_) at.y += raise[i];
    arrow->SetPosition(at);
    arrow->SetEuler(topView_ ? turns2D[i] : turns3D[i]);
    // An arrow returns to the pool through this very call, so no older call is left over that
    // could hide it in the middle of a later flight.
    DisableArrowAfter(kArrowLife, *arrow);
  }
}

void Medusa::PlayLaserEffect(bool toBottom) {
  if (!leftLaser_ || !rightLaser_ || !leftEyeTransform || !rightEyeTransform) return;
  leftLaser_->SetPosition(leftEyeTransform->WorldPosition());
  rightLaser_->SetPosition(rightEyeTransform->WorldPosition());
  if (topView_) {
    // Seen from above the beams lie in the plane of the screen: they start well to one side of straight down (or
    // up) and sweep across the row of cannons.
    const Vec3 way(0, toBottom ? -1.0f : 1.0f, 0), camera(0, 0, -1);
    // The sweep adds 90 degrees a second for 1.75 s, which is 157.5 degrees. This beam thus runs
    // from -85 to 72.5 degrees about the middle direction, and the other from -80 to 77.5.
    leftLaser_->SetRotation(AngleAxis(-85, kForward) * LookRotation(way, camera));
    rightLaser_->SetRotation(AngleAxis(-80, kForward) * LookRotation(way, camera));
    laserRotateDelta = 90;
  } else {
    leftLaser_->SetEuler(toBottom ? Vec3(160, -20, 0) : Vec3(0, -90, 0));
    rightLaser_->SetEuler(toBottom ? Vec3(160, -25, 0) : Vec3(0, -100, 0));
    // Over the 1.5 s of the 3D gaze this makes a sweep of 45 degrees towards the bottom or 180
    // towards the top.
    laserRotateDelta = toBottom ? 30 : 120;
  }
  rotateLaserFromRightToLeft = toBottom;
  leftLaser_->SetActive(true);
  rightLaser_->SetActive(true);
  isEnableLaser = true;
  DisableLaserAfter(topView_ ? 1.75f : 1.5f);
  if (BossRoomEffects* room = BossRoomEffects::Instance()) {
    room->PlayFishTurnStonedEffectWhenLaser(BossWalk::ScreenOf(leftEyeTransform->WorldPosition()), toBottom);
    room->SetPlayerToStone(toBottom, true);
  }
}

void Medusa::DisableLaserAfter(float delay) {
  // Drops a switch-off still pending from an earlier gaze, which would otherwise cut the new one
  // short.
  Stop(kLasersOff);
  After(
      delay,
      [this] {
        isEnableLaser = false;
        if (leftLaser_) leftLaser_->SetActive(false);
        if (rightLaser_) rightLaser_->SetActive(false);
      },
      kLasersOff);
}

void Medusa::DisableArrowAfter(float time, Node& arrow) {
  // The call holds a reference and tests it, because CleanUp may destroy the arrow before the time
  // is up.
  const Ref<Node> shot = &arrow;
  After(time, [shot] {
    if (shot) shot->SetActive(false);
  });
}

void Medusa::StopTasksOfMedusa() { Stop(kChoreography); }

void Medusa::OnUpdate() {
  if (!topView_) BossWalk::DropTilt(node());
  if (aura_ && auraPosition) aura_->SetPosition(auraPosition->WorldPosition());
  if (!isEnableLaser || !leftLaser_ || !rightLaser_ || !leftEyeTransform || !rightEyeTransform) return;
  // The beams are not children of her figure, so their places are copied from the eyes as she
  // moves.
  leftLaser_->SetPosition(leftEyeTransform->WorldPosition());
  rightLaser_->SetPosition(rightEyeTransform->WorldPosition());
  const float step = laserRotateDelta * static_cast<float>(DeltaTime());
  for (Node* laser : {leftLaser_.get(), rightLaser_.get()}) {
    // About the laser's own down or right axis.
    if (topView_) {
      // About the camera's axis, across the screen.
      laser->SetRotation(AngleAxis(step, kForward) * laser->rotation());
      continue;
    }
    const Vec3 turn = rotateLaserFromRightToLeft ? Vec3(0, -step, 0) : Vec3(-step, 0, 0);
    // Multiplying from the right turns the beam about its own axes; the 2D branch multiplies from
    // the left to turn about the world's.
    laser->SetRotation(laser->rotation() * FromEuler(turn));
  }
}

void Medusa::Play(const std::string& state) {
  if (anim && anim->HasState(state)) anim->Play(state);
}

void Medusa::SetDead() {
  // A second call must not restart the glide and the blink.
  if (dead_) return;
  dead_ = true;
  StopAllTasks();
  // This also drops the pending switch-off of the beams, which is why they are put out by hand
  // below.
  CancelAllCalls();
  // The walk must end before the glide starts, or both would move the same node.
  BossWalk::StopWalking(node());
  if (anim) {
    anim->SetSpeed(0);
    anim->SetEnabled(false);
  }
  MoveTo(node(), BossWalk::Place(topView_ ? Vec3(0) : Vec3(0, 0.5f, 1)), 1).Eased(Ease::Linear).OnComplete([this] {
    StartBlinkTexture();
  });
  isEnableLaser = false;
  if (leftLaser_) leftLaser_->SetActive(false);
  if (rightLaser_) rightLaser_->SetActive(false);
}

void Medusa::StartBlinkTexture() {
  if (Node* effect = SpawnEffect(dieEffectTemplate, node().parent())) {
    effect->SetPosition(node().WorldPosition());
    effect->SetScale(BossWalk::FigureScale());
    effect->DestroyAfter(3);
  }
  // Without the stone picture she does not blink, but she is still removed after the same time.
  const auto rock = Service<Resources>().Find<Picture>(kRock);
  if (rock) {
    const Picture stone = *rock;
    Blink(
        [this, stone](bool dead) {
          for (const Ref<MeshView>& view : mainRen) {
            if (view) view->look.skin = dead ? stone : normalTexture;
          }
        },
        false);
  }
  // The blink's last change comes about 4.4 s on; then she goes.
  node().DestroyAfter(5);
}

void Medusa::OnDisabled() {
  // Tasks stop first, so that none of them spawns an arrow or a beam after CleanUp has run.
  StopAllTasks();
  DisableInRoom();
  CleanUp();
}

void Medusa::CleanUp() {
  // What she made lies free in the sea: it goes with her.
  if (aura_) aura_->Destroy();
  if (leftLaser_) leftLaser_->Destroy();
  if (rightLaser_) rightLaser_->Destroy();
  for (const Ref<Node>& arrow : arrows_) {
    if (arrow) arrow->Destroy();
  }
  arrows_.clear();
  isEnableLaser = false;
}

}  // namespace ZUVI
