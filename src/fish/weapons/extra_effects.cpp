/*
 * Sizes a skill effect's sprite to a square and then hangs the effect on another node. Sizing
 * comes first in each `Init`; the two glows then go to the cannon's muzzle, while the spark goes
 * under whatever parent it is given.
 */
#include "fish/weapons/extra_effects.h"

#include "engine/content/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "fish/room/game_player.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"

namespace ZUVI {
namespace {

/// Puts the effect at the muzzle of the seat's cannon, under it, so it follows the barrel as it turns.
void AtMuzzle(Node& effect, GamePlayer& player) {
  // Without a cannon the effect stays under its present parent.
  Gun* gun = player.gun();
  if (!gun) return;
  Node& muzzle = gun->Muzzle();
  effect.SetParent(muzzle);
  // Set after the change of parent, so that place and turn count from the muzzle.
  effect.SetPosition(Vec3(0, 0, -0.1f));
  effect.SetRotation(Quat(1, 0, 0, 0));
  PosConverter::AdoptLayer(effect);
}

}  // namespace

void SizedScreenEffect::Size() {
  if (!_rectSprite) _rectSprite = node().GetBelow<Sprite>();
  const float side = static_cast<float>(SideFor(static_cast<int>(kScreenWidth)));
  if (!_rectSprite) return;
  _rectSprite->size = Vec2(side);
  rateScale = _rectSprite->size->y / side;
  node().SetScale(rateScale);
}

void EffectExtraLightning::Init(GamePlayer& player) {
  Size();
  AtMuzzle(node(), player);
}

void EffectExtraTorpedo::Init(GamePlayer& player) {
  Size();
  AtMuzzle(node(), player);
}

void EffectLightningHitFish::Init(Node& parent) {
  Size();
  // A place on the screen given before this call survives the move.
  node().SetParent(parent, Node::Keep::World);
}

ZUVI_SCRIPT(EffectExtraLightning)
ZUVI_SCRIPT(EffectExtraTorpedo)
ZUVI_SCRIPT(EffectLightningHitFish)

}  // namespace ZUVI
