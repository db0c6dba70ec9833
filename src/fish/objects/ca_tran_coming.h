// The banner that announces a fish tide: its title's outline flashes a new colour every 0.15 s of real time, at the
// same pace while the tide plays the sea three times faster.
#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace ZUVI {

class CaTranComing : public Component {
 public:
  static constexpr float timeToChange = 0.15f;
  /// Seconds of its slides, on the screen's own time.
  static constexpr float kIn = 2.5f, kOut = 3.5f;
  /// Slides in to the middle and, `leave` seconds of real time after it began to come in, slides out to the left.
  void Play(float leave);
  /// A colour of the given hue (0 to 1), saturation and value.
  static Color FromHsv(float hue, float saturation, float value);

 private:
  void OnStarted() override;
  void OnUpdate() override;
  float elapsedTime_ = 0;
  float shown_ = 0;
  float stand_ = -1;
};

}  // namespace ZUVI
