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
  /// `drawVolley` draws arrows in screen pixels, for a Medusa that shoots none of her own.
  void PlayFishTurnStonedEffectWhenShot(Vec2 start, bool fromLeft, bool drawVolley = true);
  /// How closely a fish must lie below (or above) the Medusa's eyes for her gaze to strike it.
  static constexpr float kGazeCone = 0.4f;
  /// Her gaze from a screen point down the screen (or up): half a second later the fish that way turn to stone.
  void PlayFishTurnStonedEffectWhenLaser(Vec2 start, bool toBottom);
  /// The Medusa's gaze on the bottom row of seats (0 to 2) or the top one (3 to 5): their cannons turn to stone, and
  /// back again ten seconds later.
  void SetPlayerToStone(bool toBottom, bool isStone);
  bool IsStone(int seatNo) const;

  /// Sets every fish that can burn on fire (bosses and special fish cannot); a fish that burns already keeps its fire.
  void SetAllFishBurn();
  /// `delay` seconds on, every fish stops burning; a later call replaces a waiting one.
  void handleRemoveBurnAllFish(float delay);
  /// Shakes the view of the sea for `seconds`.
  static void ShakeEffect(float seconds);

 private:
  /// Turns to stone the fish whose way from a screen point lies within a cone about a direction.
  void StoneAlong(Vec2 start, Vec2 direction, float cone);
};

}  // namespace ZUVI
