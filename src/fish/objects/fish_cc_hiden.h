// Hides a CC2D fish's parts while the fish is off the screen, so that auras and riders beyond the edges cost nothing;
// the fish's own body stays, since its mover and hit tests go on.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class FishCC_Hiden : public Component {
 public:
  /// The 1280x720 world with a tenth's margin on each side.
  static constexpr float top = 792, buttom = -72, left = -128, right = 1408;

  static bool isOutScreen(Vec3 position) {
    return position.x > right || position.x < left || position.y > top || position.y < buttom;
  }

 private:
  void OnEnabled() override;
  void OnUpdate() override;

  /// The descendants that were shown when the fish first came out, at every depth.
  std::vector<Ref<Node>> childs;
  bool collected_ = false;
  bool lastState = true;
};

}  // namespace ZUVI
