/*
 * Keeps for each seat the boss guns it owns, the one it holds and its dragon charge, and turns
 * touches and server messages into shots. An own touch goes through FireByTouch, which arms the
 * gun, sends the shot and draws it; other seats' shots are only drawn. `armed_` holds the type of
 * the own shot under way and bars another until a timer or a hit clears it, while `blocked_` bars
 * one type for a fixed time. What a Medusa or Poseidon hit does to the fish waits for the server's
 * answer.
 */
#include "fish/bosses/boss_guns.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/content/resources.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_gun_effects.h"
#include "fish/bosses/bullet_lightning.h"
#include "fish/bosses/dragon_bullet.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/skill_bullets.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "framework/sound/sound_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

/// The dragon gun's levels, each a third of its bar.
constexpr int kDragonLevels = 3;

// Seats index the per-seat records, so each number from outside passes here first; the -1 of a
// user without a seat fails.
bool ValidSeat(int seatNo) { return seatNo >= 0 && seatNo < GameTableUI::kSeats; }

// Null without a table, without a player on the seat, or when that player has no gun.
Gun* GunOf(int seatNo) {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* player = table ? table->getPlayerFromSeatNo(seatNo) : nullptr;
  return player ? player->gun() : nullptr;
}

}  // namespace

// The component hangs on the table's node and is made at the first request, so its records belong
// to that table and there is no instance without one.
BossGuns* BossGuns::Instance() {
  GameTableUI* table = GameTableUI::Instance();
  return table ? &table->node().GetOrAdd<BossGuns>() : nullptr;
}

const char* BossGuns::NameKey(int type) {
  switch (type) {
    case GUN_SKILL_MEDUSA: return "key_medusa";
    case GUN_SKILL_CENTAUR: return "key_centaur";
    case GUN_SKILL_POSEIDON: return "key_poseidon";
    case GUN_SKILL_MERMAID: return "key_mermaid";
    case GUN_SKILL_CERBERUS: return "key_cerberus";
    case GUN_SKILL_LIGHTNING: return "key_lightning_gun";
    case GUN_SKILL_DRAGON: return "key_dragon_gun";
    default: return "";
  }
}

// The list is the seat's whole holding, not an addition: boss guns in it are stored or updated,
// and those the seat had that it no longer names are removed.
void BossGuns::dealListSpecialGunsInfoDetail(const CMD_S_ListSpecialGunInfoDetail& list) {
  GameTableUI* table = GameTableUI::Instance();
  const int seatNo = table ? table->getSeatNoFromUserId(list.userID) : -1;
  if (!ValidSeat(seatNo)) return;
  std::vector<int> listed;
  for (const CMD_S_SpecialGunInfoDetail& gun : list.guns) {
    if (!IsBossGun(gun.typeGun)) continue;
    AddSpecialGun(seatNo, gun);
    listed.push_back(gun.typeGun);
  }
  // The missing types are collected first, because RemoveSpecialGun erases from the very map that
  // this loop walks.
  std::vector<int> gone;
  for (const auto& [type, gun] : seats_[seatNo].guns)
    if (std::ranges::find(listed, type) == listed.end()) gone.push_back(type);
  for (const int type : gone) RemoveSpecialGun(seatNo, type);
}

// Takes the record by value, so that its availability can be changed before it is stored.
void BossGuns::AddSpecialGun(int seatNo, CMD_S_SpecialGunInfoDetail gun) {
  // A gun that fired a moment ago stays blocked, whatever the server says of it meanwhile.
  if (gun.isAvaliable && seatNo == BattleManager::Instance().MySeatNo && !CanPlaySpecialBullet(gun.typeGun))
    gun.isAvaliable = false;
  seats_[seatNo].guns[gun.typeGun] = gun;
}

void BossGuns::RemoveSpecialGun(int seatNo, int type) {
  seats_[seatNo].guns.erase(type);
  ShowNotify(Tr("key_special_gun_expired", Tr(NameKey(type))));
  // The gun is already erased here; type 0 passes SetGun's ownership check, so the seat can always
  // put the lost gun away.
  if (seats_[seatNo].gunType == type) SetGun(seatNo, 0);
}

