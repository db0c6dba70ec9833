// The far, still part of what a camera sees: a sea, its reef and its floor, painted once into a picture.
#pragma once

#include <optional>

#include "engine/render/frame_builder.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Node;

/// What this node and those below it draw is painted, over the camera's background, into one picture that stands in
/// for the background, and is painted again only when it changes. That holds for as long as they are the camera's
/// furthest visuals after its solid meshes; whatever lies further off than something else is drawn as usual. The
/// picture is laid down without blending, so a still sea of several layers costs each pixel once a frame. In a frame
/// whose camera moved since the last, the layers are drawn with the frame instead, and the picture is kept.
///
/// A sea that dims as a whole keeps its look without being painted again in each frame of the fade: where every
/// shape that covers what lies under it is of one grey, the picture is that grey times the same shapes at their full
/// light over nothing, plus the background and the added light as those shapes let them through. Both are painted
/// once, and only the sum is made again as the grey changes.
class Backdrop : public Component {
 public:
  /// Whether `node` lies under an enabled backdrop.
  static bool Holds(const Node& node);

  /// The grey, below full light, that every shape of `backdrop` which covers what lies under it is shaded to. None
  /// where they are at full light or do not share one grey, or where the backdrop holds other than flat shapes: it is
  /// then painted whole.
  static std::optional<float> CommonShade(const FrameBuilder& backdrop);
  /// A corner of a shape that covers at its full light, and any other as it is: equal for backdrops that differ only
  /// in their shade.
  static ShapeVertex Unshaded(ShapeVertex corner);
  /// A corner of a shape in a backdrop of that shade: at its full light, for the picture of the shapes over nothing,
  /// where added light has no part.
  static ShapeVertex AtFullLight(ShapeVertex corner);
  /// The same corner as it covers what lies under it, for the picture of the background and the added light.
  static ShapeVertex AsCover(ShapeVertex corner);
};

}  // namespace ZUVI
