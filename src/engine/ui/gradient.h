// Colours a picture or a text with two colours that blend along its height or its width.
#pragma once

#include <utility>

#include "base/color.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

enum class GradientType { Vertical, Horizontal };

/// The colours at the low end (the bottom, or the left) and the high end of a gradient that runs from `end` to `start`,
/// moved back by `offset` of its length: with 0 the low end is `end` and the high end `start`.
std::pair<Color, Color> GradientEnds(float offset, Color start, Color end);

class Gradient : public Component {
 public:
  void Read(const Markup& markup);
  /// Lays the colours on the node's image or text again.
  void Apply();

  GradientType type = GradientType::Vertical;
  float offset = 0;
  Color startColor{1, 1, 1, 1};
  Color endColor{0, 0, 0, 1};

 private:
  void OnEnabled() override { Apply(); }
};

}  // namespace ZUVI
