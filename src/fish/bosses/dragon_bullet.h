// The dragon gun's fan of bullets: one bullet for each of the seat's allowance, spread over 120 degrees around the
// aim. Each flies out from the muzzle, and on the first living fish under it shows the hit, explodes into a net and
// stops; only the own seat's bullets report their hit.
#pragma once

#include <span>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Gun;

class BulletDragon : public Component {
 public:
  /// The fan's spread, the flight's reach in screen widths and its seconds, and the pause before a bullet looks.
  static constexpr float kSpread = 120;
  static constexpr float kReach = 1.5f;
  static constexpr float kFlight = 1.5f;
  /// A bullet that meets nothing goes after a second, two thirds of its way.
  static constexpr float kLife = 1;
  static constexpr float kFirstLook = 0.1f;

  /// The turn of bullet `index` of a fan of `count`, in degrees: 0 first, then alternately right and left, each in a
  /// lane of its own within the spread.
  static float TurnOf(int index, int count);
  /// Fires a seat's fan toward `target`: one bullet for each id (the own ids report; another seat's draw only).
  static std::vector<BulletDragon*> Fan(const Gun& gun, Vec2 target, std::span<const int> ids, bool mine);

  int bulletId = 0;
  bool isMe = false;
  int seatNo = 0;
  bool exploded() const { return exploded_; }

 private:
  void OnUpdate() override;
  void Explode();

  double started_ = 0;
  bool exploded_ = false;
};

}  // namespace ZUVI
