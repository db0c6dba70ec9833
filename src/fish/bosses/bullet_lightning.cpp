/*
 * Holds a lightning beam on one fish, draws it and reports its shots. Aim or a server-named fish
 * leads to SetFishTarget, which records the target, its life() and a deadline. Each OnUpdate finds
 * the fish again by id, checks it with StillHolds, aims the gun and draws, and the own beam also
 * calls Report at intervals. When a check fails, Clear drops the target and switches the node off
 * until SetFishTarget switches it on again.
 */
#include "fish/bosses/bullet_lightning.h"

#include <algorithm>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/bosses/base_boss.h"
#include "fish/bosses/boss_guns.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/extra_effects.h"
#include "fish/weapons/gun.h"

namespace ZUVI {
namespace {

/// How far a bolt's kinks stray from the straight line, in pixels, and its picture's length before stretching.
constexpr float kJitter = 26;
constexpr float kBoltLength = 400;

/// One of the fish that a boss brought with it, at random; 0 when it has none.
bool OnScreen(Vec2 at) { return at.x >= 0 && at.x <= kScreenWidth && at.y >= 0 && at.y <= kScreenHeight; }

GamePlayer* SeatOf(int seatNo) {
  GameTableUI* table = GameTableUI::Instance();
  return table ? table->getPlayerFromSeatNo(seatNo) : nullptr;
}

}  // namespace

namespace {

/// The dragon's tagged body part nearest to a screen point, or null for any other fish.
Ref<Node> NearestPart(const BaseObject& fish, Vec2 at) {
  Ref<Node> nearest;
  float best = 0;
  fish.node().Walk([&](Node& part) {
    if (part.tag() != "ChildBossDragon" || !part.IsActive()) return;
    Vec2 seen(part.WorldPosition());
    if (PosConverter::Is3D())
      if (const Ref<Camera> camera = Camera::Main()) seen = Vec2(camera->WorldToScreen(part.WorldPosition()));
    const float distance = glm::distance(seen, at);
    // The first part is taken whatever its distance, since best starts at 0 and means nothing
    // until nearest is set.
    if (!nearest || distance < best) {
      nearest = &part;
      best = distance;
    }
  });
  return nearest;
}

}  // namespace

void BulletLightning::Aim(Vec2 at, bool special) {
  BaseObject* fish = PosConverter::FishAt(at);
  if (!fish) return Clear();
  // A special shot still pending carries over when the finger slides to another fish; Clear is
  // what drops it on open water.
  SetFishTarget(fish->id(), special || special_);
  // Must follow SetFishTarget, which empties realTarget_.
  realTarget_ = fish->kind() == FISH_BOSS_KIND_54 ? NearestPart(*fish, at) : nullptr;
}

void BulletLightning::InitForIsMe(int seat) {
  seatNo = seat;
  mine = true;
  _state = StateBulletLightning::WaitingTarget;
}

void BulletLightning::InitForOrtherUser(int seat, int fishId) {
  // The seat and state are set before SetFishTarget, which locks the fish on seatNo's player and
  // may fall back to Clear.
  seatNo = seat;
  mine = false;
  _state = StateBulletLightning::WaitingTarget;
  SetFishTarget(fishId, false);
}

void BulletLightning::SetFishTarget(int fishId, bool special) {
  const BaseObject* fish = FishManager::Instance().Find(fishId);
  if (!fish || !fish->IsAlive()) return Clear();
  _state = StateBulletLightning::Fire;
  target_ = fishId;
  realTarget_ = nullptr;
  // Kept so that StillHolds can end the beam once the fish's life() differs from the value seen
  // here.
  life_ = fish->life();
  special_ = special;
  // Choosing a fish again, even the same one, starts the 50 seconds afresh.
  until_ = GameTime() + TIME_DURATION;
  if (GamePlayer* seat = SeatOf(seatNo)) seat->LockFishId = fishId;
  node().SetActive(true);
}

void BulletLightning::Clear() {
  // Tested before target_ is zeroed, so the own seat's lock is released only when this beam held a
  // fish.
  if (target_ != 0 && mine) {
    if (GamePlayer* seat = SeatOf(seatNo)) seat->LockFishId = 0;
  }
  target_ = 0;
  special_ = false;
  if (_state != StateBulletLightning::non) _state = StateBulletLightning::WaitingTarget;
  node().SetActive(false);
}

void BulletLightning::OnDisabled() { target_ = 0; }

// The beam also ends when the seat's gun is no longer the lightning gun or the fish's screen point
// leaves the screen; a point exactly on the edge still counts as inside.
bool BulletLightning::StillHolds(const BaseObject* fish) const {
  if (!fish || !fish->IsAlive() || fish->life() != life_ || GameTime() > until_) return false;
  const BossGuns* guns = BossGuns::Instance();
  return guns && guns->GunType(seatNo) == GUN_SKILL_LIGHTNING && OnScreen(PosConverter::ScreenOf(*fish));
}

void BulletLightning::OnUpdate() {
  GamePlayer* seat = SeatOf(seatNo);
  const BaseObject* fish = target_ ? FishManager::Instance().Find(target_) : nullptr;
  // With no target, fish is null and StillHolds fails, so this one test also covers an idle beam.
  if (!seat || !seat->gun() || !StillHolds(fish)) return Clear();
  Gun& gun = *seat->gun();
  Vec2 to = PosConverter::ScreenOf(*fish);
  if (realTarget_) {
    to = Vec2(realTarget_->WorldPosition());
    if (PosConverter::Is3D())
      if (const Ref<Camera> camera = Camera::Main()) to = Vec2(camera->WorldToScreen(realTarget_->WorldPosition()));
  }
  gun.AimAt(to);
  Draw(SkillManager::MuzzleOf(gun), to, *fish);
  // nextReport_ starts at 0, so the first report goes out at once. It is not reset with the
  // target, so hopping between fish cannot beat the 0.2 second pace, and a slow frame sends one
  // report rather than catching up.
  if (mine && GameTime() >= nextReport_) {
    nextReport_ = GameTime() + TICK_SEND;
    Report(*fish);
  }
}

void BulletLightning::Prepare() {
  if (prepared_) return;
  // Set before the search, so a child that is not found is not looked for again; Draw skips the
  // empty ones.
  prepared_ = true;
  for (int i = 0; i < COUNT_LINE_RENDER; ++i) bolts_[i] = node().Find("Bolt" + std::to_string(i));
  sparkFish_ = node().Find("SparkFish");
  sparkMuzzle_ = node().Find("SparkMuzzle");
  // Both sparks are squares sized to the screen, under the beam.
  for (const Ref<Node>& spark : {sparkFish_, sparkMuzzle_})
    if (spark) spark->GetOrAdd<EffectLightningHitFish>().Init(node());
}

void BulletLightning::Draw(Vec2 from, Vec2 to, const BaseObject& fish) {
  Prepare();
  Random& random = Rng();
  const Vec2 span = to - from;
  // At least 1, so that side stays finite when the muzzle and the target coincide.
  const float length = std::max(1.0f, glm::length(span));
  const Vec2 side = Vec2(-span.y, span.x) / length;
  // Each bolt runs from muzzle to fish by a kink of its own, drawn anew each frame so that the beam crackles.
  for (int i = 0; i < COUNT_LINE_RENDER; ++i) {
    const Ref<Node>& bolt = bolts_[i];
    if (!bolt) continue;
    const Vec2 kink = from + span * random.Real(0.3f, 0.7f) + side * random.Real(-kJitter, kJitter);
    // Bolts 0, 2 and 4 run from the muzzle to their kink, bolts 1 and 3 from their kink to the
    // fish.
    const bool first = i % 2 == 0;
    const Vec2 a = first ? from : kink, b = first ? kink : to;
    // The picture is centred on its segment, and each bolt has a depth of its own, from -5 to
    // -5.04.
    bolt->SetPosition(Vec3((a + b) / 2.0f, -5 - 0.01f * static_cast<float>(i)));
    bolt->SetAngle(AngleOf(b - a));
    // A segment of 200 pixels gives a length scale of 200 / 400 = 0.5; the random thickness
    // flickers.
    bolt->SetScale(Vec3(glm::length(b - a) / kBoltLength, random.Real(0.5f, 1.0f), 1));
  }
  if (sparkFish_) {
    sparkFish_->SetPosition(Vec3(to, -4));
    sparkFish_->SetAngle(random.Real(0, 360));
    // A creature of the 3D view takes a spark as broad as itself, never larger than the square.
    if (PosConverter::Is3D()) {
      const Collider* body = fish.node().Peek<Collider>();
      if (!body) body = fish.node().GetBelow<Collider>().get();
      // A body 1 unit broad gives 0.7; one 2 units broad gives 1.4, held to 1.
      if (body) sparkFish_->SetScale(std::clamp(0.7f * std::max(body->size().x, body->size().z), 0.0f, 1.0f));
    }
  }
  if (sparkMuzzle_) {
    sparkMuzzle_->SetPosition(Vec3(from, -4));
    sparkMuzzle_->SetScale(0.5f);
  }
}

void BulletLightning::Report(const BaseObject& fish) {
  GamePlayer* seat = SeatOf(seatNo);
  BossGuns* guns = BossGuns::Instance();
  GameTableUI* table = GameTableUI::Instance();
  if (!seat || !seat->gun() || !guns || !table) return;
  const int bet = seat->gun()->bet;
  // A seat that cannot pay sends nothing, though its beam is still drawn; free fire skips both
  // this test and the charge.
  if (!table->IsFreeFire && seat->money() < bet) return;
  // Each report is a shot: it costs its bet here as any other shot does.
  if (!table->IsFreeFire) seat->Spend(bet);
  // One id serves both the shot and its hit, and the shot is sent first.
  const int bulletId = guns->NextBulletId();
  const bool boss = IsBossKind(fish.kind());
  BattleManager& battle = BattleManager::Instance();
  if (special_) {
    // In both kinds of shot the angle field carries the fish's id, not a direction.
    battle.SendOpenSkillFire({.chair_id = static_cast<std::uint16_t>(seatNo),
                              .bullet_id = bulletId,
                              .skillKind = GUN_SKILL_LIGHTNING,
                              .angle = static_cast<float>(fish.id()),
                              .bullet_mulriple = bet});
  } else {
    battle.SendOpenFire({.bullet_kind = BULLET_KIND_BOSS_6,
                         .angle = static_cast<float>(fish.id()),
                         .bullet_mulriple = bet,
                         .lock_fishid = fish.id(),
                         .bullet_id = bulletId});
  }
  // A hit on a boss also names one of its children at random. It returns before special_ is
  // cleared, so the next reports on a boss stay skill shots.
  if (boss) return battle.SendHitBossFish(FishManager::Instance().RandomChildOf(fish.id()), fish.id(), bulletId, bet);
  if (!special_) return battle.SendHitFish(fish.id(), bulletId, BULLET_KIND_BOSS_6, bet);
  CMD_C_Skill_CatchFish hit{.chair_id = static_cast<std::uint16_t>(seatNo),
                            .bullet_kind = GUN_SKILL_LIGHTNING,
                            .bullet_id = bulletId,
                            .bullet_mulriple = bet};
  hit.fish_id[0] = fish.id();
  battle.SendSkillHitFish(hit);
  // The announced shot has had its hit on a fish; the beam goes on as plain shots.
  special_ = false;
}

}  // namespace ZUVI
