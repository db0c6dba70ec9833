/*
 * Shows a share as a partly filled image and lets a drag set it. A slider holds the real value in
 * its range and hands the bar its share from 0 to 1; a pointer goes the other way, from a screen
 * point to a share to a value.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"

namespace ZUVI {

void ProgressBar::SetValue(float value) {
  value_ = std::isnan(value) ? 0 : Clamp01(value);
  Image& fill = node().At<Image>("Fill");
  fill.SetFill(start_);
  fill.SetFillAmount(value_);
  if (const Ref<UiRect> handle = node().Find<UiRect>("Fill/Handle")) {
    Vec2 anchor(0.5f);
    // A bar that fills from the right at 0.3 has its handle at 0.7.
    anchor[Axis()] = IsReversed() ? 1 - value_ : value_;
    handle->SetAnchor(anchor);
  }
}

float ProgressBar::ValueAt(Vec2 point) const {
  const UiRect& fill = node().At<UiRect>("Fill");
  const std::optional<Vec2> local = ScreenToLocal(fill.node(), point);
  if (!local || fill.LocalRect().empty()) return value_;
  const float share = Clamp01(((*local - fill.LocalRect().min) / fill.Size())[Axis()]);
  return IsReversed() ? 1 - share : share;
}

void Slider::SetValue(double value) {
  const double before = value_;
  SetValueSilently(value);
  // Compared after rounding and clamping, so asking for 12 when already at a maximum of 10 reports
  // nothing.
  if (value_ == before) return;
  handler.Call(node());
  onValueChanged.Emit(value_);
}

void Slider::SetValueSilently(double value) {
  // A NaN leaves the value as it was. Clamping comes after rounding, so the result stays in range:
  // 2.6 with a maximum of 2.5 rounds to 3 and ends at 2.5.
  if (!std::isnan(value)) value_ = std::clamp(whole_ ? std::round(value) : value, min_, max_);
  node().Need<ProgressBar>().SetValue(max_ > min_ ? static_cast<float>((value_ - min_) / (max_ - min_)) : 0);
}

void Slider::SetRange(double min, double max) {
  min_ = min;
  max_ = std::max(min, max);
  // Even an unchanged value must be set again, because its share differs: 5 fills half of 0 to 10
  // but a quarter of 0 to 20.
  SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetValue(std::lerp(min_, max_, double{node().Need<ProgressBar>().ValueAt(event.position)}));
}

}  // namespace ZUVI
