// Builds every message that the player sends to the fish room's game server, and keeps the own seat and the totals of
// the current room visit.
#pragma once

#include <map>
#include <span>

#include "net/wire/ids.h"
#include "net/wire/records/bonus.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/room.h"
#include "net/wire/records/shots.h"

namespace ZUVI {

class BattleManager {
 public:
  /// The configuration's value for no seat and no desk.
  static constexpr int kNoSeat = 255;
  static BattleManager& Instance();

  void SendOpenFire(CMD_C_UserFire shot);
  void SendOpenFireArena(CMD_C_UserFire shot);
  /// The arena form while an arena round plays.
  void SendHitFish(int fishId, int bulletId, BulletKind bulletKind, int bulletMultiple);
  void SendHitFishArena(int fishId, int bulletId, BulletKind bulletKind, int bulletMultiple);
  void SendHitBossFish(int fishId, int bossId, int bulletId, int bulletMultiple);
  void SendSkillHitFish(const CMD_C_Skill_CatchFish& hit);
  void SendOpenSkillFire(const CMD_C_Skill_UserFire& shot);
  /// Ids past the fifteenth are dropped; the slots after `Length` keep the ids of the shot before.
  void SendOpenFireDragonSpecial(const CMD_C_SendSpecialDragonBullet& shot);
  void SendHitRedFish(int fishId, std::span<const std::int32_t> deadFishIds);
  void SendHitBombFish(int fishId, std::span<const std::int32_t> deadFishIds);
  void SendHitSpecialFishArena(int fishId, std::span<const std::int32_t> deadFishIds);
  void SendXocRuaChoice(int index);
  void SendLatHinhChoice(const CMD_C_OpenImageChoice& choice);
  void SendThanTaiChoice(const CMD_C_BonusGameThanTaiChoice& choice);
  void SendZuvIzovChoice(const CMD_C_BonusGameZuvIzovChoice& choice);
  void SendGetSkillInfo();
  void SendUserUp();

  /// A new room visit: the counters, the bullet ids and the arena flag; the money, the guns, the seat and the desk
  /// stay.
  void InitData();

  /// The running id of the own bullets, skill shots and boss-gun shots of this visit: each takes the next.
  int BulletID = 0;
  int NextBulletId() { return ++BulletID; }

  int MySeatNo = kNoSeat;
  int MyDeskNo = kNoSeat;
  std::int64_t TotalCoinBulletFire = 0;
  std::int64_t CurrentMoney = 0;
  bool IsArenaPlaying = false;
  /// While the room is joined again after a lost connection: nothing goes out, since a new connection takes no play
  /// before its logon (a bullet still in flight that meets a fish then is dropped with a log line).
  bool Rejoining = false;
  int GemGetWhenPlay = 0;
  std::map<int, CMD_S_SpecialGunInfoDetail> MySpecialGuns;
  /// Own catches of this visit by kind, outside arena rounds.
  std::map<FishKind, int> mapFishDie;

 private:
  void SendCatch(wire::MessageId id, int fishId, std::span<const std::int32_t> deadFishIds);
  template <class... Args>
  void Send(wire::MessageId id, Args&&... args);

  CMD_C_SendSpecialDragonBullet dragon_{};
};

}  // namespace ZUVI
