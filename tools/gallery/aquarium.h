// The Gallery's world in depth: faceted fish that swim and bend, and gems that turn, under a perspective camera.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// On the node that holds the creatures. The scene's main camera looks at them and carries a `Ripple`.
class Aquarium : public Component {
 public:
  void OnStarted() override;
  /// A fish or gem under the point lights up; elsewhere the water ripples.
  void Tap(Vec2 screenPoint);
};

}  // namespace ZUVI
