/*
 * Fills wire records from the caller's values and hands them to the game server through one
 * private template, Send, which drops a message while Rejoining is set. Shots and hits mostly go
 * out under a sub id worked out from their own fields, and some hits carry an extra check value
 * behind the record; the arena forms use a fixed id instead. The red fish, bomb fish and arena
 * special catches share SendCatch. InitData must run at the start of a room visit, since it resets
 * the counters and reopens sending.
 */
#include "fish/room/battle_manager.h"

#include <algorithm>

#include "base/log.h"
#include "net/servers.h"
#include "net/wire/shot_codes.h"

namespace ZUVI {

using namespace wire::game;
namespace shots = wire::shots;

BattleManager& BattleManager::Instance() { return Service<BattleManager>(); }

template <class... Args>
void BattleManager::Send(wire::MessageId id, Args&&... args) {
  // A dropped message is not queued or sent later, and the caller gets no sign of it beyond the
  // log line.
  if (Rejoining) return Log::Info("fish room: {}/{} not sent while the room is joined again", id.main, id.sub);
  GameServer::Instance().Send(id, std::forward<Args>(args)...);
}

void BattleManager::InitData() {
  IsArenaPlaying = false;
  Rejoining = false;
  // NextBulletId increments before it returns, so the first id of a visit is 1.
  BulletID = 0;
  TotalCoinBulletFire = 0;
  GemGetWhenPlay = 0;
  mapFishDie.clear();
}

void BattleManager::SendOpenFire(CMD_C_UserFire shot) {
  shot.bIsRobot = false;  // The server reads the robot byte as 0 from every client.
  // The sub id is computed from the same fields that travel in the record, so the shot must be
  // final before this line.
  const int sub = shots::FireSub(shot.bullet_kind, shot.bullet_id, shot.lock_fishid, shot.bullet_mulriple);
  Send({kFireMain, sub}, shot);
}

void BattleManager::SendOpenFireArena(CMD_C_UserFire shot) {
  shot.bIsRobot = false;
  Send(kArenaFireRequest, shot);
}

void BattleManager::SendHitFish(int fishId, int bulletId, BulletKind bulletKind, int bulletMultiple) {
  if (IsArenaPlaying) return SendHitFishArena(fishId, bulletId, bulletKind, bulletMultiple);
  const CMD_C_CatchFish hit{static_cast<std::uint16_t>(MySeatNo), fishId, bulletKind, bulletId, bulletMultiple};
  // HitSub and HitCheck take the same numbers in different orders, and as these are plain ints a
  // swapped pair would still compile.
  Send({kHitMain, shots::HitSub(fishId, bulletId, bulletKind, bulletMultiple)}, hit,
       shots::HitCheck(bulletId, bulletMultiple, fishId));
}

void BattleManager::SendHitFishArena(int fishId, int bulletId, BulletKind bulletKind, int bulletMultiple) {
  const CMD_C_CatchFish hit{static_cast<std::uint16_t>(MySeatNo), fishId, bulletKind, bulletId, bulletMultiple};
  Send(kArenaHit, hit, shots::ArenaHitCheck(fishId, bulletId, bulletMultiple));
}

void BattleManager::SendHitBossFish(int fishId, int bossId, int bulletId, int bulletMultiple) {
  const CMD_C_CatchBossFish hit{fishId, bossId, bulletId, bulletMultiple};
  Send({kBossHitMain, shots::BossHitSub(bossId, bulletId, bulletMultiple)}, hit,
       shots::BossHitCheck(fishId, bulletId, bulletMultiple, bossId));
}

void BattleManager::SendSkillHitFish(const CMD_C_Skill_CatchFish& hit) {
  Send({kSkillHitMain, shots::SkillHitSub(hit.fish_id, hit.bullet_kind, hit.bullet_id)}, hit);
}

void BattleManager::SendOpenSkillFire(const CMD_C_Skill_UserFire& shot) { Send(kSkillFireRequest, shot); }

void BattleManager::SendOpenFireDragonSpecial(const CMD_C_SendSpecialDragonBullet& shot) {
  // A Length of 20 becomes 15 and a negative one becomes 0, which keeps the copy below inside the
  // array.
  const int length = std::clamp(shot.Length, 0, static_cast<int>(dragon_.BulletID.size()));
  // Saved first because the assignment below overwrites the whole record, ids included. With 1, 2,
  // 3 kept and a new shot of Length 2 holding 7, 8, the array sent starts 7, 8, 3.
  const std::array<std::int32_t, 15> kept = dragon_.BulletID;
  dragon_ = shot;
  dragon_.Length = length;
  dragon_.BulletID = kept;
  std::copy_n(shot.BulletID.begin(), length, dragon_.BulletID.begin());
  Send(kDragonBullets, dragon_);
}

void BattleManager::SendCatch(wire::MessageId id, int fishId, std::span<const std::int32_t> deadFishIds) {
  CMD_C_CatchRedFish caught{.fish_id = fishId};
  // The count is capped at the record's capacity, and ids past it are left out. An empty list
  // still sends the catch, with a count of 0.
  caught.fish_count = static_cast<int>(std::min(deadFishIds.size(), caught.dead_fish_ids.size()));
  std::copy_n(deadFishIds.begin(), caught.fish_count, caught.dead_fish_ids.begin());
  Send(id, caught);
}

void BattleManager::SendHitRedFish(int fishId, std::span<const std::int32_t> ids) {
  SendCatch(kRedFishHit, fishId, ids);
}
void BattleManager::SendHitBombFish(int fishId, std::span<const std::int32_t> ids) {
  SendCatch(kRedFishHit, fishId, ids);
}
void BattleManager::SendHitSpecialFishArena(int fishId, std::span<const std::int32_t> ids) {
  SendCatch(kArenaRedFishHit, fishId, ids);
}

void BattleManager::SendXocRuaChoice(int index) { Send(kDishChoice, CMD_C_XocRuaChoice{index}); }
void BattleManager::SendLatHinhChoice(const CMD_C_OpenImageChoice& choice) { Send(kOpenImageChoice, choice); }
void BattleManager::SendThanTaiChoice(const CMD_C_BonusGameThanTaiChoice& choice) { Send(kThanTaiChoice, choice); }
void BattleManager::SendZuvIzovChoice(const CMD_C_BonusGameZuvIzovChoice& choice) { Send(kZuvIzovChoice, choice); }
void BattleManager::SendGetSkillInfo() { Send(kSkillInfoRequest); }
void BattleManager::SendUserUp() { Send(kUserUp); }

}  // namespace ZUVI
