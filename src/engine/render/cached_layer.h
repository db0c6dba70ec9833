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
/// usual.
class CachedLayer final : public DrawScope {
 public:
  CachedLayer();

  /// Never the same for two layers in this process.
  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_;
};

}  // namespace ZUVI
