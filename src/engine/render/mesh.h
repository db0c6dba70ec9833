// Triangle meshes with vertex colours, and how one copy of a mesh looks.
#pragma once

#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/render/picture.h"

namespace ZUVI {

struct MeshVertex {
  Vec3 position{0};
  /// Zero asks for a faceted look: each triangle is then lit as the flat face that it is.
  Vec3 normal{0};
  /// From 0 to 1 across the mesh's picture, y up.
  Vec2 uv{0};
  Color color;
  /// For fins, wings and tentacles: the vertex swings this far to either side with each beat of the swim.
  Vec3 flap{0};
  /// How far the swing lags behind the beat, in beats.
  float flapLag = 0;
  /// From 0, lit as usual, to 1, shining by itself.
  float glow = 0;
};

/// A creature faces +z with its back towards +y. Both sides of a triangle are drawn, unless the mesh is closed. Always
/// held by a shared pointer.
class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  /// Three indices to a triangle. Throws `std::invalid_argument` when they do not fit the vertices.
  /// `picture` multiplies the vertex colours.
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, Picture picture = {}, bool closed = false);
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const Picture& picture() const { return picture_; }
  /// The corners of the box around the mesh at rest.
  const Vec3& min() const { return min_; }
  const Vec3& max() const { return max_; }
  /// Never used twice, unlike an address.
  std::uint64_t id() const { return id_; }
  /// Whether the back of a triangle never shows: each one faces out of a closed body (counter-clockwise seen from
  /// outside) or comes twice, once each way round, as a fin does. Its back faces need not be drawn.
  bool closed() const { return closed_; }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Picture picture_;
  Vec3 min_{0};
  Vec3 max_{0};
  std::uint64_t id_;
  bool closed_;
};

/// A wave that runs from head to tail and grows on its way.
struct Bend {
  /// How far the tail swings, as a share of the body's length.
  float amount = 0;
  /// How many waves the body holds.
  float waves = 0.7f;
  /// In beats.
  float phase = 0;
  /// A mesh beats up and down, as a whale does, instead of from side to side.
  bool vertical = false;
};

struct MeshLook {
  /// May go above 1. A mesh with alpha below 1 is sorted among the sprites.
  Color tint;
  /// Added after lighting.
  Color emission = kClear;
  /// Covers the mesh in place of its own colours, as ice or rock; it needs no texture coordinates.
  Picture skin;
  Bend bend;
  /// Scales the swing of the vertices that flap.
  float flap = 1;
  bool lit = true;
};

}  // namespace ZUVI
