#include "engine/physics/coarse_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZUVI {
namespace {

/// About this many spheres to a cell, and at most this many cells along a side.
constexpr float kSpheresPerCell = 2;
constexpr int kMostCells = 64;
/// A row's stretch of a ray is widened by this share of a cell, against rounding.
constexpr float kSlack = 1e-3f;

}  // namespace

namespace {

/// The cell of `at` cells from the first, of `count`: what lies outside counts as in the nearest one. A cast rounds
/// down what is not negative, and costs less than a call of floor.
int Cell(float at, int count) {
  if (!(at < static_cast<float>(count))) return count - 1;
  return at < 0 ? 0 : static_cast<int>(at);
}

}  // namespace

int CoarseGrid::Column(float x) const { return Cell((x - low_.x) / cell_, columns_); }

int CoarseGrid::Row(float y) const { return Cell((y - low_.y) / cell_, rows_); }

void CoarseGrid::Reserve(std::size_t spheres) {
  constexpr std::size_t kCellsOfASphere = 9;
  seen_.reserve(spheres);
  spans_.reserve(spheres);
  items_.reserve(kCellsOfASphere * spheres);
  starts_.reserve(kMostCells * kMostCells + 1);
}

void CoarseGrid::Build(std::span<const Sphere> spheres) {
  constexpr float kFar = std::numeric_limits<float>::max();
  low_ = Vec3(kFar);
  high_ = Vec3(-kFar);
  std::size_t count = 0;
  for (const Sphere& sphere : spheres) {
    if (sphere.reach < 0) continue;
    low_ = glm::min(low_, sphere.centre - sphere.reach);
    high_ = glm::max(high_, sphere.centre + sphere.reach);
    ++count;
  }
  // Room to spare wherever a list grows with the scene, so that frames in which things only move allocate nothing.
  if (seen_.capacity() < spheres.size()) {
    seen_.reserve(2 * spheres.size());
    spans_.reserve(2 * spheres.size());
  }
  seen_.assign(spheres.size(), 0);
  query_ = 0;
  items_.clear();
  if (count == 0) {
    columns_ = rows_ = 0;
    starts_.assign(1, 0);
    return;
  }

  const Vec2 extent = Vec2(high_ - low_);
  cell_ = std::sqrt(extent.x * extent.y * kSpheresPerCell / static_cast<float>(count));
  cell_ = std::max({cell_, extent.x / kMostCells, extent.y / kMostCells, std::numeric_limits<float>::min()});
  columns_ = std::clamp(static_cast<int>(std::ceil(extent.x / cell_)), 1, kMostCells);
  rows_ = std::clamp(static_cast<int>(std::ceil(extent.y / cell_)), 1, kMostCells);

  // Counted first, then placed from the last sphere to the first, so that each cell lists its spheres in order. The
  // loops keep what they use in locals, which the counts written in between could otherwise stand for.
  spans_.resize(spheres.size());
  starts_.reserve(kMostCells * kMostCells + 1);
  starts_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  const int columns = columns_;
  std::uint32_t* const starts = starts_.data();
  for (std::size_t i = 0; i < spheres.size(); ++i) {
    const Sphere& sphere = spheres[i];
    if (sphere.reach < 0) continue;
    const Span span{Column(sphere.centre.x - sphere.reach), Column(sphere.centre.x + sphere.reach),
                    Row(sphere.centre.y - sphere.reach), Row(sphere.centre.y + sphere.reach)};
    spans_[i] = span;
    for (int row = span.bottom; row <= span.top; ++row) {
      for (int cell = row * columns + span.left, last = row * columns + span.right; cell <= last; ++cell) {
        ++starts[cell];
      }
    }
  }
  for (std::size_t cell = 1; cell < starts_.size(); ++cell) starts[cell] += starts[cell - 1];
  if (items_.capacity() < starts_.back()) items_.reserve(2 * starts_.back());
  items_.resize(starts_.back());
  std::uint32_t* const items = items_.data();
  for (std::size_t i = spheres.size(); i-- > 0;) {
    if (spheres[i].reach < 0) continue;
    const Span span = spans_[i];
    for (int row = span.bottom; row <= span.top; ++row) {
      for (int cell = row * columns + span.left, last = row * columns + span.right; cell <= last; ++cell) {
        items[--starts[cell]] = static_cast<std::uint32_t>(i);
      }
    }
  }
}

std::span<const std::uint32_t> CoarseGrid::AtPoint(Vec2 point) const {
  if (columns_ == 0 || point.x < low_.x || point.y < low_.y || point.x > high_.x || point.y > high_.y) return {};
  const int cell = Row(point.y) * columns_ + Column(point.x);
  return std::span(items_).subspan(starts_[cell], starts_[cell + 1] - starts_[cell]);
}

void CoarseGrid::AlongRay(const Ray& ray, float length, std::vector<std::uint32_t>& items) {
  items.clear();
  if (columns_ == 0) return;
  if (++query_ == 0) {
    std::ranges::fill(seen_, 0);
    query_ = 1;
  }

  // The part of the ray inside the box that holds every sphere.
  float from = 0, to = length;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], direction = ray.direction[axis];
    if (direction == 0) {
      if (origin < low_[axis] || origin > high_[axis]) return;
      continue;
    }
    const float a = (low_[axis] - origin) / direction, b = (high_[axis] - origin) / direction;
    from = std::max(from, std::min(a, b));
    to = std::min(to, std::max(a, b));
    if (from > to) return;
  }

  const Vec2 origin(ray.origin), direction(ray.direction);
  const Vec2 start = origin + direction * from, end = origin + direction * to;
  const float slack = cell_ * kSlack;
  for (int row = Row(std::min(start.y, end.y)), top = Row(std::max(start.y, end.y)); row <= top; ++row) {
    float enters = from, leaves = to;
    if (direction.y != 0) {
      const float a = (low_.y + static_cast<float>(row) * cell_ - origin.y) / direction.y;
      const float b = (low_.y + static_cast<float>(row + 1) * cell_ - origin.y) / direction.y;
      enters = std::max(from, std::min(a, b));
      leaves = std::min(to, std::max(a, b));
    }
    const float x1 = origin.x + direction.x * enters, x2 = origin.x + direction.x * leaves;
    Gather(row, Column(std::min(x1, x2) - slack), Column(std::max(x1, x2) + slack), items);
  }
}

void CoarseGrid::Gather(int row, int first, int last, std::vector<std::uint32_t>& items) {
  const std::uint32_t* const starts = starts_.data();
  const std::uint32_t* const placed = items_.data();
  std::uint32_t* const seen = seen_.data();
  const std::uint32_t query = query_;
  for (int cell = row * columns_ + first, end = row * columns_ + last; cell <= end; ++cell) {
    for (std::uint32_t k = starts[cell], stop = starts[cell + 1]; k < stop; ++k) {
      const std::uint32_t item = placed[k];
      if (seen[item] == query) continue;
      seen[item] = query;
      items.push_back(item);
    }
  }
}

}  // namespace ZUVI