// Each seat has one beam, made at its first use and then reused. If the prefab cannot be spawned,
// a bare node carries the component, so callers always get a beam. It starts hidden.
BulletLightning& BossGuns::LightningOf(int seatNo) {
  Ref<BulletLightning>& beam = beams_.at(seatNo);
  if (!beam) {
    Node* made = SpawnEffect("bulletLightning");
    if (!made) made = &EffectLayer().AddChild("bulletLightning");
    beam = &made->GetOrAdd<BulletLightning>();
    if (seatNo == BattleManager::Instance().MySeatNo) {
      beam->InitForIsMe(seatNo);
    } else {
      beam->InitForOrtherUser(seatNo, -1);
    }
    made->SetActive(false);
  }
  return *beam;
}

void BossGuns::ShowLightningShot(int seatNo, int fishId) {
  if (!ValidSeat(seatNo)) return;
  SetGun(seatNo, GUN_SKILL_LIGHTNING);
  LightningOf(seatNo).InitForOrtherUser(seatNo, fishId);
}

void BossGuns::ClearSeat(int seatNo) {
  if (!ValidSeat(seatNo)) return;
  if (beams_[seatNo]) beams_[seatNo]->Clear();
  seats_[seatNo] = {};
  GameTableUI* table = GameTableUI::Instance();
  // The player is told directly: the reset above has already emptied the gun type that SetGun
  // compares with, and SetGun would return without passing the change on.
  if (GamePlayer* player = table ? table->getPlayerFromSeatNo(seatNo) : nullptr) player->setSkillGunType(0);
}

bool BossGuns::Has(int seatNo, int type) const { return ValidSeat(seatNo) && seats_[seatNo].guns.contains(type); }

// The dragon answers from its charge record, even without an entry among the seat's guns; every
// other type needs an entry, and that entry must be available.
bool BossGuns::IsReady(int seatNo, int type) const {
  if (type == GUN_SKILL_DRAGON && ValidSeat(seatNo)) return seats_[seatNo].dragon.IsAvailable;
  if (!Has(seatNo, type)) return false;
  return seats_[seatNo].guns.at(type).isAvaliable;
}

int BossGuns::GunType(int seatNo) const { return ValidSeat(seatNo) ? seats_[seatNo].gunType : 0; }

// Type 0 puts the boss gun away. An invalid seat, a type that is no boss gun, or the gun already
// held changes nothing.
void BossGuns::SetGun(int seatNo, int type) {
  if (!ValidSeat(seatNo) || (type != 0 && !IsBossGun(type))) return;
  // The own seat takes only a gun that it owns; another seat's gun is as the server shows it.
  if (type != 0 && seatNo == BattleManager::Instance().MySeatNo && !Has(seatNo, type)) return;
  if (seats_[seatNo].gunType == type) return;
  // Stored before the calls below, since ShowDragonProgress reads it to decide whether the bar is
  // shown or hidden.
  seats_[seatNo].gunType = type;
  GameTableUI* table = GameTableUI::Instance();
  if (GamePlayer* player = table ? table->getPlayerFromSeatNo(seatNo) : nullptr) player->setSkillGunType(type);
  if (seatNo == BattleManager::Instance().MySeatNo) ShowDragonProgress();
}

// A type that was never blocked has no entry and may fire.
bool BossGuns::CanPlaySpecialBullet(int type) const {
  const auto blocked = blocked_.find(type);
  return blocked == blocked_.end() || !blocked->second;
}

// The end of the block only lifts the bar on the type. It does not make a spent gun available
// again; that takes a new record from the server.
void BossGuns::StartBlock(int type) {
  blocked_[type] = true;
  // The earlier timer of this type is dropped first, or it would lift the new block too soon. The
  // type is part of the task's name, so blocks of different guns run side by side.
  Stop(fmt::format("block{}", type));
  After(kBlockSeconds, [this, type] { blocked_[type] = false; }, fmt::format("block{}", type));
}

