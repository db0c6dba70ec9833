// Meshes as packs store them. A packer step adds one with `run.Add(kMeshKind, name, EncodeMesh(mesh), picture)`,
// where `picture`, if any, names what the mesh is painted with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace ZUVI {

inline constexpr const char* kMeshKind = "mesh";

/// The stored form of a `MeshVertex`, which explains the members.
struct PackedVertex {
  Vec3 position{0};
  Vec3 normal{0};
  Vec2 uv{0};
  Color color;
  Vec3 flap{0};
  float flapLag = 0;
  float glow = 0;
};

struct PackedMesh {
  std::vector<PackedVertex> vertices;
  /// Three to a triangle.
  std::vector<std::uint32_t> indices;
  /// Whether the back of a triangle never shows (see `Mesh::closed`).
  bool closed = false;
};

std::string EncodeMesh(const PackedMesh& mesh);
/// Throws a ContentError that names `source`, also when the indices do not make triangles of the vertices.
PackedMesh DecodeMesh(std::string_view bytes, std::string_view source);

}  // namespace ZUVI
