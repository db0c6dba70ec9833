#include "fish/weapons/bullet.h"

#include <cmath>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/base_boss.h"
#include "fish/bosses/boss_guns.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/bullet_hit_looks.h"
#include "fish/weapons/effect_pool.h"
#include "fish/weapons/gun.h"
#include "fish/weapons/net_fade.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr char kNet[] = "BulletNet";
/// A net for every bullet that four cannons can have in flight.
constexpr int kNets = 4 * Gun::kMaxBullets;

}  // namespace

void Bullet::Fire(Gun& gun, int bulletId, BulletKind kind, int multiple, float angle, int lockFishId) {
  gun_ = &gun;
  bulletId_ = bulletId;
  kind_ = kind;
  multiple_ = multiple;
  lockFishId_ = lockFishId;
  flying_ = true;
  const Vec2 direction(std::cos(angle), std::sin(angle));
  velocity_ = direction * kSpeed;
  node().SetPosition(Vec3(gun.Position() + direction * 60.0f, -1));
  node().SetAngle(glm::degrees(angle) - 90);
}

void Bullet::OnUpdate() {
  if (!flying_) return;
  const float step = DeltaTime();
  // A bullet that hits nothing bounces on until it does: its bet is paid, and only a hit reports it.
  if (!gun_) return End();
  Vec2 position(node().position());
  if (lockFishId_ != 0) {
    BaseObject* target = FishManager::Instance().Find(lockFishId_);
    if (target && target->node().active() && target->IsAlive()) return Home(*target, position, step);
    // Its fish has gone: the bullet flies on straight.
    lockFishId_ = 0;
  }
  position += velocity_ * step;
  // Off an edge it comes back in, mirrored.
  for (int axis = 0; axis < 2; ++axis) {
    if (position[axis] < 0) position[axis] = -position[axis], velocity_[axis] = std::abs(velocity_[axis]);
    if (position[axis] > kScreen[axis]) {
      position[axis] = 2 * kScreen[axis] - position[axis];
      velocity_[axis] = -std::abs(velocity_[axis]);
    }
  }
  node().SetPosition(Vec3(position, node().position().z));
  node().SetAngle(glm::degrees(std::atan2(velocity_.y, velocity_.x)) - 90);
  if (BaseObject* fish = FishUnder()) Explode(*fish);
}

void Bullet::Home(BaseObject& fish, Vec2 position, float step) {
  // A locked bullet makes straight for its fish, faster than a free one, through any other fish on its way; it hits
  // once it has reached the fish, which it sees by the fish lying behind it.
  const Vec2 before = Normalized(velocity_);
  const Vec2 toward = Normalized(PosConverter::ScreenOf(fish) - position);
  if (glm::dot(toward, before) < 0) return Explode(fish);
  velocity_ = toward * kSpeed;
  position += toward * (kLockSpeed * step);
  node().SetPosition(Vec3(position, node().position().z));
  node().SetAngle(glm::degrees(std::atan2(toward.y, toward.x)) - 90);
}

BaseObject* Bullet::FishUnder() const { return PosConverter::FishAt(Vec2(node().WorldPosition()), lockFishId_); }

void Bullet::Explode(BaseObject& fish) {
  // A weak device spares itself the fish's answer to a hit.
  if (GameConfig::Instance().DeviceQuality >= EnumDeviceQuality::Medium) fish.Hurt(bulletId_);
  const bool mine = gun_ && gun_->isMe;
  // A Medusa's or Poseidon's bullet reports its skill hit while the seat's gun is ready; else it is an ordinary one.
  BossGuns* guns = BossGuns::Instance();
  const bool bossGunHit = !GameConfig::Instance().IsOnFakeFishDie && gun_ && guns &&
                          (kind_ == BULLET_KIND_BOSS_1 || kind_ == BULLET_KIND_BOSS_3) &&
                          guns->IsReady(gun_->seatNo, kind_);
  if (mine) {
    // The tutorial makes up its catches: from the sixth bullet on, a hit kills.
    if (GameConfig::Instance().IsOnFakeFishDie) {
      // Each kill starts the count again, so that every fish takes its six shots.
      if (bulletId_ >= kTutorialKillingBullet) {
        BattleManager::Instance().BulletID = 0;
        Notify(KeyAction::FishingTutorial_KillFish, fish.id(), static_cast<int>(fish.kind()), multiple_);
      }
    } else {
      BattleManager& battle = BattleManager::Instance();
      // A boss's hit names one of the fish it carries; any other fish's hit goes out as it is. Either is followed by
      // the hit of the bullet itself, or a boss gun's skill hit. The server counts a bullet once, however often its
      // hit comes.
      if (IsBossKind(fish.kind())) {
        battle.SendHitBossFish(FishManager::Instance().RandomChildOf(fish.id()), fish.id(), bulletId_, multiple_);
      } else {
        battle.SendHitFish(fish.id(), bulletId_, kind_, multiple_);
      }
      if (!bossGunHit) battle.SendHitFish(fish.id(), bulletId_, kind_, multiple_);
    }
  }
  if (bossGunHit) guns->BulletHit(gun_->seatNo, kind_, fish, bulletId_, multiple_, mine);
  ShowNet(Vec2(node().position()));
  End();
}

void Bullet::PrewarmNets() {
  Service<EffectPool>().Prewarm(kNet, EffectLayer(), kNets);
  PrewarmBulletHitLooks();
}

void Bullet::ShowNet(Vec2 at) {
  // Nets are reused: the oldest one that has faded comes back, or at the most the oldest of all, nearly faded.
  if (PlayBulletHitLooks(kind_, at)) return;
  Node* const net = Service<EffectPool>().Take(kNet, EffectLayer(), kNets);
  if (!net) return;
  net->SetPosition(Vec3(at, -1));
  net->Need<NetFade>().Play();
}

void Bullet::End() {
  if (!flying_) return;
  flying_ = false;
  if (gun_) return gun_->BulletEnded(*this);
  node().Destroy();
}

}  // namespace ZUVI
