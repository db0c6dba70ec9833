// The base of visuals that can stand in the world by themselves: sprites, lines, meshes, particles.
#pragma once

#include <optional>
#include <utility>

#include "base/math.h"
#include "engine/scene/visual.h"

namespace ZUVI {

/// A camera draws by rising order, then from far to near, then in tree order. Solid meshes hide what lies behind them
/// whatever its order. Inside a canvas only the tree order counts.
class SortedVisual : public Visual {
 public:
  int order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

  /// True for what goes by the depth buffer alone, and so is drawn ahead of everything that is sorted.
  virtual bool IsSolid(float opacity) const { return false; }
  /// The corners of a box, in its node's space, that holds what it draws, where it knows one. Solid visuals are drawn
  /// from near to far by the nearest point of that box, so that what hides others is drawn first and what it hides
  /// fails the depth test before it is shaded; without one, by its node's position.
  virtual std::optional<std::pair<Vec3, Vec3>> Extent() const { return std::nullopt; }

 private:
  int order_ = 0;
};

}  // namespace ZUVI
