// The endless little motions that one attribute gives a node: `spin`, `pulse`, `bob`, `sway` and `blink`.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// It moves about whatever value code, a tween or a layout last gave the node, and puts that back when it is disabled.
class IdleMotion : public Component {
 public:
  enum class Kind { Spin, Pulse, Bob, Sway, Blink };

  /// `phase` is the part of the period at which it starts.
  IdleMotion(Kind kind, float amount, float period, float phase)
      : kind_(kind), amount_(amount), period_(period), phase_(phase) {}

 private:
  void OnUpdate() override;
  void OnDisabled() override;

  /// The property that this kind moves.
  Vec4 Read() const;
  void Write(const Vec4& value);
  Vec4 Moved() const;

  Kind kind_;
  float amount_;
  float period_;
  float phase_;
  bool moving_ = false;
  Vec4 rest_{0};
  Vec4 written_{0};
};

}  // namespace ZUVI
