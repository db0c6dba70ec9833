// The tab of one game under its category, which opens and closes like a drawer.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

/// Opens downwards from nothing to its full height, and closes the same way before it goes, 20 px a frame.
class TabListSubTypeAchievement : public Component {
 public:
  static constexpr float kHeight = 73;
  static constexpr float kStep = 20;

  /// From 0 high in this frame to `height`, one step each following frame. The width is kept.
  void Grow();
  /// Shrinks one step each following frame and removes the row in the frame it reaches 0.
  void DestroyObject();

  float height = kHeight;

 private:
  bool going_ = false;
};

}  // namespace ZUVI
