#include "fish/weapons/gun.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/signed_angle.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/bullet.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

constexpr float kRecoil = 10;
constexpr float kRecoilSeconds = 0.08f;
/// A change of bet draws the barrel this far into its base, and back, each way in this time.
constexpr float kChangeDraw = 24;
constexpr float kChangeSeconds = 0.1f;

}  // namespace

Vec2 SeatPosition(int seat) {
  constexpr float kLeft = 640 - 375, kRight = 640 + 375, kBottom = 44, kTop = 720 - 44;
  switch (seat) {
    case 0: return {kLeft, kBottom};
    case 1: return {640, kBottom};
    case 2: return {kRight, kBottom};
    case 3: return {kRight, kTop};
    case 4: return {640, kTop};
    default: return {kLeft, kTop};
  }
}

float FireRecordAngle(int seat, float degrees) {
  const float forward = IsTopSeat(seat) ? -90.0f : 90.0f;
  return glm::radians(std::remainder(degrees - forward, 360.0f));
}

float ScreenAngleOfFire(int seat, float radians) {
  const float forward = IsTopSeat(seat) ? -90.0f : 90.0f;
  return std::remainder(glm::degrees(radians) + forward, 360.0f);
}

void Gun::OnStarted() { StartLimitWindow(); }

void Gun::StartLimitWindow() {
  Stop("limits");
  bulletLimit_ = kMaxBullets;
  tableLimit_ = kMaxTableBullets;
  if (GameConfig::Instance().DeviceQuality >= EnumDeviceQuality::Medium) return;
  bulletLimit_ = kStartBullets;
  tableLimit_ = kStartTableBullets;
  After(
      kLimitWindow,
      [this] {
        bulletLimit_ = kMaxBullets;
        tableLimit_ = kMaxTableBullets;
      },
      "limits");
}

Vec2 Gun::Position() const { return Vec2(node().WorldPosition()); }

Node* Gun::Barrel() const {
  const Ref<Node> barrel = node().Find("Barrel");
  return barrel ? barrel.get() : &node();
}

void Gun::ShowLook(int type) {
  look_ = type;
  RefreshBarrel();
}

void Gun::SetLevel(int level) {
  level_ = level;
  // Levels past the tenth have no kind of their own: their shots keep the last one.
  if (level >= 0 && level <= BULLET_KIND_5_ION) bulletKind_ = static_cast<BulletKind>(level);
  const int drawn = std::clamp(level, 0, kLooks - 1);
  if (drawn == drawnLevel_) return;
  drawnLevel_ = drawn;
  bulletPicture_ = Service<Resources>().Find<Picture>(drawn == 0 ? "bullet" : fmt::format("bullet_l{}", drawn), "fish");
  RefreshBarrel();
}

void Gun::RefreshBarrel() {
  const Ref<Node> body = node().Find("Barrel/Body");
  const Ref<Sprite> sprite = body ? body->Get<Sprite>() : nullptr;
  if (!sprite) return;
  // The scene gives each seat's barrel its colour; the levels are variants of it.
  if (barrelName_.empty()) {
    const std::string& name = sprite->picture().name();
    barrelName_ = name.substr(name.rfind('/') + 1);
  }
  std::string wanted = barrelName_;
  if (look_ != 0) {
    wanted = fmt::format("{}_{}", look_ > 100 ? "boss_gun" : "skill_gun", look_);
  } else if (drawnLevel_ > 0) {
    wanted = fmt::format("{}_l{}", barrelName_, drawnLevel_);
  }
  if (const auto picture = Service<Resources>().Find<Picture>(wanted, "fish")) sprite->SetPicture(*picture);
  // A stronger normal barrel stands a little larger.
  body->SetScale(look_ == 0 && drawnLevel_ > 0 ? kRaisedScale : 1.0f);
}

