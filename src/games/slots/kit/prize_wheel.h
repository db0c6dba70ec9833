// A wheel of prizes, or a strip of them, that a bonus turns to the prize the server chose: several whole turns, then
// easing out to stop with that prize under the pointer. Where it lands is the server's; the wheel only shows it.
//
//   <node name="Wheel" script="PrizeWheel"><image name="Disc" picture="..."/></node>   (the pointer is at the top)
//   <panel name="Strip" script="PrizeWheel" clip="true"><row name="Disc"> ...one cell a prize... </row></panel>
// A strip's row holds its prizes `turns` + 1 times over, so that it can run before it stops.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

struct WheelProfile {
  int prizes = 8;
  bool strip = false;  ///< A strip slides along x; a wheel turns.
  float cell = 120;    ///< A strip's cell width.
  int turns = 4;       ///< Whole turns, or whole strips, before the stop.
  double seconds = 4;
  float startAngle = 0;  ///< The angle at which prize 0 stands under the pointer.
};

/// The wheel's angle, in degrees, that puts `prize` under the pointer after `turns` whole turns clockwise from
/// `from`: prize k of n stands at k x 360 / n from prize 0, counter-clockwise.
float WheelStop(float from, int prize, int prizes, int turns, float startAngle = 0);
/// A strip's x that puts `prize` in the middle after `turns` whole strips: cells run left to right.
float StripStop(int prize, int prizes, int turns, float cell);

class PrizeWheel : public Component {
 public:
  void Setup(const WheelProfile& profile) { profile_ = profile; }
  /// Until it stands on `prize`. A prize outside the wheel is logged and the wheel stands still.
  Task SpinTo(int prize);
  bool IsSpinning() const { return spinning_; }

 private:
  WheelProfile profile_;
  bool spinning_ = false;
};

}  // namespace ZUVI::SLOTS
