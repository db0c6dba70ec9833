#include "fish/bosses/cc_boss.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/random.h"
#include "engine/anim/animator.h"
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
#include "fish/room/catch_awards.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {
namespace {

constexpr char kMoving[] = "PlayAnimMoving";
constexpr float kHeight = 720;
/// The speed of the earth king's base, and how long it runs at full speed after a hit.
constexpr float kBaseSpeed = 0.5f, kHitSeconds = 3;
/// The centaur's storm breaks this long after it raises its trident, and the sea stays dark this long.
constexpr float kCentaurStorm = 2, kCentaurDark = 3.2f;
/// A boss that plays its fall lies this long before it fades, and fades over this long.
constexpr float kFallSeconds = 2.5f, kFadeSeconds = 4;
/// The walls of fire stand behind the cannons, which must stay in sight.
constexpr float kFirewallDepth = 0.8f;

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
      return {{Act::Place, {-30 - w, y}},
              {Act::Move, {width / 4, y}, 10, 10},
              {Act::Attack, {}, 0, 2, false, "atkBowLeft2Right"},
              {Act::Arrows, {}, 0, 0, true},
              {Act::Move, {width / 2, y}, 5, 5},
              {Act::Attack, {}, 0, 2.5f, false, "atkEyeUp2Down"},
              {Act::Gaze, {}, 0, 0, true},
              {Act::Move, {width * 3 / 4, y}, 5, 5},
              {Act::Attack, {}, 0, 2, false, "atkBowRight2Left"},
              {Act::Arrows, {}, 0, 0, false},
              {Act::Move, {width / 2, y}, 5, 5},
              {Act::Attack, {}, 0, 1.5f, false, "atkEyeDown2Up"},
              {Act::Gaze, {}, 0, 0, false},
              {Act::Move, {width + w + 30, y}, 10, 10},
              {Act::End}};
    }
    case Design::DatVuong: {
      const Vec2 left(-10 - w, 360), right(width + w + 10, 360);
      return {{Act::Place, left},  {Act::Move, right, 30, 35}, {Act::Turn},
              {Act::Place, right}, {Act::Move, left, 30, 31},  {Act::End}};
    }
  }
  return {};
}

CCBoss::Triggers CCBoss::TriggersOf(Design design) {
  switch (design) {
    case Design::Centaur: return {"CentaurSwim", "CentaurAttack", "CentaurDie"};
    case Design::Cerberus: return {"CerberusWalk", "CerberusAtk", "CerberusDie"};
    case Design::TienNu: return {"TienNuWalk", "TienNuDance", ""};
    case Design::Medusa: return {"move", "", ""};
    case Design::DatVuong: return {"", "", ""};
  }
  return {"", "", ""};
}

Ref<Node> CCBoss::Part(const char* path) const { return node().Find(path); }

void CCBoss::OnStarted() {
  isFirstMove = true;
  hasCheckNormalbase_ = false;
  if (const Ref<Node> body = Part("Look/Body")) {
    if (const Ref<Sprite> sprite = body->Get<Sprite>()) sprite->SetColor(Color{1, 1, 1, 1});
  }
  // The earth king's base turns slowly until a hit; the fairy's shows all the visit; the centaur's only in its attack.
  if (const Ref<Node> base = Part("Look/Base")) {
    base->SetActive(design != Design::Centaur);
    if (design == Design::DatVuong) {
      if (const Ref<Animator> turn = base->Get<Animator>()) turn->SetSpeed(kBaseSpeed);
    }
  }
  const Ref<Collider> collider = node().Find<Collider>("Hit");
  const Vec2 size = collider ? Vec2(collider->size()) : Vec2(300, 300);
  steps_ = StepsOf(design, size, ScreenWidth());
  step_ = 0;
  RepairUI();
  SetTrigger(TriggersOf(design).walk);
  if (design == Design::Cerberus) MakeFirewalls();
  RunStep();
}

