// Shows and hides its node.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class EffectHideObject : public Component {
 public:
  /// At its natural scale.
  void ShowObject();
  void CloseObject();
};

}  // namespace ZUVI
