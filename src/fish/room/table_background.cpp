#include "fish/room/table_background.h"

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/table_effects.h"

namespace ZUVI {
namespace {

/// The sea's renderers: the first three under the background, or its own picture where it is one. Found into one list
/// that each fading frame fills again, so that a fade allocates nothing.
const std::vector<Sprite*>& SeaSprites() {
  static std::vector<Sprite*> sprites;
  sprites.clear();
  const Ref<Node> background = World::Current().Find("Background");
  if (!background) return sprites;
  background->Walk([&](Node& part) {
    if (Sprite* sprite = part.Peek<Sprite>(); sprite && sprites.size() < TableBackground::kSeaLayers)
      sprites.push_back(sprite);
  });
  return sprites;
}

BackgrounDynamic2D* Floor() { return World::Current().FindComponent<BackgrounDynamic2D>().get(); }

void Shade(Sprite& sea, float level) {
  Color colour = sea.color();
  colour.r = colour.g = colour.b = level;
  sea.SetColor(colour);
}

EnumViewMode View() {
  const GameTableUI* table = GameTableUI::Instance();
  return table ? table->viewMode : EnumViewMode::ViewCC2D;
}

}  // namespace

TableBackground* TableBackground::Instance() {
  GameTableUI* table = GameTableUI::Instance();
  return table ? &table->node().GetOrAdd<TableBackground>() : nullptr;
}

bool TableBackground::MakeBackgroundDarker(const Dimming& how) {
  if (View() == EnumViewMode::ViewCC2D) return false;
  if (how.held && !held_) {
    held_ = true;
    // A skill's brightening that still waits would take the light back from under the hold.
    if (isBackgroundDark) Stop("brighten");
  }
  if (isBackgroundDark) return false;
  Stop("brighten");
  isBackgroundDark = true;
  if (View() == EnumViewMode::View2D) {
    BackgrounDynamic2D* floor = Floor();
    if (!floor) return true;
    floor->SetAutoLoopEffectLight2Dark(false);
    const Ref<TableBackground> self(this);
    // The waves' light goes once the floor is dark.
    floor->TweenBright(how.darken2D, how.dark2D, [self] {
      if (self && self->isBackgroundDark) TableEffects::ActiveHardProcessLighting(false);
    });
    return true;
  }
  Start(Darken(how), "darken");
  return true;
}

void TableBackground::MakeBackgroundBrighter(float delay, const Dimming& how) {
  if (!how.held && held_) return;
  if (how.held) held_ = false;
  Stop("brighten");
  Start(Brighten(delay, how), "brighten");
}

Task TableBackground::Darken(Dimming how) {
  // Each layer fades from its own colour, so a layer that is brighter than the rest stays so until it is dark.
  for (bool fading = true; fading;) {
    fading = false;
    for (Sprite* sea : SeaSprites()) {
      if (sea->color().r <= how.darkest) continue;
      Shade(*sea, std::max(how.darkest, sea->color().r - how.darkenRate * DeltaTime()));
      fading = true;
    }
    if (fading) co_await NextFrame();
  }
  TableEffects::ActiveHardProcessLighting(false);
}

Task TableBackground::Brighten(float delay, Dimming how) {
  co_await Seconds(delay);
  if (View() == EnumViewMode::View2D) {
    BackgrounDynamic2D* floor = Floor();
    if (!floor) {
      isBackgroundDark = false;
      co_return;
    }
    floor->SetAutoLoopEffectLight2Dark(true);
    const Ref<TableBackground> self(this);
    floor->TweenBright(how.brighten2D, ModeBright::Light_Full, [self] {
      if (!self) return;
      self->isBackgroundDark = false;
      TableEffects::ActiveHardProcessLighting(true);
    });
    co_return;
  }
  Stop("darken");
  for (bool fading = true; fading;) {
    fading = false;
    for (Sprite* sea : SeaSprites()) {
      if (sea->color().r >= 1) continue;
      Shade(*sea, std::min(1.0f, sea->color().r + how.brightenRate * DeltaTime()));
      fading = true;
    }
    if (fading) co_await NextFrame();
  }
  TableEffects::ActiveHardProcessLighting(true);
  isBackgroundDark = false;
}

}  // namespace ZUVI
