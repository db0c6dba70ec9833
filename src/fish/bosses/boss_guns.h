// The boss guns of the seats: which guns each seat owns and whether they may fire, the gun in each seat's hands, the
// own gun's arming and firing by touch, and the server's results of the Medusa's stone and the Poseidon's chain.
#pragma once

#include <array>
#include <map>
#include <span>

#include "base/math.h"
#include "engine/scene/component.h"
#include "fish/room/battle_manager.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/shots.h"

namespace ZUVI {

class BaseObject;
class GamePlayer;
class BulletLightning;

class BossGuns : public Component {
 public:
  /// The guns of the current room's table, made on first use; null outside a fish room.
  static BossGuns* Instance();

  /// Seconds after an own boss-gun shot in which that gun cannot be made ready again.
  static constexpr float kBlockSeconds = 2;
  /// Seconds that the Medusa's stone and the Poseidon's stun or stone hold a fish.
  static constexpr float kStateSeconds = 10;
  /// Seconds between two links of the Poseidon's chain.
  static constexpr float kChainStep = 0.2f;

  static constexpr bool IsBossGun(int type) { return type >= GUN_SKILL_MEDUSA && type <= GUN_SKILL_DRAGON; }
  /// The text key of a boss gun's name; empty for any other type.
  static const char* NameKey(int type);

  /// The guns that the server lists for a user: they are added, and those it no longer lists are taken away.
  void dealListSpecialGunsInfoDetail(const CMD_S_ListSpecialGunInfoDetail& list);
  bool Has(int seatNo, int type) const;
  bool IsReady(int seatNo, int type) const;
  /// The gun in a seat's hands: 0 the normal cannon, else a boss gun.
  int GunType(int seatNo) const;
  /// Puts a gun into a seat's hands; a boss gun must be one that the seat owns. The cannon takes its look.
  void SetGun(int seatNo, int type);

  /// Arms the own boss gun when it is ready, so that this touch fires it; false when it is not.
  bool IsHasBossSkillFire();
  /// The armed skill or boss gun; 0 for none.
  int armed() const { return armed_; }
  /// A touch on the sea: fires the own boss gun there when it is ready. False leaves the touch to the cannon.
  bool FireByTouch(Vec2 at);

  /// Draws a seat's boss-gun shot; the own shot (`mine`) reports what it took once its effect is over.
  void DrawShot(const CMD_C_Skill_UserFire& shot, bool mine);

  /// A Medusa's or Poseidon's bullet (`kind` 101 or 103) of a seat has hit a fish. While the seat's gun of that kind
  /// is ready, the gun is spent and, for the own seat, the skill hit is reported: the Medusa's names the fish, the
  /// Poseidon's up to five fish around it. False when the gun is not ready: the hit is an ordinary one.
  bool BulletHit(int seatNo, int kind, const BaseObject& fish, int bulletId, int multiple, bool mine);
  /// Radius of the Poseidon bullet's circle, around the fish it hit: half the screen's height.
  static constexpr float kPoseidonReach = kScreenHeight / 2;
  static constexpr int kPoseidonFish = 5;
  static constexpr int kPoseidonMostKind = 40;

  /// A gun of a seat, as the server lists it; an own gun in its block after a shot is kept as not ready.
  void AddSpecialGun(int seatNo, CMD_S_SpecialGunInfoDetail gun);

  /// The server's result of a boss gun's bullet: the fish it turned to stone or chained.
  void dealUserUseSkillGunBoss(const CMD_S_UseSkillGunBossSpecial& result);

  /// The dragon gun: a user's charge, a seat's shot as the server tells it, and the own fan.
  void dealUserUseDragonGun(const CMD_S_NormalDragonBulletUse& info);
  void dealUserUseDragonSkill(const CMD_S_ReceiveSpecialDragonBullet& shot);
  /// Bullets of one dragon shot: the seat's allowance within what the record holds.
  static int DragonBullets(int limit);

  /// Another seat's shot of the lightning gun at a fish: its beam goes there.
  void ShowLightningShot(int seatNo, int fishId);
  /// The seat's lightning beam, made on first use.
  BulletLightning& LightningOf(int seatNo);
  /// The next id of an own boss-gun shot.
  int NextBulletId() { return BattleManager::Instance().NextBulletId(); }

  /// A seat leaves: it owns nothing any more.
  void ClearSeat(int seatNo);

 private:
  struct SeatGuns {
    std::map<int, CMD_S_SpecialGunInfoDetail> guns;
    int gunType = 0;
    CMD_S_NormalDragonBulletUse dragon{};
  };

  void RemoveSpecialGun(int seatNo, int type);
  /// Whether a gun of the own seat may be marked ready now: not in the block after its last shot.
  bool CanPlaySpecialBullet(int type) const;
  void StartBlock(int type);
  void PlayMedusa(const CMD_S_UseSkillGunBossSpecial& result);
  void PlayPoseidon(const CMD_S_UseSkillGunBossSpecial& result);
  void FireDragon(GamePlayer& me, Vec2 at);
  void DrawDragon(int seatNo, Vec2 at, std::span<const int> ids, bool mine);
  /// The own dragon gun's charge over the cannon, while it is in the own hands.
  void ShowDragonProgress();

  std::array<SeatGuns, 6> seats_{};
  std::array<Ref<BulletLightning>, 6> beams_{};
  /// Gun types of the own seat in their block after a shot.
  std::map<int, bool> blocked_;
  int armed_ = 0;
};

}  // namespace ZUVI
