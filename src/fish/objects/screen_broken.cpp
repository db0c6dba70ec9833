/*
 * Puts a crack prefab on the effect layer at the given point, then fades and destroys it without
 * further calls.
 */
#include "fish/objects/screen_broken.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "net/config/game_config.h"

namespace ZUVI::ScreenBroken {

void BrokenScreen(Vec2 screen) {
  const auto crack = Service<Resources>().Find<Prefab>("GlassCrack");
  if (!crack) return;
  Node& shown = crack->Instantiate(EffectLayer());
  PosConverter::AdoptLayer(shown);
  shown.SetPosition(Vec3(screen, -4));
  // With no table, the crack stays unturned, as in the other views.
  if (const GameTableUI* table = GameTableUI::Instance(); table && table->viewMode == EnumViewMode::View2D)
    shown.SetAngle(80);
  FadeTo(shown, 0, kFadeSeconds).Eased(Ease::Linear);
  // Shares the fade's length: a shorter time would cut the crack off while still visible.
  shown.DestroyAfter(kFadeSeconds);
}

}  // namespace ZUVI::ScreenBroken