Node& Gun::Muzzle() {
  if (const Ref<Node> muzzle = node().Find("Barrel/Muzzle")) return *muzzle;
  // Where the barrel ends, as far from the cannon's middle as the shots start.
  Node& muzzle = Barrel()->AddChild("Muzzle");
  muzzle.SetPosition(Vec3(0, kMuzzleLength - 6, -0.2f));
  return muzzle;
}

void Gun::SetAngle(float degrees) {
  // A bottom cannon points upwards, a top one downwards, never into its own edge.
  degrees = IsTopSeat(seatNo) ? std::clamp(degrees, -175.0f, -5.0f) : std::clamp(degrees, 5.0f, 175.0f);
  angle_ = degrees;
  Barrel()->SetAngle(degrees - 90 - node().angle());
}

void Gun::AimAt(Vec2 target) {
  const Vec2 from = Position();
  if (glm::length(target - from) < 1) return;
  float degrees = SignedAngle(kRight, Vec3(target - from, 0));
  // A cannon of stone still fires, but its aim is mirrored about its own upright.
  if (stoned) degrees = (IsTopSeat(seatNo) ? -180.0f : 180.0f) - degrees;
  SetAngle(degrees);
}

void Gun::FollowLock(Vec2 fish) {
  const Vec2 from = Position();
  if (glm::length(fish - from) >= 1) SetAngle(SignedAngle(kRight, Vec3(fish - from, 0)));
}

void Gun::BulletEnded(Bullet& bullet) {
  --inFlight_;
  if (GameTableUI* table = GameTableUI::Instance()) table->bulletsDrawn = std::max(0, table->bulletsDrawn - 1);
  bullet.node().SetActive(false);
  free_.push_back(&bullet);
}

void Gun::OnUpdate() { cooldown_ = std::max(0.0f, cooldown_ - DeltaTime()); }

Gun::Refusal Gun::Shoot(Vec2 target, std::int64_t money, int lockFishId) {
  if (silenced || usingSkill) return Refusal::Silenced;
  // Frame times do not add up exactly to the interval; without the slack a shot would wait one frame more.
  if (cooldown_ > kCooldownSlack) return Refusal::Cooling;
  if (inFlight_ >= bulletLimit_) return Refusal::TooMany;
  if (money < bet) return Refusal::NoMoney;
  AimAt(target);
  cooldown_ = fireInterval;
  const int bulletId = lastBulletId_ = BattleManager::Instance().NextBulletId();
  Launch(bulletId, bulletKind_, bet, glm::radians(angle_), lockFishId);
  const CMD_C_UserFire shot{.bullet_kind = bulletKind_,
                            .angle = FireRecordAngle(seatNo, angle_),
                            .bullet_mulriple = bet,
                            .lock_fishid = lockFishId,
                            .bullet_id = bulletId};
  // An arena match has shots of its own, paid from the match's coins.
  BattleManager& battle = BattleManager::Instance();
  if (battle.IsArenaPlaying) {
    battle.SendOpenFireArena(shot);
  } else {
    battle.SendOpenFire(shot);
  }
  return Refusal::None;
}

void Gun::ShowShot(const CMD_S_UserFire& shot) {
  // Another seat's bullets are drawn within its own limit and the room that the table leaves beside the own cannon's.
  if (inFlight_ >= bulletLimit_) return;
  GameTableUI* table = GameTableUI::Instance();
  if (table && !isMe && !table->HasRoomForOtherBullet()) return;
  // A value that is no angle leaves the cannon as it stands.
  if (std::isfinite(shot.angle)) SetAngle(ScreenAngleOfFire(seatNo, shot.angle));
  Launch(shot.bullet_id, shot.bullet_kind, shot.bullet_mulriple, glm::radians(angle_), shot.lock_fishid);
}

