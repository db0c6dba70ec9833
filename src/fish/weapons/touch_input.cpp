#include "fish/weapons/touch_input.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/handlers.h"
#include "engine/ui/input.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/table_skills.h"
#include "framework/loading/loading_logic.h"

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
  const Input& input = Service<Input>();
  const std::span<const Touch> touches = input.Touches();
  if (touches.size() != 1) return;
  // Nothing under the loading cover reaches the room; a finger still held down when it goes plays from then on.
  const Loading_Logic* loading = Loading_Logic::Find();
  if (loading && loading->ui()) return;
  for (const Touch& touch : touches) {
    // A finger over a control of the HUD that is selected plays neither the cannon nor the idle count, whatever it
    // began on; over a picture that takes no selection it plays the room.
    if (input.IsOverUi(touch.position) && input.Selected()) continue;
    if (touch.phase == TouchPhase::Began) table->OnTouchPhase(true);
    if (touch.IsOver()) table->OnTouchPhase(false);
    if (touch.phase == TouchPhase::Began) table->OnSeaTouched();
    table->OnTouch(touch.position, !touch.IsOver(), touch.phase == TouchPhase::Began);
  }
}

ZUVI_SCRIPT(TouchInput)

}  // namespace ZUVI
