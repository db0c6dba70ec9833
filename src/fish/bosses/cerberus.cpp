/*
 * Runs a boss's visit as one named coroutine, with two helper components for its showers of
 * fireballs. Starting up gathers the figure's parts, makes most effects hidden and launches the
 * choreography, which walks in, attacks, leaves and crosses back; enabling it again later only
 * launches the choreography anew. Fireballs and paw dust are pooled: an inactive node is a free
 * one. Dying stops the coroutines and blinks, whereas disabling clears or hides the effects and
 * tells the spawner.
 */
#include "fish/bosses/cerberus.h"

#include "base/random.h"
#include "engine/anim/animator.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/render/mesh_view.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_room_effects.h"
#include "fish/bosses/boss_spawner.h"
#include "fish/bosses/boss_walk.h"
#include "fish/bosses/camera_shake.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/table_background.h"

namespace ZUVI {
namespace {

// The name shared by the places that start the visit and those that stop it; each start stops a
// running one first, so that two never move the node together.
constexpr char kChoreography[] = "Cor_PlayCerberusAnim";
constexpr float kBurnSeconds = 10, kStunSeconds = 10;
/// The dead look's red.
constexpr float kDeadRed = 10;

}  // namespace

void CerberusFireMeteor::Read(const Markup& markup) { fireball = markup.String("fireball", "CerberusFireball"); }

void CerberusFireMeteor::OnStarted() {
  if (playOnStart) PlayMeteor();
}

void CerberusFireMeteor::Prepare() {
  std::erase_if(listFireball, [](const Ref<Node>& each) { return !each; });
  listFireball.reserve(kMostFireballs);
  // MakeFireball appends to the list itself, which is what ends this loop. When nothing can be
  // made the list does not grow, hence the return.
  while (listFireball.size() < kMostFireballs) {
    Node* ball = MakeFireball();
    if (!ball) return;
    if (const Ref<CerberusFireball> flight = ball->Get<CerberusFireball>()) flight->Warm();
    ball->SetActive(false);
  }
}

void CerberusFireMeteor::PlayMeteor(float delay) {
  if (delay > 0) {
    waiting_ = delay;
    return;
  }
  waiting_ = -1;
  BeginShower();
}

void CerberusFireMeteor::OnUpdate() {
  const double seconds = DeltaTime();
  // The wait is counted down inside the condition, so a shower already falling still gets its turn
  // in the else branch while the next one waits. Once the wait is over, the new count replaces
  // what was left of the old shower.
  if (waiting_ >= 0 && (waiting_ -= seconds) <= 0) {
    waiting_ = -1;
    BeginShower();
  } else if (left_ > 0 && (next_ -= seconds) <= 0) {
    DropFireball();
  }
}

void CerberusFireMeteor::BeginShower() {
  // The count includes the fireball dropped at once. Beyond kMostFireballs, the number prepared, a
  // shower may have to make nodes while it falls.
  left_ = Rng().Int(6, 10);
  DropFireball();
}

void CerberusFireMeteor::DropFireball() {
  Random& random = Rng();
  Node* ball = FreeFireball();
  if (!ball) {
    left_ = 0;
    return;
  }
  const float scale = node().scale().x;
  ball->SetScale(scale);
  // The fireballs are siblings of the meteor, so its local position serves them directly. Place
  // and size are set while the ball is still hidden. At scale 2 the shift reaches up to 14 to
  // either side.
  ball->SetPosition(node().position() + Vec3(random.Real(-kWidth, kWidth) * scale, 0, 0));
  ball->SetActive(true);
  --left_;
  next_ = random.Real(0.0f, 0.3f);
}

Node* CerberusFireMeteor::FreeFireball() {
  for (const Ref<Node>& ball : listFireball) {
    if (ball && !ball->active() && !ball->IsDoomed()) return ball.get();
  }
  // More fall at once than were prepared: the new one joins the others for later showers.
  Node* made = MakeFireball();
  if (made) made->SetActive(false);
  return made;
}

Node* CerberusFireMeteor::MakeFireball() {
  Node* ball = SpawnEffect(fireball, node().parent());
  if (!ball) return nullptr;
  // FreeFireball calls this only after its walk over the list has ended; erasing within the walk
  // would invalidate its iterators.
  std::erase_if(listFireball, [](const Ref<Node>& each) { return !each; });
  listFireball.emplace_back(ball);
  return ball;
}

void CerberusFireMeteor::OnDestroyed() {
  for (const Ref<Node>& ball : listFireball) {
    if (ball) ball->Destroy();
  }
}

ZUVI_SCRIPT(CerberusFireMeteor)

void CerberusFireball::Read(const Markup& markup) {
  lifeTime = markup.Float("life", lifeTime);
  speed = markup.Float("speed", speed);
}

void CerberusFireball::OnCreated() {
  firstEffect = node().Find("Flight");
  explodeEffect = node().Find("Explode");
}

void CerberusFireball::Warm() {
  if (!explodeEffect) return;
  explodeEffect->SetActive(true);
  explodeEffect->SetActive(false);
}

void CerberusFireball::OnEnabled() {
  Random& random = Rng();
  // Not a unit vector, as it carries the pace: at speed 1 and scale 1, a life of 1.2 s takes the
  // fireball 9.6 units down.
  direction = Vec3(random.Real(-2.0f, 0.0f), -8, random.Real(-2.0f, 2.0f));
  elapsedTime = 0;
  exploded_ = false;
  if (explodeEffect) explodeEffect->SetActive(false);
  if (firstEffect) firstEffect->SetActive(true);
}

void CerberusFireball::OnUpdate() {
  elapsedTime += DeltaTime();
  if (exploded_) {
    // Hiding the node hands it back to the shower's pool, with the default life about 2.7 s after
    // it was switched on.
    if (elapsedTime >= lifeTime + kBurstSeconds) node().SetActive(false);
    return;
  }
  if (elapsedTime < lifeTime) {
    node().SetPosition(node().position() + direction * (DeltaTime() * speed * node().scale().x));
    return;
  }
  exploded_ = true;
  // The burst's 1.5 s count from the frame in which the life is reached.
  elapsedTime = lifeTime;
  if (explodeEffect) explodeEffect->SetActive(true);
  if (firstEffect) firstEffect->SetActive(false);
}

ZUVI_SCRIPT(CerberusFireball)

Cerberus::Stations Cerberus::StationsOf(bool topView) {
  if (topView)
    return {.posCenter = {0, 0, 0},
            .posOutLeft = {-10, 0, 0},
            .posInLeft = {-10, 0, 0},
            .posOutRight = {10, 0, 0},
            .posInRight = {10, 0, 0}};
  // Here the out and in stations differ, so the figure walks off at the back and comes in again at
  // the front. Seen from above they are the same spot. The times keep their defaults in both
  // views.
  return {.posCenter = {0, 0, BossWalk::kFront},
          .posOutLeft = {-BossWalk::kOutOfSight, 0, BossWalk::kFar},
          .posInLeft = {-10, 0, BossWalk::kFront},
          .posOutRight = {BossWalk::kOutOfSight, 0, BossWalk::kFar},
          .posInRight = {10, 0, BossWalk::kFront}};
}

Vec3 Cerberus::AnglesOf(Turn turn, bool topView, bool fromLeft) {
  // The right side mirrors the left: Cross gives 90 from the left and -90 from the right.
  const float s = fromLeft ? 1.0f : -1.0f;
  // Seen from above it walks rolled towards the camera, which looks along +z, so that its back shows.
  if (topView) return {0, 90 * s, -60 * s};
  switch (turn) {
    case Turn::WalkIn: return {0, 135 * s, 0};
    case Turn::SpinEnd:
    case Turn::WalkOut: return {0, 45 * s, 0};
    case Turn::Cross: return {0, 90 * s, 0};
  }
  return {};
}

void Cerberus::OnEnabled() {
  // Its visit starts once it stands in the room, registered and told its side; enabled again later, it starts anew.
  if (startedUp_) {
    Stop(kChoreography);
    Start(PlayCerberusAnim(), kChoreography);
  }
  EnableInRoom();
}

void Cerberus::OnStarted() { Start(StartUp(), "StartUp"); }

Task Cerberus::StartUp() {
  startedUp_ = true;
  topView_ = BossWalk::IsTopView();
  stations_ = StationsOf(topView_);
  if (topView_) node().SetScale(0.7f * BossWalk::FigureScale());
  const Ref<Node> look = node().Find("Look");
  anim = look ? look->Get<Animator>() : nullptr;
  if (look)
    ForEachMeshView(*look, [this](MeshView& view) {
      // Both lists grow in step, so that one index finds a mesh and its own colour when it blinks.
      meshRend.emplace_back(&view);
      defaultColor.push_back(view.color());
    });
  foot1 = node().FindNamed("Foot1");
  foot2 = node().FindNamed("Foot2");
  foot3 = node().FindNamed("Foot3");
  foot4 = node().FindNamed("Foot4");
  auraPosition = node().FindNamed("Aura");
  if (const Ref<Node> fires = node().Find("Fires")) {
    for (const Ref<Node>& fire : fires->ChildList()) fires_.push_back(fire);
  }
  if (anim) anim->OnEvent(this, "slam", [this](int value) { OnCerberusSlam(value); });
  PrepareEffects();
  if (TableBackground* background = TableBackground::Instance()) background->MakeBackgroundDarker();
  Stop(kChoreography);
  Start(PlayCerberusAnim(), kChoreography);
  co_await NextFrame();
  // The choreography is still in its opening half-second turn, so the figure stands at its outer
  // station before the first walk begins.
  node().SetPosition(BossWalk::Place(moveFromLeft ? stations_.posOutLeft : stations_.posOutRight));
  co_await Seconds(1);
  if (auraPosition) {
    // Made about a second in, well before the attack at 7.5 s wants it. Dying sooner stops this
    // task, and no aura appears.
    aura_ = SpawnEffect(auraTemplate, &node());
    if (aura_) {
      aura_->SetPosition(auraPosition->position());
      aura_->SetActive(false);
    }
  }
}

void Cerberus::TurnTo(Turn turn) { BossWalk::TurnTo(node(), AnglesOf(turn, topView_, moveFromLeft), timeRotate); }

void Cerberus::SetFlag(const char* flag, bool on) {
  if (anim) anim->SetFlag(flag, on);
}

void Cerberus::ShowFires(bool on) {
  for (const Ref<Node>& fire : fires_) {
    if (fire) fire->SetActive(on);
  }
}

// With the default times a visit lasts about 53.9 s: 7.5 s to reach the middle, 12.4 s of attack,
// 8.5 s to turn, walk off and wait, and 25.5 s to turn and cross.
Task Cerberus::PlayCerberusAnim() {
  if (!IsAliveInRoom()) co_return;
  const Stations& s = stations_;
  ShowFires(false);
  SetFlag("isRunning", true);
  TurnTo(Turn::WalkIn);
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), s.posCenter, s.timeMoveToCenter);
  MeteorShower(s.timeMoveToCenter * 0.5f);
  co_await Seconds(s.timeMoveToCenter);
  co_await Attack();
  TurnTo(Turn::WalkOut);
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), moveFromLeft ? s.posOutRight : s.posOutLeft, s.timeMoveToCenter);
  // Flipped before the next placing and turn, as both read the side afresh. Entering from the
  // left, it leaves on the right, reappears at posInRight and crosses to posInLeft, where the
  // second flip makes its side left again.
  moveFromLeft = !moveFromLeft;
  co_await Seconds(s.timeMoveToCenter + 1);
  SetFlag("isRunning", false);
  SetFlag("isPlayingSkill", false);
  node().SetPosition(BossWalk::Place(moveFromLeft ? s.posInLeft : s.posInRight));
  TurnTo(Turn::Cross);
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), moveFromLeft ? s.posInRight : s.posInLeft, s.timeMoveOut);
  moveFromLeft = !moveFromLeft;
  MeteorShower(s.timeMoveOut * 0.5f);
  if (TableBackground* background = TableBackground::Instance()) background->MakeBackgroundBrighter(s.timeMoveOut - 3);
  co_await Seconds(s.timeMoveOut);
  EndVisit();
}

