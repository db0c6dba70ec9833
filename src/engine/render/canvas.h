// Canvases, which draw a tree of nodes in tree order, and the hook by which a node clips its children.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class World;

/// A component that changes how the nodes below it are drawn.
class DrawScope : public Component {
 protected:
  DrawScope() : Component(ScopesDrawing{}) {}
};

/// A screen canvas lies over every camera's image, and its world coordinates are logical pixels: it does not move or
/// scale its node. A world canvas is seen by the cameras, sorted like one sprite. A canvas inside another takes the
/// outermost one's space. Disabling a canvas hides everything below it.
class Canvas final : public DrawScope {
 public:
  enum class Space { Screen, World };

  explicit Canvas(Space space = Space::Screen, int order = 0) : space_(space), order_(order) {}

  Space space() const { return space_; }
  void SetSpace(Space space) { space_ = space; }
  /// A higher order is drawn later. Among equals the scene's come first, then the persistent ones, in tree order.
  int order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  /// Whether a canvas inside another is sorted by its own order, and so escapes the clips above it. Otherwise it is
  /// drawn in its place in the tree.
  bool overrides_sorting() const { return overrides_sorting_; }
  void SetOverrideSorting(bool overrides) { overrides_sorting_ = overrides; }

  /// The outermost canvas's space.
  Space EffectiveSpace() const;

 private:
  Space space_;
  int order_;
  bool overrides_sorting_ = true;
};

/// The live canvases that are sorted by their own order, back to front: world canvases first, then screen canvases.
/// Each stands for its subtree, less the subtrees of the others.
std::vector<Canvas*> CanvasesInDrawOrder(World& world);

/// While it is enabled, the node's children are cut off outside a rectangle. The node's own visuals are not.
class Clipper : public DrawScope {
 public:
  /// In the node's own space.
  virtual Rect ClipRect() const = 0;
};

}  // namespace ZUVI
