// A flash that swells from nothing and fades: a bomb going off, a gift opening.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class BlastFade : public Component {
 public:
  static constexpr float kSeconds = 1.0f;

 private:
  void OnStarted() override;
};

}  // namespace ZUVI