// More than a question: on true the gun is armed, and most kinds are spent. Call it only when a
// shot follows, and make sure that `armed_` is set back to 0 afterwards, or no boss gun of the own
// seat fires again.
bool BossGuns::IsHasBossSkillFire() {
  const int me = BattleManager::Instance().MySeatNo;
  if (armed_ != 0 || !ValidSeat(me)) return false;
  const int type = seats_[me].gunType;
  if (!IsBossGun(type) || !IsReady(me, type) || !CanPlaySpecialBullet(type)) return false;
  // The Medusa and the Poseidon stay ready until their bullet has hit, the dragon until its bullets are gone; the
  // others are spent when armed.
  if (type != GUN_SKILL_MEDUSA && type != GUN_SKILL_POSEIDON && type != GUN_SKILL_DRAGON)
    seats_[me].guns[type].isAvaliable = false;
  armed_ = type;
  return true;
}

// True means that the touch was taken, which includes a dragon whose shot carries no bullets.
// False means that no boss gun used it.
bool BossGuns::FireByTouch(Vec2 at) {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* me = table ? table->Me() : nullptr;
  SkillManager* skills = SkillManager::Instance();
  if (!me || !me->gun() || !skills || skills->IsPlayingEffect()) return false;
  if (seats_[me->SeatNo()].gunType == GUN_SKILL_LIGHTNING) {
    // The lightning gun has no bullets: every touch aims its beam, a ready gun's first one as its announced shot.
    const bool special = IsHasBossSkillFire();
    if (special) {
      // Only the announced shot blocks the gun and holds `armed_`; plain aiming touches leave both
      // alone.
      StartBlock(GUN_SKILL_LIGHTNING);
      After(SkillManager::TimingOf(GUN_SKILL_LIGHTNING, true).completion, [this] { armed_ = 0; }, "armed");
    }
    LightningOf(me->SeatNo()).Aim(at, special);
    return true;
  }
  if (!IsHasBossSkillFire()) return false;
  const int kind = armed_;
  // The dragon starts no block on this path: it may fire again after each release until the server
  // reports that nothing remains.
  if (kind == GUN_SKILL_DRAGON) {
    FireDragon(*me, at);
    return true;
  }
  StartBlock(kind);
  // One record is both sent and drawn, so the bullet on the screen carries the id and the bet that
  // the server was told.
  const CMD_C_Skill_UserFire shot{.chair_id = static_cast<std::uint16_t>(me->SeatNo()),
                                  .bullet_id = NextBulletId(),
                                  .skillKind = static_cast<SkillKind>(kind),
                                  .posX = at.x,
                                  .posY = at.y,
                                  .bullet_mulriple = me->gun()->bet};
  BattleManager::Instance().SendOpenSkillFire(shot);
  DrawShot(shot, true);
  // The gun is the player's again once its effect is over.
  const SkillManager::Timing timing = SkillManager::TimingOf(shot.skillKind, table->viewMode == EnumViewMode::ViewCC2D);
  // Waits for the later of the two times. A Medusa or Poseidon bullet that hits sooner frees the
  // gun in BulletHit and stops this task.
  After(std::max(timing.completion, timing.gunRelease), [this] { armed_ = 0; }, "armed");
  return true;
}

// Draws the own shot straight from the touch and other seats' shots from their records. Another
// seat is first switched to the gun it fires, while the own seat already holds it.
void BossGuns::DrawShot(const CMD_C_Skill_UserFire& shot, bool mine) {
  // Only the low byte names the seat: 258 would read as seat 2.
  const int seatNo = shot.chair_id & 0xff;
  if (!ValidSeat(seatNo)) return;
  if (!mine) SetGun(seatNo, shot.skillKind);
  Gun* gun = GunOf(seatNo);
  SkillManager* skills = SkillManager::Instance();
  if (!gun || !skills) return;
  const Vec2 at(shot.posX, shot.posY);
  // The Centaur and the Mermaid report once their effect is over; the other guns' bullets and beams report alone.
  std::function<void()> report;
  const bool reportsAtEnd = shot.skillKind == GUN_SKILL_CENTAUR || shot.skillKind == GUN_SKILL_MERMAID;
  if (mine && reportsAtEnd) report = [shot, at] { SkillManager::ReportHit(shot, at); };
  // If the effect does not play, no bullet or beam follows it.
  if (!skills->PlaySkillEffect(seatNo, shot.skillKind, at, std::move(report))) return;
  if (shot.skillKind == GUN_SKILL_CERBERUS) {
    SkillBullet::Launch(GUN_SKILL_CERBERUS, *gun, shot.bullet_id, shot.bullet_mulriple, mine);
    return;
  }
  if (shot.skillKind == GUN_SKILL_LIGHTNING) {
    // For a lightning shot the angle field carries the number of the target fish, not a direction.
    LightningOf(seatNo).SetFishTarget(static_cast<int>(shot.angle), true);
    return;
  }
  if (shot.skillKind != GUN_SKILL_MEDUSA && shot.skillKind != GUN_SKILL_POSEIDON) return;
  // The Medusa and the Poseidon fire a real bullet of their kind, which hits like any other.
  if (shot.skillKind == GUN_SKILL_POSEIDON)
    SoundManager::Instance().PlaySFX("PoseidonBullet");
  else if (GameConfig::Instance().isEnableSoundOrtherPlayer)
    SoundManager::Instance().PlaySFX("fire_another_player");
  gun->ShowShot({.bullet_kind = static_cast<BulletKind>(shot.skillKind),
                 .bullet_id = shot.bullet_id,
                 .chair_id = shot.chair_id,
                 .angle = FireRecordAngle(seatNo, gun->angle()),
                 .bullet_mulriple = shot.bullet_mulriple});
}