void CCBoss::MakeFirewalls() {
  Node* room = node().parent();
  if (!room) return;
  // The middles of the bottom, right, top and left edges, each wall turned to lean in from its edge.
  const std::array<std::pair<Vec2, float>, 4> edges{{{{ScreenWidth() / 2, 0}, 0},
                                                     {{ScreenWidth(), kHeight / 2}, 90},
                                                     {{ScreenWidth() / 2, kHeight}, 180},
                                                     {{0, kHeight / 2}, 270}}};
  for (const auto& [at, angle] : edges) {
    Node* wall = SpawnEffect("CerberusFireWall", room);
    if (!wall) return;
    wall->SetPosition(Vec3(at, kFirewallDepth));
    wall->SetEuler(Vec3(0, 0, angle));
    listFirewall_.emplace_back(*wall);
  }
}

void CCBoss::DestroyFirewalls() {
  for (const Ref<Node>& wall : listFirewall_) {
    if (wall) wall->Destroy();
  }
  listFirewall_.clear();
}

void CCBoss::RunStep() {
  BaseObject* fish = body();
  if (!fish || !fish->IsAlive() || step_ >= std::ssize(steps_)) return BossSpawner::EndOfPath(*this);
  const Step& now = steps_[step_++];
  switch (now.act) {
    case Act::Place: node().SetPosition(now.point); break;
    case Act::Move:
      SetTrigger(TriggersOf(design).walk);
      if (design == Design::Medusa) KillTweensBelow(node());
      MoveTo(node(), now.point, now.seconds).OwnedBy(this);
      break;
    case Act::Attack: Attack(now); break;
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
  if (const Ref<Node> look = Part("Look")) look->SetEuler(Vec3(0, isFirstMove ? 0 : 180, 0));
}

void CCBoss::SetTrigger(const char* trigger) {
  const Ref<Node> look = Part("Look");
  const Ref<Animator> animator = look ? look->Get<Animator>() : Ref<Animator>();
  if (!animator || !*trigger) return;
  const Triggers all = TriggersOf(design);
  for (const char* other : {all.walk, all.attack, all.die}) {
    if (*other) animator->ResetTrigger(other);
  }
  animator->SetTrigger(trigger);
}

void CCBoss::Ripple(Vec2 at) {
  if (GameTableUI* table = GameTableUI::Instance()) table->node().GetOrAdd<CatchAwards>().PlayFishBombEffect(at);
}

void CCBoss::Attack(const Step& step) {
  const Ref<Node> room(node().parent());
  const Vec2 at(node().position());
  // The Medusa readies her bow or her eyes, turned the way her volley flies: her arrows and her gaze follow.
  if (design == Design::Medusa) {
    SetTrigger(step.state ? step.state : "");
    if (const Ref<Node> look = Part("Look"))
      look->SetEuler(Vec3(0, step.state && std::string_view(step.state) == "atkBowRight2Left" ? 180 : 0, 0));
    return;
  }
  SetTrigger(TriggersOf(design).attack);
  const auto stunAll = [] { FishManager::Instance().SetAllFishStunAnimation(true, kStunSeconds); };
  if (design != Design::Centaur) {
    // The hound's aura of fire flares at once; the ripple runs out 200 px ahead of it, the way it walks.
    if (design == Design::Cerberus) {
      if (Node* aura = room ? SpawnEffect("BossFireAura", room.get()) : nullptr) {
        aura->SetPosition(Vec3(at, -2));
        aura->SetScale(0.3f);
        ScaleTo(*aura, 1.6f, 0.8f).Eased(Ease::OutQuad);
        FadeTo(*aura, 0, 1).Delay(3);
        aura->DestroyAfter(4);
      }
    }
    const float ripple = design == Design::Cerberus ? 1 : 2;
    const Vec2 from = design == Design::Cerberus ? at + Vec2(isFirstMove ? 200 : -200, 0) : at;
    After(ripple, [from] { Ripple(from); }, kMoving);
    After(ripple + 1, stunAll, kMoving);
    return;
  }
  // The centaur raises its trident, and two seconds later the storm breaks over the whole sea.
  After(
      kCentaurStorm,
      [this, at, room, stunAll] {
        Ripple(at);
        if (const Ref<Node> base = Part("Look/Base")) {
          base->SetActive(true);
          if (const Ref<Animator> storm = base->Get<Animator>()) storm->Play("CentaurBaseEffect");
        }
        if (SkillManager* skills = SkillManager::Instance()) skills->DimSea(kCentaurDark);
        stunAll();
        Random& random = Rng();
        const int width = static_cast<int>(ScreenWidth());
        for (int i = 0; i < kThunderStrikes; ++i) {
          const Vec2 strikeAt(random.Int(50, width - 51), random.Int(50, static_cast<int>(kHeight) - 51));
          After(
              random.Int(20, 99) / 50.0,
              [strikeAt, room] {
                Node* strike = room ? SpawnEffect("BossThunder", room.get()) : nullptr;
                if (!strike) return;
                strike->SetPosition(Vec3(strikeAt + Vec2(0, 180), -5));
                FadeTo(*strike, 0, 0.5f).Delay(0.3f);
                strike->DestroyAfter(0.8f);
              },
              kMoving);
        }
        After(
            kCentaurDark,
            [this] {
              if (const Ref<Node> base = Part("Look/Base")) base->SetActive(false);
            },
            kMoving);
      },
      kMoving);
}

void CCBoss::HitBoss() {
  if (design != Design::DatVuong || dead_) return;
  const Ref<Node> base = Part("Look/Base");
  const Ref<Animator> turn = base ? base->Get<Animator>() : Ref<Animator>();
  if (!turn) return;
  turn->SetSpeed(1);
  // Only the first hit of a run counts: later ones do not lengthen it.
  if (hasCheckNormalbase_) return;
  hasCheckNormalbase_ = true;
  After(kHitSeconds, [this, turn] {
    if (turn) turn->SetSpeed(kBaseSpeed);
    hasCheckNormalbase_ = false;
  });
}

void CCBoss::OnUpdate() {
  // The body's hurt flash shows on the art, and its first frame is the boss's hit.
  const BaseObject* fish = body();
  const bool hurt = fish && fish->IsHurt() && !dead_;
  if (hurt == hurt_) return;
  hurt_ = hurt;
  if (hurt) HitBoss();
  if (const Ref<Node> look = Part("Look")) {
    look->Walk([hurt](Node& each) {
      if (const Ref<Sprite> sprite = each.Get<Sprite>(); sprite && each.name() == "Body")
        sprite->SetColor(hurt ? Color{1, 0.55f, 0.55f, 1} : Color{1, 1, 1, 1});
    });
  }
}

void CCBoss::SetDead() {
  if (dead_) return;
  dead_ = true;
  StopAllTasks();
  KillTweensBelow(node());
  if (const Ref<Collider> collider = node().Find<Collider>("Hit")) collider->SetEnabled(false);
  PlayDeath();
}

void CCBoss::PlayDeath() {
  const Ref<Node> look = Part("Look");
  if (const Ref<Node> body = Part("Look/Body")) {
    if (const Ref<Sprite> sprite = body->Get<Sprite>()) sprite->SetColor(Color{1, 1, 1, 1});
  }
  const char* die = TriggersOf(design).die;
  // The centaur and the hound play their fall; the others stand still where they were struck, as they were.
  if (*die) {
    SetTrigger(die);
  } else if (look) {
    look->Walk([](Node& each) {
      if (const Ref<Animator> animator = each.Get<Animator>()) animator->SetSpeed(0);
    });
  }
  if (const Ref<Node> base = Part("Look/Base"); base && (design == Design::TienNu || design == Design::DatVuong))
    base->SetActive(false);
  const float fall = *die ? kFallSeconds : 0;
  After(fall, [look] {
    if (look) FadeTo(*look, 0, kFadeSeconds);
  });
  node().DestroyAfter(fall + (design == Design::Centaur ? 2.0f : kFadeSeconds + 0.5f));
}

void CCBoss::OnDisabled() {
  StopAllTasks();
  DestroyFirewalls();
  BossSpawner::BossGone(*this);
}

}  // namespace ZUVI
