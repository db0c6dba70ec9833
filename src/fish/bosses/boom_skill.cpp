#include "fish/bosses/boom_skill.h"

#include "engine/content/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/bosses/skill_manager.h"
#include "fish/room/catch_awards.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"

namespace ZUVI {

void BoomSkill::OnCreated() {
  // A narrow bomb with its tail: a thirtieth of the screen wide and a fifth of it high.
  if (const Ref<Sprite> sprite = node().GetBelow<Sprite>())
    sprite->size = Vec2(0.03f * kScreenWidth, 0.2f * kScreenHeight);
}

void BoomSkill::onBoomReleaseCallback(Node& target) {
  GameTableUI* table = GameTableUI::Instance();
  if (mine && table) {
    table->node().GetOrAdd<SkillManager>().After(kReleaseAfter, [seat = seatNo] {
      SkillManager* skills = SkillManager::Instance();
      GameTableUI* now = GameTableUI::Instance();
      GamePlayer* player = now ? now->getPlayerFromSeatNo(seat) : nullptr;
      if (Gun* gun = player ? player->gun() : nullptr) gun->usingSkill = false;
      // A cannon that had found no bet it could pay takes the first one again.
      if (player && player->CurrentCannonType < 0) now->ChangeBet(0);
      if (skills) skills->SetIsPlayingEffect(false);
    });
  }
  const Vec2 at(target.WorldPosition());
  const bool cc2d = table && table->viewMode == EnumViewMode::ViewCC2D;
  Node* blast = SpawnEffect(cc2d ? "BoomCCEffect" : "Explosion_001");
  // The sea ripples out from the blast, in the views that can draw it.
  if (table && !cc2d) table->node().GetOrAdd<CatchAwards>().PlayFishBombEffect(at);
  node().SetActive(false);
  if (!blast) return;
  blast->SetPosition(Vec3(at, -4));
  blast->DestroyAfter(kBlastSeconds);
  node().DestroyAfter(kBlastSeconds);
}

ZUVI_SCRIPT(BoomSkill)

}  // namespace ZUVI
