/*
 * Puts short-lived pictures on the room's effect layer from named prefabs, and hides or restores
 * the pattern that the scene's light projects. Both spawners place what Make returns and give it a
 * time to live, so nothing has to keep hold of it; a prefab that is not found means no effect.
 */
#include "fish/room/table_effects.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/objects/base_object.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"

namespace ZUVI::TableEffects {
namespace {

/// The light's pattern while it is hidden, kept on the light's node.
struct HiddenLighting : Component {
  Picture pattern;
};

Node* Make(const char* name) {
  const auto prefab = Service<Resources>().Find<Prefab>(name);
  if (!prefab) return nullptr;
  Node& made = prefab->Instantiate(EffectLayer());
  PosConverter::AdoptLayer(made);
  return &made;
}

}  // namespace

void SpillInkForOctopusWhenHit(const BaseObject& octopus) {
  const GameTableUI* table = GameTableUI::Instance();
  if (!table || table->viewMode == EnumViewMode::ViewCC2D) return;
  Node* ink = Make("OctopusInk");
  if (!ink) return;
  ink->SetPosition(Vec3(PosConverter::ScreenOf(octopus), -1));
  ink->SetScale(0.4f);
  ScaleTo(*ink, 1.2f, 0.6f).Eased(Ease::OutQuad);
  // The fade waits 3 - 1.2 = 1.8 seconds and takes 1.2, so the ink has faded out just as its node
  // is destroyed.
  FadeTo(*ink, 0, 1.2f).Delay(kInkSeconds - 1.2f);
  ink->DestroyAfter(kInkSeconds);
}

void PlayCashCoinEffect() {
  if (Node* rain = Make("CashCoinRain")) {
    rain->SetPosition(Vec3(kScreenWidth / 2, kScreenHeight + 40, -6));
    rain->DestroyAfter(kCashRainSeconds);
  }
}

void ActiveHardProcessLighting(bool enable) {
  Light* light = World::Current().FindComponent<Light>().get();
  if (!light) return;
  HiddenLighting& hidden = light->node().GetOrAdd<HiddenLighting>();
  // A second hide finds the light's pattern empty and does nothing, so it cannot overwrite the
  // kept one.
  if (!enable && light->pattern) {
    hidden.pattern = light->pattern;
    light->pattern = {};
  } else if (enable && !light->pattern && hidden.pattern) {
    light->pattern = hidden.pattern;
    hidden.pattern = {};
  }
}

}  // namespace ZUVI::TableEffects