// Keeps the count within the fixed array of the outgoing record, which FireDragon fills by index:
// a negative limit gives 0, one beyond the array gives its size.
int BossGuns::DragonBullets(int limit) {
  return std::clamp(limit, 0, static_cast<int>(std::tuple_size_v<decltype(CMD_C_SendSpecialDragonBullet::BulletID)>));
}

void BossGuns::dealUserUseDragonGun(const CMD_S_NormalDragonBulletUse& info) {
  GameTableUI* table = GameTableUI::Instance();
  const int seatNo = table ? table->getSeatNoFromUserId(info.UserID) : -1;
  if (!ValidSeat(seatNo)) return;
  seats_[seatNo].dragon = info;
  // A seat without a dragon entry gets one here, so that it counts as owner and may hold the gun.
  // A known entry keeps its other fields and changes only its availability.
  CMD_S_SpecialGunInfoDetail gun{.idGun = GUN_SKILL_DRAGON, .typeGun = GUN_SKILL_DRAGON};
  if (const auto known = seats_[seatNo].guns.find(GUN_SKILL_DRAGON); known != seats_[seatNo].guns.end())
    gun = known->second;
  gun.isAvaliable = info.IsAvailable;
  AddSpecialGun(seatNo, gun);
  if (seatNo == BattleManager::Instance().MySeatNo) ShowDragonProgress();
}

// Brings the own seat's bar in line with the records, so it is called after each change of gun or
// charge. The view is made the first time it is needed and afterwards only hidden.
void BossGuns::ShowDragonProgress() {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* me = table ? table->Me() : nullptr;
  const bool shown = me && me->gun() && seats_[me->SeatNo()].gunType == GUN_SKILL_DRAGON;
  Ref<Node> view = EffectLayer().Find("DragonGunProgress");
  if (!view && shown) {
    if (Node* made = SpawnEffect("DragonGunProgress")) view = made;
  }
  if (!view) return;
  view->SetActive(shown);
  if (!shown) return;
  const CMD_S_NormalDragonBulletUse& dragon = seats_[me->SeatNo()].dragon;
  // A gun that is ready and has no level is shown full, at the top level.
  const bool full = dragon.CurrentLevel == 0 && dragon.IsAvailable;
  const int level = full ? 3 : dragon.CurrentLevel;
  float progress = full ? 1.0f
                   : dragon.Target > 0
                       ? std::clamp(static_cast<float>(dragon.Count) / static_cast<float>(dragon.Target), 0.0f, 1.0f)
                       : 0.0f;
  // The bar spans the three levels, a third each, and shows a sliver at the very start of the first two.
  if (level == 0 || (level == 1 && progress == 0)) progress += 0.1f;
  // At level 1 with 30 of 60 counted, (0.5 + 1) / 3 fills half the bar. An empty level 0 gives 0.1
  // / 3, about 0.03, and the full gun's (1 + 3) / 3 is cut to 1.
  const float filled = std::clamp((progress + static_cast<float>(level)) / kDragonLevels, 0.0f, 1.0f);
  // The bar sits towards the middle of the screen: below the gun for a top seat, above it for the
  // others.
  view->SetPosition(Vec3(me->gun()->Position() + Vec2(0, IsTopSeat(me->SeatNo()) ? -150.0f : 150.0f), -3));
  if (const Ref<Node> fill = view->Find("Fill")) {
    KillTweens(*fill);
    fill->SetScale(Vec3(filled, 1, 1));
  }
  // Level 2 lights Glow0 and Glow1; level 0 lights none.
  for (int glow = 0; glow < kDragonLevels; ++glow)
    if (const Ref<Node> lit = view->Find(fmt::format("Glow{}", glow))) lit->SetActive(glow < level);
  if (const Ref<Label> text = view->Find<Label>("Level")) text->SetText(Tr("key_dragon_level", level));
}

