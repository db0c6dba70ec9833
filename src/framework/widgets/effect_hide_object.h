// Shows and hides its node.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class EffectHideObject : public Component {
 public:
  /// At its natural scale.
  void ShowObject();
  void CloseObject();
  /// Hides the node after `seconds`, unless it is hidden before.
  void CloseAfter(double seconds);
};

}  // namespace ZUVI
