// A creature's low-poly body, made from a few numbers. A fish is a tapering body of rings, a tail fin that beats, a fin
// on the back, two side fins that flap and two eyes; the other shapes are built from the same numbers and colours.
#pragma once

#include "base/color.h"
#include "engine/content/format/packed_mesh.h"

namespace ZUVI::tools {

/// A shark is a fish with a tall fin on its back and a high tail; a serpent is a long, even body with a crest and
/// horns; a squid and an octopus trail their arms; a turtle rows with its flippers and a ray with its wings; a bomb is
/// a spiked ball with a burning fuse and a gift a wrapped box with a bow.
enum class Shape { Fish, Shark, Serpent, Squid, Octopus, Turtle, Ray, Bomb, Gift };

struct BodyPlan {
  Shape shape = Shape::Fish;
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
