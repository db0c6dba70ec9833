// Where the floating camera button waits while a screen is shown: a scene whose seats, bets or cards lie where the
// button would otherwise float names a free spot, and the button moves there while the spot is shown and goes back
// when it is hidden or the scene goes.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// On an empty node of the scene's canvas, laid out where the button should sit.
class ScreenshotSpot : public Component {
 public:
  /// The node of the camera button, which outlives the scenes.
  static constexpr char kButton[] = "_btnScreenshot";

 private:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void Move();
  void Restore();

  Ref<Node> button_;
  Vec3 before_{};
  bool started_ = false;
  bool moved_ = false;
};

}  // namespace ZUVI