Task Cerberus::MoveCerberusToCenter() {
  TurnTo(Turn::WalkIn);
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), stations_.posCenter, stations_.timeMoveToCenter);
}

Task Cerberus::Attack() {
  const Stations& s = stations_;
  // Its steps, in seconds from the start of the attack. They follow one another here, so that none of them needs a
  // timer of its own while it howls.
  const float spinStart = s.timeDelayBeforeFire;
  // With the defaults the steps fall at 2.2, 6.4, 11.2 and 12.4 s. They must keep this order,
  // since each later wait is the difference between two neighbours.
  const float burn = spinStart + s.timeDelayBeforeFire + 2;
  const float spinEnd = s.timePlaySkill + s.timeDelayBeforeFire;
  const float walkOut = spinStart + s.timePlaySkill + s.timeDelayBeforeFire - 1;
  SetFlag("isPlayingSkill", true);
  SetFlag("isRunning", false);
  if (aura_) {
    aura_->SetActive(true);
    if (auraPosition) aura_->SetPosition(auraPosition->position());
  }
  co_await Seconds(spinStart);
  // The spin runs to its end, whatever comes.
  BossWalk::Spin(node(), kSpin, s.timePlaySkill - s.timeDelayBeforeFire, topView_ ? Space::Local : Space::World);
  ShowFires(true);
  if (!sparkle_) {
    sparkle_ = SpawnEffect(sparkleTemplate, &node());
    if (sparkle_) sparkle_->SetPosition(Vec3(0, 1, 0));
  } else {
    sparkle_->SetActive(true);
  }
  co_await Seconds(burn - spinStart);
  if (BossRoomEffects* room = BossRoomEffects::Instance()) {
    room->SetAllFishBurn();
    room->handleRemoveBurnAllFish(kBurnSeconds);
  }
  co_await Seconds(spinEnd - burn);
  EndOfSpin();
  co_await Seconds(walkOut - spinEnd);
}

