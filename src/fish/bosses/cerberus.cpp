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
#include "fish/bosses/effect_spawn.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/table_background.h"

namespace ZUVI {
namespace {

constexpr char kChoreography[] = "Cor_PlayCerberusAnim";
constexpr float kBurnSeconds = 10, kStunSeconds = 10;
/// The dead look's red.
constexpr float kDeadRed = 10;

}  // namespace

void CerberusFireMeteor::Read(const Markup& markup) { fireball = markup.String("fireball", "CerberusFireball"); }

void CerberusFireMeteor::OnStarted() { PlayMeteor(); }

void CerberusFireMeteor::PlayMeteor() { Start(Shower()); }

Task CerberusFireMeteor::Shower() {
  Random& random = Rng();
  const int count = random.Int(6, 10);
  for (int i = 0; i < count; ++i) {
    Node* ball = SpawnEffect(fireball, node().parent());
    if (!ball) co_return;
    const float scale = node().scale().x;
    ball->SetScale(scale);
    ball->SetPosition(node().position() + Vec3(random.Real(-kWidth, kWidth) * scale, 0, 0));
    std::erase_if(listFireball, [](const Ref<Node>& each) { return !each; });
    listFireball.emplace_back(ball);
    co_await Seconds(random.Real(0.0f, 0.3f));
  }
}

ZUVI_SCRIPT(CerberusFireMeteor)

void CerberusFireball::Read(const Markup& markup) {
  lifeTime = markup.Float("life", lifeTime);
  speed = markup.Float("speed", speed);
}

void CerberusFireball::OnStarted() {
  Random& random = Rng();
  direction = Vec3(random.Real(-2.0f, 0.0f), -8, random.Real(-2.0f, 2.0f));
  elapsedTime = 0;
  firstEffect = node().Find("Flight");
  explodeEffect = node().Find("Explode");
  if (explodeEffect) explodeEffect->SetActive(false);
  if (firstEffect) firstEffect->SetActive(true);
}

void CerberusFireball::OnUpdate() {
  if (exploded_) return;
  elapsedTime += DeltaTime();
  if (elapsedTime < lifeTime) {
    node().SetPosition(node().position() + direction * (DeltaTime() * speed * node().scale().x));
    return;
  }
  exploded_ = true;
  if (explodeEffect) explodeEffect->SetActive(true);
  if (firstEffect) firstEffect->SetActive(false);
  node().DestroyAfter(1.5);
}

ZUVI_SCRIPT(CerberusFireball)

Cerberus::Stations Cerberus::StationsOf(bool topView) {
  if (topView)
    return {.posCenter = {0, 0, 0},
            .posOutLeft = {-10, 0, 0},
            .posInLeft = {-10, 0, 0},
            .posOutRight = {10, 0, 0},
            .posInRight = {10, 0, 0}};
  return {.posCenter = {0, 0, BossWalk::kFront},
          .posOutLeft = {-BossWalk::kOutOfSight, 0, BossWalk::kFar},
          .posInLeft = {-10, 0, BossWalk::kFront},
          .posOutRight = {BossWalk::kOutOfSight, 0, BossWalk::kFar},
          .posInRight = {10, 0, BossWalk::kFront}};
}

Vec3 Cerberus::AnglesOf(Turn turn, bool topView, bool fromLeft) {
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
  if (TableBackground* background = TableBackground::Instance()) background->MakeBackgroundDarker();
  Stop(kChoreography);
  Start(PlayCerberusAnim(), kChoreography);
  co_await NextFrame();
  node().SetPosition(BossWalk::Place(moveFromLeft ? stations_.posOutLeft : stations_.posOutRight));
  co_await Seconds(1);
  if (auraPosition) {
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
  After(
      s.timeDelayBeforeFire + 2,
      [] {
        if (BossRoomEffects* room = BossRoomEffects::Instance()) {
          room->SetAllFishBurn();
          room->handleRemoveBurnAllFish(kBurnSeconds);
        }
      },
      "burn");
  co_await Seconds(s.timePlaySkill + s.timeDelayBeforeFire - 1);
  TurnTo(Turn::WalkOut);
  co_await Seconds(timeRotate);
  BossWalk::WalkTo(node(), moveFromLeft ? s.posOutRight : s.posOutLeft, s.timeMoveToCenter);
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
  SetFlag("isPlayingSkill", true);
  SetFlag("isRunning", false);
  if (aura_) {
    aura_->SetActive(true);
    if (auraPosition) aura_->SetPosition(auraPosition->position());
  }
  After(s.timePlaySkill + s.timeDelayBeforeFire, [this] { EndOfSpin(); }, "spin");
  co_await Seconds(s.timeDelayBeforeFire);
  // The spin runs to its end, whatever comes.
  BossWalk::Spin(node(), kSpin, s.timePlaySkill - s.timeDelayBeforeFire, topView_ ? Space::Local : Space::World);
  ShowFires(true);
  if (!sparkle_) {
    sparkle_ = SpawnEffect(sparkleTemplate, &node());
    if (sparkle_) sparkle_->SetPosition(Vec3(0, 1, 0));
  } else {
    sparkle_->SetActive(true);
  }
}

void Cerberus::EndOfSpin() {
  TurnTo(Turn::SpinEnd);
  ShowFires(false);
  if (anim) anim->SetSpeed(1);
  SetFlag("isPlayingSkill", false);
  SetFlag("isRunning", true);
  if (aura_) aura_->SetActive(false);
}

void Cerberus::MeteorShower(float delay) {
  After(
      delay,
      [this] {
        if (!meteor_) {
          meteor_ = SpawnEffect(meteorTemplate, node().parent());
          if (meteor_) {
            meteor_->SetPosition(BossWalk::Place(topView_ ? Vec3(0, 3, 0) : Vec3(0, 6, 5)));
            meteor_->SetScale(BossWalk::FigureScale());
          }
        } else if (const Ref<CerberusFireMeteor> shower = meteor_->Get<CerberusFireMeteor>()) {
          shower->PlayMeteor();
        }
      },
      "meteor");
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
  Node* made = SpawnEffect(slamTemplate, node().parent());
  if (!made) return nullptr;
  made->SetScale(BossWalk::FigureScale());
  slams_.emplace_back(made);
  return made;
}

void Cerberus::DelayStun(float delay) {
  After(delay, [] {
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
  Stop(kChoreography);
  Stop("StartUp");
  Stop("spin");
  Stop("burn");
  Stop("meteor");
  for (const Ref<Node>& fire : fires_) {
    if (fire) fire->Destroy();
  }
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
  if (aura_) aura_->SetActive(false);
  if (sparkle_) sparkle_->Destroy();
  if (meteor_) {
    if (const Ref<CerberusFireMeteor> shower = meteor_->Get<CerberusFireMeteor>()) {
      for (const Ref<Node>& ball : shower->listFireball) {
        if (ball) ball->Destroy();
      }
    }
    meteor_->Destroy();
  }
  ShowFires(true);
  for (const Ref<Node>& slam : slams_) {
    if (slam) slam->Destroy();
  }
  slams_.clear();
  BossSpawner::BossGone(*this);
}

}  // namespace ZUVI
