// Finds what there is to draw in the world's trees, and the order to draw it in.
#pragma once

#include <span>
#include <vector>

#include "base/math.h"

namespace ZUVI {

class Camera;
class CachedLayer;
class Canvas;
class Clipper;
class Node;
class Visual;
class World;

/// A node's canvas, its enabled clipper and its enabled cached layer, where it has them.
struct NodeScopes {
  Canvas* canvas = nullptr;
  Clipper* clipper = nullptr;
  CachedLayer* layer = nullptr;

  explicit NodeScopes(const Node& node);
};

/// One thing that is sorted as a whole: a visual outside any canvas, or else a canvas.
struct DrawItem {
  Visual* visual = nullptr;
  Canvas* canvas = nullptr;
  /// Of its node, with all the ancestors'.
  float opacity = 1;
  bool solid = false;
  int order = 0;
  float depth = 0;
  int place = 0;
};

/// Its items point into the trees, so they hold only until the next frame runs.
class DrawOrder {
 public:
  void Gather(World& world);

  /// The world's items, back to front for `camera` (or for none): solid ones first, and those from near to far.
  std::span<const DrawItem> SortedFor(const Camera* camera);
  std::span<const DrawItem> screen_canvases() const { return screen_; }

 private:
  /// `outermost` is the canvas that gives the node its space, if any.
  void Visit(const Node& node, float opacity, const Canvas* outermost);

  std::vector<DrawItem> world_;
  std::vector<DrawItem> screen_;
  int places_ = 0;
};

}  // namespace ZUVI
