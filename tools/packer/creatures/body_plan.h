// A creature's low-poly body, made from a few numbers. A fish is a tapering body of rings, a tail fin that beats, a fin
// on the back, two side fins that flap and two eyes; the other shapes are built from the same numbers and colours.
#pragma once

#include "base/color.h"
#include "engine/content/format/packed_mesh.h"

namespace ZUVI::tools {

/// A shark is a fish with a tall fin on its back and a high tail; a serpent is a long, even body with a crest and
/// horns; a squid and an octopus trail their arms; a turtle rows with its flippers, and a ray, a flat diamond whose
/// sides are its wings, with those; a bomb is
/// a spiked ball with a burning fuse and a gift a wrapped box with a bow. A lobster carries its claws ahead of a
/// jointed tail; a jellyfish trails threads behind its bell; a flatfish lies flat in a fringe of fin; a puffer is a
/// spotted, spiny ball with a fish's face and tail; a snail creeps under its shell; a whale beats its flukes up and
/// down; a mermaid has a head, arms and hair over a fish's tail; a shell opens and closes on a pearl.
enum class Shape {
  Fish,
  Shark,
  Serpent,
  Squid,
  Octopus,
  Turtle,
  Ray,
  Bomb,
  Gift,
  Lobster,
  Jelly,
  Flat,
  Puffer,
  Snail,
  Whale,
  Mermaid,
  Shell
};

struct BodyPlan {
  Shape shape = Shape::Fish;
  float length = 1;     ///< World units, head to tail, without the tail fin.
  float height = 0.4f;  ///< Of the body, as a share of the length.
  float width = 0.5f;   ///< Of the body, as a share of its height.
  Color back, belly, fin;
  bool stripes = false;
  Color band{0.1f, 0.12f, 0.2f, 1};  ///< Of the stripes.
  float eyes = 1;                    ///< Of the eyes, as a share of their usual size.
  bool whiskers = false;             ///< Barbels that trail from the mouth.
  bool lure = false;                 ///< A glowing lure on a stalk over the head.
  bool lips = false;                 ///< Thick lips pushed out.
  bool hammer = false;               ///< A head flattened wide, an eye at each end.
  bool sword = false;                ///< A long snout ahead, or a mermaid's trident.
};

/// How finely a body is cut: `Far` has half to three quarters of the triangles, of the same outline, for a body that
/// shows small on the screen, where the finer cut only costs drawing.
enum class Detail { Near, Far };

/// Faces +z with its back towards +y, and its head at z = length / 2. Seen from above, a body is broader and its tail
/// fin lies flat.
PackedMesh BuildBody(BodyPlan plan, bool fromAbove, Detail detail = Detail::Near);

}  // namespace ZUVI::tools
