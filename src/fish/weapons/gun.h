// A seat's cannon: it turns, keeps its bet and its bullets in flight, and fires.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/wire/records/shots.h"

namespace ZUVI {

class Bullet;
class Picture;

class Gun : public Component {
 public:
  /// Seconds between two shots of a held finger.
  static constexpr float kFireInterval = 0.15f;
  /// From the cannon's middle to where its shots leave the barrel, in logical pixels.
  static constexpr float kMuzzleLength = 62;
  /// Seconds of cool-down left that count as none.
  static constexpr float kCooldownSlack = 0.0005f;
  /// Own bullets in flight, and bullets that the table draws, on a weak device for the first seconds of a cannon and
  /// after them or on any other device.
  static constexpr int kStartBullets = 10;
  static constexpr int kStartTableBullets = 30;
  static constexpr int kMaxBullets = 30;
  static constexpr int kMaxTableBullets = 60;
  static constexpr float kLimitWindow = 10;

  int seatNo = 0;
  bool isMe = false;
  int bet = 10;
  /// The cannon's limits start low on a device below medium quality, and rise after `kLimitWindow` seconds.
  void StartLimitWindow();
  /// Own bullets in flight that this cannon allows.
  int bulletLimit() const { return bulletLimit_; }
  /// Bullets of every seat that the table draws while this is the own cannon.
  int tableBulletLimit() const { return tableLimit_; }
  int bulletsInFlight() const { return inFlight_; }
  /// The id of the last own shot.
  int lastBulletId() const { return lastBulletId_; }

  /// The muzzle's direction in degrees, anticlockwise from +x.
  float angle() const { return angle_; }
  void AimAt(Vec2 target);
  /// Turns the barrel towards the seat's locked fish, every frame while the lock lasts: a stone cannon too follows it
  /// straight.
  void FollowLock(Vec2 fish);
  void SetAngle(float degrees);

  enum class Refusal { None, Cooling, TooMany, NoMoney, Silenced };
  /// An own shot at a screen point. `money` is the seat's balance; on success the bet is to be paid.
  Refusal Shoot(Vec2 target, std::int64_t money, int lockFishId = 0);
  /// Another seat's shot, as the server tells it; its angle is the record's (`FireRecordAngle`).
  void ShowShot(const CMD_S_UserFire& shot);
  /// The cool-down since the last shot has passed.
  bool CanShoot() const { return cooldown_ <= kCooldownSlack; }
  /// The centre of the cannon on the screen.
  Vec2 Position() const;

  /// Seconds between two own shots: a fast-fire item or gift changes it for a while.
  float fireInterval = kFireInterval;
  /// While set no shot leaves the cannon: a fish tide speeds up time.
  bool silenced = false;
  /// While set the own skill's effect plays, and the cannon waits for it.
  bool usingSkill = false;
  /// While set the cannon has been turned to stone by a boss: it fires on, its aim mirrored.
  bool stoned = false;
  /// No shot leaves the cannon for `seconds`, or longer when it is cooling anyway.
  void DisableShootInTime(float seconds) { cooldown_ = std::max(cooldown_, seconds); }
  /// A new bet in the barrel: it draws back and returns, and fires nothing while it draws back.
  void PlayChangeGunEffect();
  /// Turns the cannon to stone, in the grey of rock, or back.
  void SetGunToStoneState(bool isStone);
  /// The barrel of the gun in the seat's hands: 0 the seat's normal one at its level, a charged skill's (1 to 4) or a
  /// boss gun's (101 to 107) in its colours.
  void ShowLook(int type);
  /// The cannon's level, the place of its bet among the room's bets: the normal barrel and the shots grow with it
  /// (five looks), and the shots' kind in the fire and hit records is the level's.
  void SetLevel(int level);
  BulletKind bulletKind() const { return bulletKind_; }
  /// Where the barrel's shots leave it, a node that turns with it.
  Node& Muzzle();
  /// Takes every bullet of this cannon off the screen and starts the table's bullet ids again from the first.
  void ClearAllBullet();
  /// The kick of a skill leaving the barrel: a deep recoil and a flash at the muzzle in the skill's colour.
  void PlayGunFireAnimSkill(int kind);

 private:
  friend class Bullet;
  void OnStarted() override;
  void OnUpdate() override;
  void Launch(int bulletId, BulletKind kind, int multiple, float angle, int lockFishId);
  /// The bullet goes back to this cannon's pool.
  void BulletEnded(Bullet& bullet);
  Node* Barrel() const;
  void RefreshBarrel();
  /// The looks of the normal barrel and its shots, one a level.
  static constexpr int kLooks = 5;
  static constexpr float kRaisedScale = 1.2f;

  float angle_ = 90;
  float cooldown_ = 0;
  int inFlight_ = 0;
  int bulletLimit_ = kMaxBullets;
  int tableLimit_ = kMaxTableBullets;
  int lastBulletId_ = 0;
  int look_ = 0;
  int level_ = 0;
  int drawnLevel_ = 0;
  BulletKind bulletKind_ = BULLET_KIND_1_NORMAL;
  std::string barrelName_;
  std::shared_ptr<const Picture> bulletPicture_;
  /// Bullets made once and reused: a hidden one is free.
  std::vector<Ref<Bullet>> free_;
  /// Every bullet the cannon has made, flying or free.
  std::vector<Ref<Bullet>> made_;
};

/// The seats that have a cannon.
constexpr bool HasCannon(int seat) { return seat == 0 || seat == 2 || seat == 3 || seat == 5; }
/// Seats 3 to 5 sit at the top, turned half round.
constexpr bool IsTopSeat(int seat) { return seat >= 3; }
/// Where a seat's cannon stands on the 1280x720 screen.
Vec2 SeatPosition(int seat);
/// The angle of a fire record, as every client of a room reads it: radians from the seat's own forward (up the screen
/// for the bottom seats, down it for the top ones), anticlockwise on the screen. `degrees` is the shot's direction on
/// the screen, anticlockwise from the right.
float FireRecordAngle(int seat, float degrees);
/// The direction on the screen, in degrees anticlockwise from the right, of a fire record's angle.
float ScreenAngleOfFire(int seat, float radians);

}  // namespace ZUVI