void Gun::Launch(int bulletId, BulletKind kind, int multiple, float angle, int lockFishId) {
  Bullet* bullet = nullptr;
  while (!free_.empty() && !bullet) {
    bullet = free_.back().get();
    free_.pop_back();
  }
  if (!bullet) {
    Node& made = Service<Resources>().Get<Prefab>("Bullet")->Instantiate(node().parent() ? *node().parent() : node());
    PosConverter::AdoptLayer(made);
    bullet = &made.GetOrAdd<Bullet>();
    made_.emplace_back(bullet);
    // Room for them all, so that a bullet coming back never grows the list.
    free_.reserve(kMaxBullets);
    made_.reserve(kMaxTableBullets);
  }
  ++inFlight_;
  if (GameTableUI* table = GameTableUI::Instance()) ++table->bulletsDrawn;
  bullet->node().SetActive(true);
  if (const Ref<Sprite> sprite = bullet->node().GetBelow<Sprite>(); sprite && bulletPicture_) {
    sprite->SetPicture(*bulletPicture_);
  }
  bullet->Fire(*this, bulletId, kind, multiple, angle, lockFishId);
  Node& barrel = *Barrel();
  if (const Ref<Node> body = barrel.Find("Body")) {
    // A shot cuts short whatever the barrel was doing.
    KillTweens(*body);
    const Vec3 rest(0, 0, 0);
    body->SetPosition(rest - Vec3(0, kRecoil, 0));
    MoveTo(*body, rest, kRecoilSeconds).OwnedBy(this);
  }
}

void Gun::ClearAllBullet() {
  for (const Ref<Bullet>& bullet : made_)
    if (bullet && bullet->flying()) bullet->Recall();
  BattleManager::Instance().BulletID = 0;
}

void Gun::PlayChangeGunEffect() {
  // The cannon fires again as soon as the barrel starts back. The new barrel comes in upright.
  DisableShootInTime(kChangeSeconds);
  SetAngle(IsTopSeat(seatNo) ? -90.0f : 90.0f);
  const Ref<Node> body = Barrel()->Find("Body");
  if (!body) return;
  KillTweensBelow(*body);
  const Vec3 rest(0, 0, 0);
  body->SetPosition(rest);
  MoveTo(*body, rest - Vec3(0, kChangeDraw, 0), kChangeSeconds).OwnedBy(this).OnComplete([this, body] {
    if (body) MoveTo(*body, Vec3(0, 0, 0), kChangeSeconds).Eased(Ease::OutBack).OwnedBy(this);
  });
}

void Gun::PlayGunFireAnimSkill(int kind) {
  if (const Ref<Node> body = Barrel()->Find("Body")) {
    const Vec3 rest(0, 0, 0);
    body->SetPosition(rest - Vec3(0, 3 * kRecoil, 0));
    MoveTo(*body, rest, 4 * kRecoilSeconds).Eased(Ease::OutBack).OwnedBy(this);
  }
  const auto prefab = Service<Resources>().Find<Prefab>("GunSkillFire");
  if (!prefab) return;
  Node& flash = prefab->Instantiate(Muzzle());
  PosConverter::AdoptLayer(flash);
  // The skill's own colour: the laser blue, the waves green, the bomb and the dragon fire, the rest their boss's.
  Color tint{1, 1, 1, 1};
  switch (kind) {
    case 1: tint = {0.55f, 0.85f, 1, 1}; break;
    case 2: tint = {0.5f, 1, 0.85f, 1}; break;
    case 3:
    case 107: tint = {1, 0.6f, 0.25f, 1}; break;
    case 105: tint = {1, 0.35f, 0.2f, 1}; break;
    case 106: tint = {0.75f, 0.6f, 1, 1}; break;
    default: break;
  }
  if (const Ref<Sprite> sprite = flash.GetBelow<Sprite>()) sprite->SetColor(tint);
  flash.DestroyAfter(0.5);
}

void Gun::SetGunToStoneState(bool isStone) {
  stoned = isStone;
  const Color look = isStone ? Color{0.5f, 0.5f, 0.47f, 1} : Color{1, 1, 1, 1};
  node().Walk([look](Node& each) {
    if (const Ref<Sprite> sprite = each.Get<Sprite>()) sprite->SetColor(look);
  });
}

}  // namespace ZUVI
