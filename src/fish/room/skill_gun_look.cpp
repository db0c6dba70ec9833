// The look of a seat's cannon while it holds a skill: the barrel of the charged skill or of the boss gun, and the
// glows at its muzzle.
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_guns.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/room/game_player.h"
#include "fish/weapons/extra_effects.h"
#include "fish/weapons/gun.h"
#include "framework/sound/sound_manager.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

void GamePlayer::ResetExtraEffect() {
  for (Ref<Node>* effect : {&effectExtraForLightning, &effectExtraForGunTorpedo}) {
    if (*effect) (*effect)->Destroy();
    *effect = nullptr;
  }
}

void GamePlayer::setSkillGunType(int kind) {
  ResetExtraEffect();
  Gun* cannon = gun();
  if (!cannon) return;
  cannon->ShowLook(kind);
  if (kind != 0) {
    // The new barrel swells into place.
    if (const Ref<Node> barrel = cannon->node().Find("Barrel")) PunchScale(*barrel, 0.25f, 0.35f);
    if (isMe) SoundManager::Instance().PlaySFX("change_gun");
  }
  if (kind == GUN_SKILL_LIGHTNING) {
    if (Node* glow = SpawnEffect("EffectExtraLightning", &cannon->Muzzle())) {
      glow->GetOrAdd<EffectExtraLightning>().Init(*this);
      effectExtraForLightning = glow;
    }
  } else if (kind == SKILL_KIND_TORPEDO) {
    if (Node* glow = SpawnEffect("EffectExtraTorpedo", &cannon->Muzzle())) {
      glow->GetOrAdd<EffectExtraTorpedo>().Init(*this);
      effectExtraForGunTorpedo = glow;
    }
  }
}

void GamePlayer::ResetSkillGunType() {
  ResetExtraEffect();
  Gun* cannon = gun();
  if (!cannon) return;
  const BossGuns* guns = BossGuns::Instance();
  const int held = guns ? guns->GunType(SeatNo()) : 0;
  // Back to the gun in the seat's hands, which keeps its own glow.
  if (held == GUN_SKILL_LIGHTNING) return setSkillGunType(held);
  cannon->ShowLook(held);
}

}  // namespace ZUVI
