// A bar that shows a share, and the control that lets the player set it.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/control.h"

namespace ZUVI {

/// Fills the image of its child "Fill", and keeps "Fill/Handle" at the end of the filled part.
class ProgressBar final : public Component {
 public:
  /// `start` is the side that it fills from.
  explicit ProgressBar(Fill start = Fill::Left) : start_(start) {}

  float Value() const { return value_; }
  /// From 0 to 1.
  void SetValue(float value);
  /// The value whose end lies under a point of the screen.
  float ValueAt(Vec2 point) const;

 private:
  int Axis() const { return start_ == Fill::Bottom || start_ == Fill::Top; }
  bool IsReversed() const { return start_ == Fill::Right || start_ == Fill::Top; }

  Fill start_;
  float value_ = 0;
};

/// Drives the `ProgressBar` of its node. Values are doubles, which hold any amount of coins exactly.
class Slider final : public Control {
 public:
  Signal<double> onValueChanged;

  double Value() const { return value_; }
  /// Kept inside the range; reports a change.
  void SetValue(double value);
  void SetValueSilently(double value);
  double Min() const { return min_; }
  double Max() const { return max_; }
  /// Brings the value into the range, as `SetValue` would.
  void SetRange(double min, double max);
  void SetWholeNumbers(bool whole) { whole_ = whole; }

 private:
  bool WantsDrag(Vec2) const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  double min_ = 0;
  double max_ = 1;
  double value_ = 0;
  bool whole_ = false;
};

}  // namespace ZUVI
