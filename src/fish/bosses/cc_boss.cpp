#include "fish/bosses/cc_boss.h"

#include "base/random.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_room_effects.h"
#include "fish/bosses/boss_spawner.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {
namespace {

constexpr char kMoving[] = "PlayAnimMoving";
constexpr float kHeight = 720;

}  // namespace

std::vector<CCBoss::Step> CCBoss::StepsOf(Design design, Vec2 size, float width) {
  const float w = size.x, h = size.y;
  const Vec2 center(width / 2, kHeight / 2);
  switch (design) {
    case Design::Centaur: {
      const Vec2 left(-w, 360), right(width + w, 360);
      return {{Act::Place, left},
              {Act::Move, center, 20, 20},
              {Act::Attack, {}, 0, 5.2f},
              {Act::Move, right, 20, 25},
              {Act::Turn},
              {Act::Place, right},
              {Act::Move, center, 20, 20},
              {Act::Attack, {}, 0, 5.2f},
              {Act::Move, left, 20, 20},
              {Act::End}};
    }
    case Design::Cerberus:
    case Design::TienNu: {
      const Vec2 start(-30 - w, h + 750), out1(width + w + 30, 360), out2(-30 - w, 360);
      const float attack = design == Design::Cerberus ? 4 : 5;
      return {{Act::Place, start},
              {Act::Move, center, 15, 15},
              {Act::Attack, {}, 0, attack},
              {Act::Move, out1, 15, 20},
              {Act::Turn},
              {Act::Place, out1},
              {Act::Move, center, 15, 15},
              {Act::Attack, {}, 0, attack},
              {Act::Move, out2, 15, 16},
              {Act::End}};
    }
    case Design::Medusa: {
      // From the left: her arrows strike rightwards first, her gaze falls on the bottom row first.
      const float y = 360;
      return {{Act::Place, {-30 - w, y}},     {Act::Move, {width / 4, y}, 10, 10},      {Act::Attack, {}, 0, 2},
              {Act::Arrows, {}, 0, 0, true},  {Act::Move, {width / 2, y}, 5, 5},        {Act::Attack, {}, 0, 2.5f},
              {Act::Gaze, {}, 0, 0, true},    {Act::Move, {width * 3 / 4, y}, 5, 5},    {Act::Attack, {}, 0, 2},
              {Act::Arrows, {}, 0, 0, false}, {Act::Move, {width / 2, y}, 5, 5},        {Act::Attack, {}, 0, 1.5f},
              {Act::Gaze, {}, 0, 0, false},   {Act::Move, {width + w + 30, y}, 10, 10}, {Act::End}};
    }
    case Design::DatVuong: {
      const Vec2 left(-10 - w, 360), right(width + w + 10, 360);
      return {{Act::Place, left},  {Act::Move, right, 30, 35}, {Act::Turn},
              {Act::Place, right}, {Act::Move, left, 30, 31},  {Act::End}};
    }
  }
  return {};
}

void CCBoss::OnStarted() {
  isFirstMove = true;
  const Ref<Collider> collider = node().Find<Collider>("Hit");
  const Vec2 size = collider ? Vec2(collider->size()) : Vec2(300, 300);
  steps_ = StepsOf(design, size, 1280);
  step_ = 0;
  RepairUI();
  // The body breathes while it walks.
  if (const Ref<Node> look = node().Find("Look")) PunchScale(*look, 0.04f, 1.6f, 1).Loop().OwnedBy(this);
  RunStep();
}

void CCBoss::RunStep() {
  BaseObject* fish = body();
  if (!fish || !fish->IsAlive() || step_ >= std::ssize(steps_)) return BossSpawner::EndOfPath(*this);
  const Step& now = steps_[step_++];
  switch (now.act) {
    case Act::Place: node().SetPosition(now.point); break;
    case Act::Move: MoveTo(node(), now.point, now.seconds).OwnedBy(this); break;
    case Act::Attack: Attack(); break;
    case Act::Arrows:
      if (BossRoomEffects* effects = BossRoomEffects::Instance())
        effects->PlayFishTurnStonedEffectWhenShot(Vec2(node().position()), now.toward);
      break;
    case Act::Gaze:
      if (BossRoomEffects* effects = BossRoomEffects::Instance()) effects->SetPlayerToStone(now.toward, true);
      break;
    case Act::Turn:
      isFirstMove = false;
      RepairUI();
      break;
    case Act::End: return BossSpawner::EndOfPath(*this);
  }
  After(now.wait, [this] { RunStep(); }, kMoving);
}

void CCBoss::RepairUI() {
  // The art faces right: the first leg goes right, the second comes back.
  if (const Ref<Node> look = node().Find("Look")) look->SetEuler(Vec3(0, isFirstMove ? 0 : 180, 0));
}

void CCBoss::Attack() {
  Node& room = *node().parent();
  // The Medusa only readies her bow or her eyes: her arrows and her gaze follow.
  if (design == Design::Medusa) {
    PunchScale(node(), 0.08f, 0.6f);
    if (const Ref<Node> look = node().Find("Look")) PunchAngle(*look, 6, 0.8f).OwnedBy(this);
    return;
  }
  if (Node* burst = SpawnEffect(design == Design::Cerberus ? "BossFireAura" : "BossShockwave", &room)) {
    burst->SetPosition(Vec3(Vec2(node().position()), -2));
    burst->SetScale(0.2f);
    ScaleTo(*burst, 2.6f, 1.2f).Eased(Ease::OutQuad);
    FadeTo(*burst, 0, 0.6f).Delay(0.8f);
    burst->DestroyAfter(1.4f);
  }
  PunchScale(node(), 0.12f, 0.8f);
  if (SkillManager* skills = SkillManager::Instance()) skills->DimSea(3.2f);
  // Every fish but the bosses stands stunned for a while.
  for (BaseObject* fish : FishManager::Instance().Living()) {
    if (!IsBossKind(fish->kind())) fish->Stun(kStunSeconds);
  }
  if (design != Design::Centaur) return;
  Random& random = Rng();
  for (int i = 0; i < kThunderStrikes; ++i) {
    const Vec2 at(random.Int(50, 1280 - 51), random.Int(50, 720 - 51));
    After(2 + random.Int(20, 99) / 50.0, [at] {
      Node* strike = SpawnEffect("BossThunder");
      if (!strike) return;
      strike->SetPosition(Vec3(at + Vec2(0, 180), -5));
      FadeTo(*strike, 0, 0.5f).Delay(0.3f);
      strike->DestroyAfter(0.8f);
    });
  }
}

void CCBoss::SetDead() {
  if (dead_) return;
  dead_ = true;
  Stop(kMoving);
  KillTweensBelow(node());
  if (const Ref<Collider> collider = node().Find<Collider>("Hit")) collider->SetEnabled(false);
  BlinkAndFade();
}

void CCBoss::OnDisabled() {
  Stop(kMoving);
  BossSpawner::BossGone(*this);
}

}  // namespace ZUVI
