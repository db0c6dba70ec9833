#include "fish/room/table_background.h"

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/table_effects.h"
#include "fish/weapons/background_dynamic_2d.h"

namespace ZUVI {
namespace {

Sprite* SeaSprite() {
  const Ref<Node> background = World::Current().Find("Background");
  return background ? background->Peek<Sprite>() : nullptr;
}

BackgrounDynamic2D* Floor() { return World::Current().FindComponent<BackgrounDynamic2D>().get(); }

void Shade(Sprite& sea, float level) {
  Color colour = sea.color();
  colour.r = colour.g = colour.b = level;
  sea.SetColor(colour);
}

}  // namespace

TableBackground* TableBackground::Instance() {
  GameTableUI* table = GameTableUI::Instance();
  return table ? &table->node().GetOrAdd<TableBackground>() : nullptr;
}

void TableBackground::MakeBackgroundDarker() {
  const GameTableUI* table = GameTableUI::Instance();
  if (isBackgroundDark || !table || table->viewMode == EnumViewMode::ViewCC2D) return;
  Stop("brighten");
  isBackgroundDark = true;
  if (table->viewMode == EnumViewMode::View2D) {
    // The waves' light goes with the brightness.
    TableEffects::ActiveHardProcessLighting(false);
    if (BackgrounDynamic2D* floor = Floor()) {
      floor->SetAutoLoopEffectLight2Dark(false);
      floor->TweenBright(ModeSpeedBrightChange::Slow, ModeBright::Dark_Full);
    }
    return;
  }
  Start(Darken(), "darken");
}

void TableBackground::MakeBackgroundBrighter(float delay) {
  Stop("brighten");
  Start(Brighten(delay), "brighten");
}

Task TableBackground::Darken() {
  while (Sprite* sea = SeaSprite()) {
    const float level = sea->color().r - kDarkenRate * DeltaTime();
    if (level <= kDarkest) break;
    Shade(*sea, level);
    co_await NextFrame();
  }
  TableEffects::ActiveHardProcessLighting(false);
}

Task TableBackground::Brighten(float delay) {
  co_await Seconds(delay);
  const GameTableUI* table = GameTableUI::Instance();
  if (table && table->viewMode == EnumViewMode::View2D) {
    BackgrounDynamic2D* floor = Floor();
    if (!floor) co_return;
    floor->SetAutoLoopEffectLight2Dark(true);
    const Ref<TableBackground> self(this);
    floor->TweenBright(ModeSpeedBrightChange::Slow, ModeBright::Light_Full, [self] {
      if (!self) return;
      self->isBackgroundDark = false;
      TableEffects::ActiveHardProcessLighting(true);
    });
    co_return;
  }
  Stop("darken");
  while (Sprite* sea = SeaSprite()) {
    const float level = std::min(1.0f, sea->color().r + kBrightenRate * DeltaTime());
    Shade(*sea, level);
    if (level >= 1) break;
    co_await NextFrame();
  }
  TableEffects::ActiveHardProcessLighting(true);
  isBackgroundDark = false;
}

}  // namespace ZUVI
