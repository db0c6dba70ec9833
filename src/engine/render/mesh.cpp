/*
 * Takes over the vertices and indices, refuses indices that do not fit, and measures the box once,
 * as neither list changes afterwards.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace ZUVI {
namespace {

// Atomic, so meshes made on several threads still get different ids.
std::atomic<std::uint64_t> meshes_made = 0;

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, Picture picture, bool closed)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      picture_(std::move(picture)),
      id_(++meshes_made),
      closed_(closed) {
  const auto missing = [&](std::uint32_t index) { return index >= vertices_.size(); };
  if (indices_.size() % 3 != 0 || std::ranges::any_of(indices_, missing)) {
    throw std::invalid_argument("The indices of a mesh do not make triangles of its vertices");
  }
  // Starting from zero would stretch the box to the origin; an empty mesh keeps zeros.
  if (!vertices_.empty()) min_ = max_ = vertices_.front().position;
  for (const MeshVertex& vertex : vertices_) {
    min_ = glm::min(min_, vertex.position);
    max_ = glm::max(max_, vertex.position);
  }
}

}  // namespace ZUVI
