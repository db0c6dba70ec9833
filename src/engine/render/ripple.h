// A ring of waves that spreads over a camera's image, as from a drop into water.
#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class FrameBuilder;

/// Goes on a camera's node. It leaves the screen canvases alone, and shows nothing while disabled.
class Ripple : public Component {
 public:
  /// The height of the water (y, at rest 0.5) against the seconds since the front passed (x), level at every key.
  std::vector<Vec2> waveform{{0, 0.5f}, {0.06f, 1}, {0.18f, 0.15f}, {0.32f, 0.7f}, {0.48f, 0.42f}, {0.7f, 0.5f}};
  /// In screen heights a second.
  float speed = 1.25f;
  float refraction = 0.5f;
  /// The slopes of the waves take on this colour.
  Color reflectionColor{0.5f, 0.5f, 0.5f};
  float reflection = 0.7f;

  /// Starts the ring anew at a viewport point: from 0 to 1, y up.
  void Drop(Vec2 viewport);
  void Calm() { dropped_at_.reset(); }
  /// Whether any of the ring is still on the screen.
  bool IsSpreading() const;

  /// Draws the image so far again, through a displaced grid.
  void Refract(FrameBuilder& frame) const;

 private:
  float SlopeAt(float seconds) const;

  Vec2 centre_{0.5f};
  std::optional<double> dropped_at_;
};

}  // namespace ZUVI
