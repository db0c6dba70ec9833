// A still group of a screen canvas, composed once into a picture of its own and drawn as one quad.
#pragma once

#include <cstdint>

#include "engine/render/canvas.h"

namespace ZUVI {

/// What this node and those below it draw is composed, over clear, into a picture of its own, which is drawn in their
/// place as one quad and composed again only when what they draw changes. Where the node only moves or scales as a
/// whole (a tile that breathes), the picture moves and scales with it, and is composed again once it rests. Worth it
/// over something that moves under the group: the moving part's pixels are then filled through one layer of it, not
/// through each of its own. Only on a screen canvas; inside a camera's view, or around meshes, the group is drawn as
/// usual. A node marked `MovingInLayer` within the group is drawn as usual between two pictures: the group's still
/// layers under it and over it are each composed into one.
class CachedLayer final : public DrawScope {
 public:
  CachedLayer();

  /// Never the same for two layers in this process.
  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_;
};

/// A node that moves within a cached layer, such as an amount that counts on a still tile: it and the nodes below it
/// are drawn as usual, over one picture of what the layer draws before it and under one of what it draws after it,
/// so that its pixels are filled through those two in place of each still shape.
class MovingInLayer final : public Component {};

}  // namespace ZUVI
