// The far, still part of what a camera sees: a sea, its reef and its floor, painted once into a picture.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class Node;

/// What this node and those below it draw is painted, over the camera's background, into one picture that stands in
/// for the background, and is painted again only when it changes. That holds for as long as they are the camera's
/// furthest visuals after its solid meshes; whatever lies further off than something else is drawn as usual. The
/// picture is laid down without blending, so a still sea of several layers costs each pixel once a frame.
class Backdrop : public Component {
 public:
  /// Whether `node` lies under an enabled backdrop.
  static bool Holds(const Node& node);
};

}  // namespace ZUVI
