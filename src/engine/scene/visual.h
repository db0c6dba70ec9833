// The base of every component that puts something on the screen.
#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class DrawList;
class FrameHash;

class Visual : public Component {
 public:
  /// Multiplies whatever is drawn. Colour and opacity tweens and clips act on it.
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// `world` is the node's world matrix, `opacity` the product of its own and its ancestors'.
  virtual void Draw(DrawList& list, const Mat4& world, float opacity) = 0;
  /// Adds to `print` all that `Draw` reads besides the world matrix, the opacity and the frame's pixel scale, so that a
  /// frame can tell that it would draw as before without drawing. False where it cannot tell.
  virtual bool AddDrawnState(FrameHash& print) const { return false; }

 private:
  Color color_;
};

}  // namespace ZUVI