void Cerberus::EndOfSpin() {
  // SpinEnd and WalkOut share their angles, so with the default times the figure turns to its way
  // out 1.2 s before the choreography sends it off.
  TurnTo(Turn::SpinEnd);
  ShowFires(false);
  if (anim) anim->SetSpeed(1);
  SetFlag("isPlayingSkill", false);
  SetFlag("isRunning", true);
  if (aura_) aura_->SetActive(false);
}

void Cerberus::PrepareEffects() {
  meteor_ = SpawnEffect(meteorTemplate, node().parent());
  if (meteor_) {
    meteor_->SetPosition(BossWalk::Place(topView_ ? Vec3(0, 3, 0) : Vec3(0, 6, 5)));
    meteor_->SetScale(BossWalk::FigureScale());
    if (const Ref<CerberusFireMeteor> shower = meteor_->Get<CerberusFireMeteor>()) {
      // Has to be off before the shower's OnStarted reads it, or fireballs would fall as soon as
      // the boss enters.
      shower->playOnStart = false;
      shower->Prepare();
    }
  }
  sparkle_ = SpawnEffect(sparkleTemplate, &node());
  if (sparkle_) {
    sparkle_->SetPosition(Vec3(0, 1, 0));
    sparkle_->SetActive(false);
  }
  slams_.reserve(kSlamsAtOnce);
  for (int i = 0; i < kSlamsAtOnce; ++i) {
    if (Node* slam = MakeSlam()) slam->SetActive(false);
  }
  CameraShake::OfMainCamera();
}

