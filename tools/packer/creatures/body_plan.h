// A creature's low-poly body, made from a few numbers: a tapering body of rings, a tail fin that beats, a fin on the
// back, two side fins that flap and two eyes.
#pragma once

#include "base/color.h"
#include "engine/content/format/packed_mesh.h"

namespace ZUVI::tools {

struct BodyPlan {
  float length = 1;     ///< World units, head to tail, without the tail fin.
  float height = 0.4f;  ///< Of the body, as a share of the length.
  float width = 0.5f;   ///< Of the body, as a share of its height.
  Color back, belly, fin;
  bool stripes = false;
};

/// Faces +z with its back towards +y, and its head at z = length / 2. Seen from above, a body is broader and its tail
/// fin lies flat.
PackedMesh BuildBody(BodyPlan plan, bool fromAbove);

}  // namespace ZUVI::tools
