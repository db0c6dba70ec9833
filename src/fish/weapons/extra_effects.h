// The glows that a skill gun wears at its muzzle, and the spark where the lightning strikes a fish: each a square of
// 300 logical pixels on a 1280-wide screen, sized once when it is put in place.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class GamePlayer;
class Sprite;

/// The base of the three: it sizes the effect's sprite and scales the effect to match.
class SizedScreenEffect : public Component {
 public:
  /// The side of the square, in whole pixels, for a screen so wide.
  static int SideFor(int screenWidth) { return screenWidth * 300 / 1280; }
  /// The effect's scale after sizing: the sprite's resulting height over the side.
  float rateScale = 1;

 protected:
  void Size();
  Ref<Sprite> _rectSprite;
};

/// The crackling glow at the lightning gun's muzzle, while the seat holds it.
class EffectExtraLightning : public SizedScreenEffect {
 public:
  /// Goes to the muzzle of the seat's cannon and turns with it.
  void Init(GamePlayer& player);
};

/// The torpedo's glow at the muzzle, while the seat's torpedo is armed.
class EffectExtraTorpedo : public SizedScreenEffect {
 public:
  void Init(GamePlayer& player);
};

/// The spark where the lightning gun's beam meets a fish, or leaves the muzzle.
class EffectLightningHitFish : public SizedScreenEffect {
 public:
  /// Goes under `parent`, keeping its place on the screen.
  void Init(Node& parent);
};

}  // namespace ZUVI
