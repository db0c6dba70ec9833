// A coarse grid over the world's x-y plane that tells which of many bounding spheres a point or a stretch of a ray
// may meet. Everything moves every frame, so it is built afresh once a frame rather than kept up to date.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math.h"

namespace ZUVI {

struct Sphere {
  Vec3 centre{0};
  /// A negative reach leaves the sphere out.
  float reach = 0;
};

class CoarseGrid {
 public:
  /// Room for builds of up to `spheres` spheres that cover a few cells each.
  void Reserve(std::size_t spheres);
  /// Item i is `spheres[i]`. Keeps its room from one build to the next.
  void Build(std::span<const Sphere> spheres);

  /// The items whose circle in the x-y plane may hold the point, in ascending order.
  std::span<const std::uint32_t> AtPoint(Vec2 point) const;
  /// Into `items`, emptied first: each item whose sphere the ray may meet between 0 and `length`, once, in no order.
  void AlongRay(const Ray& ray, float length, std::vector<std::uint32_t>& items);

 private:
  int Column(float x) const;
  int Row(float y) const;
  /// Adds the items of the cells from `first` to `last` in one row that the query has not seen yet.
  void Gather(int row, int first, int last, std::vector<std::uint32_t>& items);

  Vec3 low_{0};
  Vec3 high_{0};
  float cell_ = 1;
  int columns_ = 0;
  int rows_ = 0;
  /// The items of cell c are `items_[starts_[c]]` up to `items_[starts_[c + 1]]`.
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> items_;
  /// The columns and rows that each sphere's square covers.
  struct Span {
    int left, right, bottom, top;
  };
  std::vector<Span> spans_;
  /// Which query last took each item, so that an item in several cells is taken once.
  std::vector<std::uint32_t> seen_;
  std::uint32_t query_ = 0;
};

}  // namespace ZUVI
