// What makes a mesh fit to be drawn from the front only: no hole, and every triangle facing out.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/content/format/packed_mesh.h"

namespace ZUVI::tools {

using Point = std::tuple<long, long, long>;

inline Point Weld(const Vec3& position) {
  // Points a hair apart, as where a ring closes on its first point, are one.
  return {std::lround(position.x * 1e4f), std::lround(position.y * 1e4f), std::lround(position.z * 1e4f)};
}

/// An edge of the mesh that no triangle crosses the other way, if there is one: there the mesh is open.
inline std::optional<std::string> OpenEdge(const PackedMesh& mesh) {
  std::map<std::pair<Point, Point>, int> edges;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    for (int corner = 0; corner < 3; ++corner) {
      const Point from = Weld(mesh.vertices[mesh.indices[i + corner]].position);
      const Point to = Weld(mesh.vertices[mesh.indices[i + (corner + 1) % 3]].position);
      if (from == to) continue;
      ++edges[{from, to}];
      --edges[{to, from}];
    }
  }
  for (const auto& [edge, balance] : edges) {
    if (balance == 0) continue;
    const auto& [from, to] = edge;
    return fmt::format("({}, {}, {}) to ({}, {}, {})", std::get<0>(from), std::get<1>(from), std::get<2>(from),
                       std::get<0>(to), std::get<1>(to), std::get<2>(to));
  }
  return std::nullopt;
}

/// Positive when the triangles face out of what they enclose.
inline float Volume(const PackedMesh& mesh) {
  double volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3& a = mesh.vertices[mesh.indices[i]].position;
    const Vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return static_cast<float>(volume);
}

/// Each closed part alone encloses a volume of its own: one turned inwards would take its volume off the others'.
inline void ExpectFacingOut(const PackedMesh& mesh) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const PackedVertex& a = mesh.vertices[mesh.indices[i]];
    const PackedVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const PackedVertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 outward = a.normal + b.normal + c.normal;
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    if (outward == Vec3(0) || glm::length(facing) < 1e-9f) continue;
    ASSERT_GT(glm::dot(facing, outward), 0) << "triangle " << i / 3;
  }
}

}  // namespace ZUVI::tools
