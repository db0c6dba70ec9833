#include "fish/weapons/touch_input.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/handlers.h"
#include "engine/ui/input.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/table_skills.h"

namespace ZUVI {

void TouchInput::OnCreated() {
  Node& root = World::Current().scene();
  BindTap(root, "OnTapBetUp", this, [] {
    if (GameTableUI* table = GameTableUI::Instance()) table->ChangeBet(1);
  });
  BindTap(root, "OnTapBetDown", this, [] {
    if (GameTableUI* table = GameTableUI::Instance()) table->ChangeBet(-1);
  });
  BindTap(root, "OnTapSkillBar", this, [] {
    if (GameTableUI* table = GameTableUI::Instance()) table->node().Need<TableSkills>().OnSkillClick();
  });
  BindTap(root, "OnTapLock", this, [] {
    if (GameTableUI* table = GameTableUI::Instance()) table->lockFishReady();
  });
  BindTap(root, "OnTapUnlock", this, [] {
    if (GameTableUI* table = GameTableUI::Instance()) table->onClickUnlockFish();
  });
}

void TouchInput::OnUpdate() {
  GameTableUI* table = GameTableUI::Instance();
  if (!CanTouch || !table) return;
  // Two fingers at once are a pinch, not a shot: only a lone finger plays the room.
  const std::span<const Touch> touches = Service<Input>().Touches();
  if (touches.size() != 1) return;
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) table->OnTouchPhase(true);
    if (touch.IsOver()) table->OnTouchPhase(false);
    if (touch.beganOverUi) continue;
    if (touch.phase == TouchPhase::Began) table->OnSeaTouched();
    table->OnTouch(touch.position, !touch.IsOver(), touch.phase == TouchPhase::Began);
  }
}

ZUVI_SCRIPT(TouchInput)

}  // namespace ZUVI