void Cerberus::MeteorShower(float delay) {
  if (!meteor_) return;
  if (const Ref<CerberusFireMeteor> shower = meteor_->Get<CerberusFireMeteor>()) shower->PlayMeteor(delay);
}

void Cerberus::OnCerberusSlam(int i) {
  const Ref<Node>* feet[2] = {nullptr, nullptr};
  switch (i) {
    case 1: feet[0] = &foot1, feet[1] = &foot2; break;
    case 2: feet[0] = &foot3, feet[1] = &foot4; break;
    case 3: return;
    case 4: feet[0] = &foot2, feet[1] = &foot4; break;
    case 5:
      feet[0] = &foot2, feet[1] = &foot4;
      BossRoomEffects::ShakeEffect(0.5f);
      break;
    default: break;
  }
  // Both entries are gone through even when empty: a case without feet, or a foot that was not
  // found, puts its dust just below the world's origin.
  for (const Ref<Node>* foot : feet) {
    const Vec3 paw = foot && *foot ? (*foot)->WorldPosition() : Vec3(0);
    const Vec3 at = paw - Vec3(0, 0.3f * BossWalk::FigureScale(), 0);
    if (Node* slam = Slam()) slam->SetPosition(at);
  }
}

Node* Cerberus::Slam() {
  for (const Ref<Node>& slam : slams_) {
    if (slam && !slam->active()) {
      slam->SetActive(true);
      return slam.get();
    }
  }
  // A new dust effect joins the pool still switched on, so a strike that finds all of them busy
  // adds a node that later strikes can reuse.
  return MakeSlam();
}

