// Where the floating camera button waits while the room is shown: the seats, the bet buttons and the cannons lie
// along the bottom and top edges, so the button moves to the free band of the left edge and goes back on leaving.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// On an empty node of the HUD, laid out where the button should sit.
class ScreenshotSpot : public Component {
 public:
  /// The node of the camera button, which outlives the scenes.
  static constexpr char kButton[] = "_btnScreenshot";

 private:
  void OnStarted() override;
  void OnDestroyed() override;

  Ref<Node> button_;
  Vec3 before_{};
};

}  // namespace ZUVI
