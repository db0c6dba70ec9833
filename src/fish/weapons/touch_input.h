// Fingers on the sea aim and fire the own cannon; the back key leaves the room.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class TouchInput : public Component {
 public:
  /// Off while the room may not be touched: before the own seat is set up, and while leaving.
  bool CanTouch = true;

 private:
  void OnCreated() override;
  void OnUpdate() override;
};

}  // namespace ZUVI
