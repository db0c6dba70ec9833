// Serves the fish-state actions: a fish starts or stops burning, being stunned, iced or stone, or a whole state ends.
#pragma once

#include "framework/notify/controller.h"

namespace ZUVI {

class DuvEzSkillView;

/// Hands each action to its view, `DuvEzSkillView`, which it makes on its own node when none is set. A fish that
/// takes no state (no id, a red fish, the bomb fish, kinds above 30) gets no effect.
class DuvEzSkillController : public Controller {
 public:
  DuvEzSkillController();
  Ref<DuvEzSkillView> view;

  /// Whether a fish's node is one that shows no state, or the room plays no state effects now.
  static bool Skips(const Node& fish);

 protected:
  void OnCreated() override;

 private:
  DuvEzSkillView* TheView();
};

}  // namespace ZUVI