Node* Cerberus::MakeSlam() {
  Node* made = SpawnEffect(slamTemplate, node().parent());
  if (!made) return nullptr;
  made->SetScale(BossWalk::FigureScale());
  slams_.emplace_back(made);
  return made;
}

void Cerberus::DelayStun(float delay) {
  After(delay, [] {
    // The fish are listed when the delay is over, so those that came in meanwhile are stunned too.
    for (BaseObject* fish : FishManager::Instance().Living()) fish->Stun(kStunSeconds);
  });
}

void Cerberus::DelayIncreaseAnimSpeed(float delay) {
  After(delay, [this] {
    if (anim) anim->SetSpeed(2);
  });
}

void Cerberus::SetDead() {
  if (dead_) return;
  dead_ = true;
  // Both tasks end before the walk is stopped below, because a running choreography would go on to
  // start the next walk.
  Stop(kChoreography);
  Stop("StartUp");
  if (meteor_) {
    if (const Ref<CerberusFireMeteor> shower = meteor_->Get<CerberusFireMeteor>()) shower->CancelWaiting();
  }
  for (const Ref<Node>& fire : fires_) {
    if (fire) fire->Destroy();
  }
  // Emptied, so that ShowFires(true) in OnDisabled has nothing left to switch on.
  fires_.clear();
  if (aura_) aura_->Destroy();
  SetFlag("isRunning", false);
  SetFlag("isPlayingSkill", false);
  if (anim && anim->HasState("Die")) anim->Play("Die");
  BossWalk::StopWalking(node());
  StartBlinkTexture();
  if (TableBackground* background = TableBackground::Instance()) background->MakeBackgroundBrighter(0);
}

void Cerberus::StartBlinkTexture() {
  if (meshRend.empty()) return;
  Blink(
      [this](bool deadLook) {
        for (std::size_t i = 0; i < meshRend.size(); ++i) {
          if (!meshRend[i]) continue;
          // Each change starts from the mesh's own colour, so the dead look replaces red alone and
          // the other half of the blink restores the mesh exactly.
          Color colour = defaultColor[i];
          if (deadLook) colour.r = kDeadRed;
          meshRend[i]->SetColor(colour);
        }
      },
      true);
  // The blink's last change comes about 4.4 s on; then it goes.
  node().DestroyAfter(5);
}

void Cerberus::OnDisabled() {
  Stop(kChoreography);
  ShowLightShadow(true);
  // The aura is only hidden, because StartUp makes it once and later visits show it again. The
  // sparks can be destroyed, because Attack makes new ones when it finds none.
  if (aura_) aura_->SetActive(false);
  if (sparkle_) sparkle_->Destroy();
  // Its fireballs go with it.
  if (meteor_) meteor_->Destroy();
  ShowFires(true);
  for (const Ref<Node>& slam : slams_) {
    if (slam) slam->Destroy();
  }
  slams_.clear();
  BossSpawner::BossGone(*this);
}

}  // namespace ZUVI