void BossGuns::FireDragon(GamePlayer& me, Vec2 at) {
  const int count = DragonBullets(seats_[me.SeatNo()].dragon.LimitBullet);
  // A gun whose shots carry no bullet fires none.
  if (count == 0) {
    // The gun was armed before this call and no timer has been started, so it is released here.
    armed_ = 0;
    return;
  }
  CMD_C_SendSpecialDragonBullet shot{.ChairID = me.SeatNo(),
                                     .SkillKind = GUN_SKILL_DRAGON,
                                     .angleX = static_cast<std::int32_t>(at.x),
                                     .angleY = static_cast<std::int32_t>(at.y),
                                     .BulletMultiple = me.gun()->bet,
                                     .Length = count};
  std::vector<int> ids;
  // Each id goes into the record and into the drawn list in one step, so both fans have the same
  // bullets in the same order.
  for (int i = 0; i < count; ++i) ids.push_back(shot.BulletID[i] = NextBulletId());
  BattleManager::Instance().SendOpenFireDragonSpecial(shot);
  DrawDragon(me.SeatNo(), at, ids, true);
  After(SkillManager::TimingOf(GUN_SKILL_DRAGON, true).gunRelease, [this] { armed_ = 0; }, "armed");
}

void BossGuns::dealUserUseDragonSkill(const CMD_S_ReceiveSpecialDragonBullet& shot) {
  const int seatNo = shot.ChairID & 0xff;
  if (!ValidSeat(seatNo) || !GunOf(seatNo)) return;
  CMD_S_NormalDragonBulletUse& dragon = seats_[seatNo].dragon;
  // Also done for the own seat, before the return below: the size of this fan becomes the count of
  // the next one, so a list of five ids makes FireDragon fire five.
  dragon.LimitBullet = static_cast<std::int32_t>(shot.BulletID.size());
  // Nothing left: the charge record, which IsReady reads, and the gun's entry are both marked
  // spent, and no fan is drawn.
  if (shot.RemainQuantity == 0) {
    dragon.IsAvailable = false;
    if (const auto gun = seats_[seatNo].guns.find(GUN_SKILL_DRAGON); gun != seats_[seatNo].guns.end())
      gun->second.isAvaliable = false;
    if (seatNo == BattleManager::Instance().MySeatNo) ShowDragonProgress();
    return;
  }
  // The own fan was drawn when it was fired.
  if (seatNo == BattleManager::Instance().MySeatNo) return;
  SetGun(seatNo, GUN_SKILL_DRAGON);
  std::vector<int> ids(shot.BulletID.begin(), shot.BulletID.end());
  if (ids.size() > 15) ids.resize(15);
  DrawDragon(seatNo, Vec2(shot.angleX, shot.angleY), ids, false);
}

void BossGuns::DrawDragon(int seatNo, Vec2 at, std::span<const int> ids, bool mine) {
  SkillManager* skills = SkillManager::Instance();
  Gun* gun = GunOf(seatNo);
  if (!skills || !gun || ids.empty()) return;
  if (!skills->PlaySkillEffect(seatNo, GUN_SKILL_DRAGON, at)) return;
  BulletDragon::Fan(*gun, at, ids, mine);
}

