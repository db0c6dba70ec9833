// What bosses do to the whole room: the Medusa's arrows that turn the fish on one side of her to stone, and her gaze
// that turns a row of cannons to stone for a while. The stone ends by itself.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class BossRoomEffects : public Component {
 public:
  /// The effects of the current room's table, made on first use; null outside a fish room.
  static BossRoomEffects* Instance();

  /// Seconds that the stone holds fish and cannons.
  static constexpr float kStoneSeconds = 10;
  /// How closely a fish must lie along the arrows' way to be struck: the cosine of the widest angle.
  static constexpr float kArrowCone = 0.7f;

  /// The Medusa's volley from a screen point toward the right edge (or the left): the fish in its way turn to stone.
  void PlayFishTurnStonedEffectWhenShot(Vec2 start, bool fromLeft);
  /// The Medusa's gaze on the bottom row of seats (0 to 2) or the top one (3 to 5): their cannons turn to stone, and
  /// back again ten seconds later.
  void SetPlayerToStone(bool toBottom, bool isStone);
  bool IsStone(int seatNo) const;
};

}  // namespace ZUVI
