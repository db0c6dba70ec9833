// A view that draws only a rectangle of itself while keeping its mapping of the whole screen: the machines' reels are
// seen through it, and nothing of them strays over the frame.
//
//   <node name="Reels" script="CameraScissor" scissor-size="720 400" scissor-position="0 20">
#pragma once

#include "base/math.h"
#include "engine/render/canvas.h"

namespace ZUVI {

class Markup;

/// The part of a view that a scissor keeps, in viewport units from 0 to 1 (y up), cut to the view. `size` and
/// `position` (its centre from the view's centre) are in the view's units; the view is `viewHeight` tall and
/// `aspect` times as wide. A rectangle that runs past an edge loses what lies beyond it.
Rect ScissorViewport(Vec2 size, Vec2 position, float viewHeight, float aspect);

class CameraScissor : public Clipper {
 public:
  void Read(const Markup& markup);
  Rect ClipRect() const override;

  Vec2 scissorSize{0};      ///< Logical pixels.
  Vec2 scissorPosition{0};  ///< Of its centre, from the screen's centre.
};

}  // namespace ZUVI