// True when the hit used up a ready Medusa or Poseidon. The first hit spends the gun, so a second
// one returns false until the server makes the gun available again. Only the own seat's hit is
// reported.
bool BossGuns::BulletHit(int seatNo, int kind, const BaseObject& fish, int bulletId, int multiple, bool mine) {
  if ((kind != GUN_SKILL_MEDUSA && kind != GUN_SKILL_POSEIDON) || !IsReady(seatNo, kind)) return false;
  seats_[seatNo].guns[kind].isAvaliable = false;
  if (!mine) return true;
  armed_ = 0;
  // Without this, the timer of the finished shot could run out during a later one and free the gun
  // too early.
  Stop("armed");
  CMD_C_Skill_CatchFish hit{.chair_id = static_cast<std::uint16_t>(seatNo),
                            .bullet_kind = static_cast<SkillKind>(kind),
                            .bullet_id = bulletId,
                            .bullet_mulriple = multiple};
  // The Medusa names just the fish it hit; the Poseidon sends a random choice of fish from a
  // circle around that one.
  if (kind == GUN_SKILL_MEDUSA) {
    hit.fish_id[0] = fish.id();
  } else {
    hit.fish_id = FishManager::Instance().GetRandomFishesInCircle(PosConverter::ScreenOf(fish), kPoseidonReach,
                                                                  kPoseidonFish, kPoseidonMostKind);
  }
  BattleManager::Instance().SendSkillHitFish(hit);
  return true;
}

// An empty list changes nothing, and types other than these two are ignored.
void BossGuns::dealUserUseSkillGunBoss(const CMD_S_UseSkillGunBossSpecial& result) {
  if (result.fishIds.empty()) return;
  if (result.bullet_type == GUN_SKILL_MEDUSA) return PlayMedusa(result);
  if (result.bullet_type == GUN_SKILL_POSEIDON) return PlayPoseidon(result);
}

void BossGuns::PlayMedusa(const CMD_S_UseSkillGunBossSpecial& result) {
  for (const std::int32_t id : result.fishIds) {
    // Every listed fish that still swims turns to stone, whatever its kind: the server chose them.
    BaseObject* fish = FishManager::Instance().Find(id);
    if (!fish || !fish->IsAlive() || !fish->node().IsActive()) continue;
    fish->Stone(kStateSeconds, /*keepBurn=*/true);
    PlayStoneDust(PosConverter::ScreenOf(*fish));
  }
}

void BossGuns::PlayPoseidon(const CMD_S_UseSkillGunBossSpecial& result) {
  Gun* gun = GunOf(result.chair_id);
  if (!gun) return;
  // The table needs no check of its own: GunOf finds a gun only through it.
  const bool cc2d = GameTableUI::Instance()->viewMode == EnumViewMode::ViewCC2D;
  Vec2 from = SkillManager::MuzzleOf(*gun);
  for (std::size_t place = 0; place < result.fishIds.size(); ++place) {
    BaseObject* fish = FishManager::Instance().Find(result.fishIds[place]);
    // A fish gone from the sea is left out, but keeps its turn: each link waits a fifth of a second for every place
    // before it in the list. The chain goes on from the last fish it made for.
    if (!fish || !fish->IsAlive()) continue;
    // The number and the life are kept rather than the pointer, because the fish may be gone when
    // its link is due. A fish found under the number with another life is not the one meant.
    const int id = fish->id();
    const int life = fish->life();
    // The link's start is fixed now, where the previous fish is when the result arrives; its end
    // is measured only when the link is drawn.
    const Vec2 start = from;
    // It reaches only a fish in the screen's inner part.
    After(kChainStep * static_cast<float>(place), [start, id, life, cc2d] {
      BaseObject* reached = FishManager::Instance().Find(id);
      if (!reached || reached->life() != life || !reached->IsAlive()) return;
      if (!PosConverter::OnInnerScreen(PosConverter::ScreenOf(*reached))) return;
      PlayChainLink(start, PosConverter::ScreenOf(*reached));
      // The link is drawn to this fish all the same; only the stun or the stone is withheld.
      if (!CanTakeSkill(*reached)) return;
      // The CC2D view's fish are stunned by it, those of the other views turned to stone.
      if (cc2d) {
        reached->Stun(kStateSeconds);
      } else {
        reached->Stone(kStateSeconds);
        PlayStoneDust(PosConverter::ScreenOf(*reached));
      }
    });
    // Moves on as soon as the link is booked, so the next one starts from this fish even if its
    // own link is later dropped.
    from = PosConverter::ScreenOf(*fish);
  }
}

}  // namespace ZUVI
