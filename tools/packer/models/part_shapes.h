// The primitive parts that models are built of. Each stands upright along its own +y, centred on its origin.
#pragma once

#include <string_view>

#include "base/color.h"
#include "base/math.h"
#include "engine/content/format/packed_mesh.h"

namespace ZUVI::tools {

enum class Shape { Ellipsoid, Capsule, Cylinder, Cone, Box, Torus };

struct Part {
  Shape shape = Shape::Ellipsoid;
  /// The width (x), height (y) and depth (z) of the box around the part. A torus's ring lies across x and z, and its
  /// tube is `size.y` thick.
  Vec3 size{1};
  /// The part's place and turn within its node.
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  /// The colour at the bottom (-y) and at the top (+y), blended between.
  Color bottom, top;
  /// The top's width as a share of the bottom's, for cylinders and capsules that taper.
  float taper = 1;
  /// From 0, lit as usual, to 1, shining by itself.
  float glow = 0;
  /// How many sides go round the part.
  int sides = 12;
};

/// Appends the part's triangles to `mesh`, in the node's coordinates.
void AddPart(PackedMesh& mesh, const Part& part);

}  // namespace ZUVI::tools
