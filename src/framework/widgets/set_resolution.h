// Fits an orthographic camera to the shape of the screen.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

/// Half the height, in world units, that keeps the play area in view at that width-to-height ratio.
float HalfHeightForAspect(float aspect);

class SetResolution : public Component {
  void OnEnabled() override;
};

}  // namespace ZUVI
