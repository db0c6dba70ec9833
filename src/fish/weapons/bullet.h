// A bullet: it flies straight, bounces off the screen's edges or homes on a locked fish, and reports its hit.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

class BaseObject;
class Gun;

class Bullet : public Component {
 public:
  /// Pixels a second on a 1280 wide screen.
  static constexpr float kSpeed = 900;
  /// A bullet locked on a fish, pixels a second on a 1280 wide screen.
  static constexpr float kLockSpeed = 1600;
  /// The layer of the fish colliders.
  static constexpr int kFishLayer = 9;
  static constexpr int kTutorialKillingBullet = 6;

  /// Makes the nets and water bubbles that bullets show where they strike, so that play need not.
  static void PrewarmNets();

  void Fire(Gun& gun, int bulletId, BulletKind kind, int multiple, float angle, int lockFishId);

  int bulletId() const { return bulletId_; }
  int lockFishId() const { return lockFishId_; }
  bool flying() const { return flying_; }
  /// Takes the bullet off the screen unfired at anything: it goes back to its cannon's pool.
  void Recall() { End(); }

 private:
  void OnUpdate() override;
  BaseObject* FishUnder() const;
  void Home(BaseObject& fish, Vec2 position, float step);
  void Explode(BaseObject& fish);
  void End();
  void ShowNet(Vec2 at);

  Ref<Gun> gun_;
  Vec2 velocity_{0};
  int bulletId_ = 0;
  BulletKind kind_{};
  int multiple_ = 0;
  int lockFishId_ = 0;
  bool flying_ = false;
};

}  // namespace ZUVI
