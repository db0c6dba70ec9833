/*
 * Binds each fish-state action to a method of the view, through three small helpers that differ in
 * what they check and pass on. The constructor only registers the handlers; OnCreated supplies the
 * view afterwards. Each handler therefore asks for the view when it runs, and drops the action if
 * there is none.
 */
#include "fish/bosses/duv_ez_skill_controller.h"

#include <initializer_list>
#include <vector>

#include "fish/bosses/duv_ez_skill_view.h"
#include "fish/objects/base_object.h"
#include "fish/weapons/duv_ez_config_model.h"

namespace ZUVI {

// True means that the fish gets no effect. A node without a BaseObject is skipped too, which keeps
// the reads of its kind below valid. Kind 30 still passes, 31 does not.
bool DuvEzSkillController::Skips(const Node& fish) {
  if (DuvEzConfigModel::isSkipEffect || !fish.IsActive()) return true;
  const BaseObject* object = fish.Peek<BaseObject>();
  if (!object || object->id() == -1 || object->isRed()) return true;
  const int kind = static_cast<int>(object->kind());
  return kind > 30 || kind == 23;
}

DuvEzSkillController::DuvEzSkillController() {
  using View = DuvEzSkillView;
  // Turning a state on is for fish that can wear it; turning it off always reaches the view.
  const auto on = [this](int id, void (View::*show)(Node&)) {
    AddEvent(id, [this, show](Node& fish) {
      if (DuvEzSkillView* shown = TheView(); shown && !Skips(fish)) (shown->*show)(fish);
    });
  };
  // No Skips here: a fish may have turned red or inactive since its effect began, and the effect
  // must still come off.
  const auto off = [this](int id, void (View::*hide)(Node&)) {
    AddEvent(id, [this, hide](Node& fish) {
      if (DuvEzSkillView* shown = TheView()) (shown->*hide)(fish);
    });
  };
  const auto all = [this](int id, std::initializer_list<void (View::*)()> clears) {
    // The list is copied into a vector because the array behind an initializer_list ends with the
    // call, while the handler runs later. The clears run in the order listed.
    AddEvent(id, [this, clears = std::vector(clears)] {
      if (DuvEzSkillView* shown = TheView())
        for (const auto clear : clears) (shown->*clear)();
    });
  };
  on(KeyAction::DuvEzSkill_BurnActive, &View::DuvEzSkill_BurnActive);
  off(KeyAction::DuvEzSkill_BurnDeactive, &View::DuvEzSkill_BurnDeactive);
  on(KeyAction::DuvEzSkill_StunActive, &View::DuvEzSkill_StunActive);
  off(KeyAction::DuvEzSkill_StunDeactive, &View::DuvEzSkill_StunDeactive);
  on(KeyAction::DuvEzSkill_FreezeActive, &View::DuvEzSkill_FreezeActive);
  off(KeyAction::DuvEzSkill_FreezeDeactive, &View::DuvEzSkill_FreezeDeactive);
  on(KeyAction::DuvEzSkill_StoneActive, &View::DuvEzSkill_StoneActive);
  off(KeyAction::DuvEzSkill_StoneDeactive, &View::DuvEzSkill_StoneDeactive);
  all(KeyAction::DuvEzSkill_RemoveAllBurns, {&View::DuvEzSkill_RemoveAllBurns});
  all(KeyAction::DuvEzSkill_RemoveAllStuns, {&View::DuvEzSkill_RemoveAllStuns});
  all(KeyAction::DuvEzSkill_RemoveAllFreezes, {&View::DuvEzSkill_RemoveAllFreezes});
  // Every debuff but the stone, which has its own end.
  all(KeyAction::DuvEzSkill_RemoveAllDebuff,
      {&View::DuvEzSkill_RemoveAllBurns, &View::DuvEzSkill_RemoveAllStuns, &View::DuvEzSkill_RemoveAllFreezes});
  all(KeyAction::DuvEzSkill_RemoveAllStones, {&View::DuvEzSkill_RemoveAllStones});
}

void DuvEzSkillController::OnCreated() {
  // A view set beforehand is kept; otherwise one already on this node is reused before a new one
  // is added.
  if (!view) view = &node().GetOrAdd<DuvEzSkillView>();
}

DuvEzSkillView* DuvEzSkillController::TheView() { return view.get(); }

}  // namespace ZUVI
