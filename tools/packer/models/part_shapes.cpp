#include "tools/packer/models/part_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ZUVI::tools {
namespace {

constexpr float kPi = 3.14159265f;

/// A surface of rings about the y axis: `rings[i]` is the ring's height and its radii along x and z.
struct Ring {
  float y;
  float radius;
  /// The way the surface faces there, in the plane of the ring's radius (out) and y (up).
  float out, up;
};

class Builder {
 public:
  Builder(PackedMesh& mesh, const Part& part) : mesh_(mesh), part_(part) {}

  std::uint32_t Vertex(Vec3 at, Vec3 normal) {
    // The part's own scale stretches normals the other way.
    const Vec3 half = part_.size / 2.0f;
    const Vec3 scaled = at * half;
    const Vec3 facing = Normalized(normal / glm::max(half, Vec3(1e-4f)));
    const float t = std::clamp(at.y * 0.5f + 0.5f, 0.0f, 1.0f);
    mesh_.vertices.push_back({.position = part_.position + part_.rotation * scaled,
                              .normal = part_.rotation * facing,
                              .color = part_.bottom + (part_.top - part_.bottom) * t,
                              .glow = part_.glow});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
  }

  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  /// Rings in a unit cylinder of radius 1 and height -1..1, closed at the ends when the end ring has a radius.
  void Lathe(const std::vector<Ring>& rings, float taper) {
    const int sides = std::max(3, part_.sides);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Ring& ring : rings) {
      const float narrow = 1 + (taper - 1) * (ring.y * 0.5f + 0.5f);
      for (int side = 0; side <= sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        const float c = std::cos(angle), s = std::sin(angle);
        Vertex({c * ring.radius * narrow, ring.y, s * ring.radius * narrow}, {c * ring.out, ring.up, s * ring.out});
      }
    }
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
      for (std::uint32_t s = 0; s < row - 1; ++s) {
        const std::uint32_t a = first + r * row + s, b = a + 1, c = a + row, d = c + 1;
        Triangle(a, c, d);
        Triangle(a, d, b);
      }
    }
    for (const bool bottom : {true, false}) {
      const Ring& ring = bottom ? rings.front() : rings.back();
      if (ring.radius < 1e-4f) continue;
      const float narrow = 1 + (taper - 1) * (ring.y * 0.5f + 0.5f);
      const Vec3 normal(0, bottom ? -1 : 1, 0);
      const std::uint32_t centre = Vertex({0, ring.y, 0}, normal);
      std::uint32_t previous = 0;
      for (int side = 0; side <= sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        const std::uint32_t at =
            Vertex({std::cos(angle) * ring.radius * narrow, ring.y, std::sin(angle) * ring.radius * narrow}, normal);
        if (side > 0) Triangle(centre, previous, at);
        previous = at;
      }
    }
  }

  void Box() {
    for (int axis = 0; axis < 3; ++axis) {
      for (const float sign : {-1.0f, 1.0f}) {
        Vec3 normal(0);
        normal[axis] = sign;
        Vec3 u(0), v(0);
        u[(axis + 1) % 3] = 1;
        v[(axis + 2) % 3] = 1;
        const std::uint32_t a = Vertex(normal - u - v, normal), b = Vertex(normal + u - v, normal),
                            c = Vertex(normal + u + v, normal), d = Vertex(normal - u + v, normal);
        Triangle(a, b, c);
        Triangle(a, c, d);
      }
    }
  }

  void Torus() {
    const int sides = std::max(3, part_.sides), tube = std::max(3, part_.sides / 2);
    // In the unit box: the ring's middle lies at radius 1 - thickness, where thickness is the tube's share.
    const float thickness = std::clamp(part_.size.y / std::max(part_.size.x, 1e-4f), 0.01f, 0.5f);
    const float middle = 1 - thickness;
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; i <= sides; ++i) {
      const float around = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
      for (int j = 0; j <= tube; ++j) {
        const float about = 2 * kPi * static_cast<float>(j) / static_cast<float>(tube);
        const float r = middle + thickness * std::cos(about);
        const Vec3 normal(std::cos(around) * std::cos(about), std::sin(about), std::sin(around) * std::cos(about));
        Vertex({std::cos(around) * r, std::sin(about), std::sin(around) * r}, normal);
      }
    }
    const auto row = static_cast<std::uint32_t>(tube + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(sides); ++i) {
      for (std::uint32_t j = 0; j < row - 1; ++j) {
        const std::uint32_t a = first + i * row + j, b = a + 1, c = a + row, d = c + 1;
        Triangle(a, c, d);
        Triangle(a, d, b);
      }
    }
  }

 private:
  PackedMesh& mesh_;
  const Part& part_;
};

/// Rings of a sphere from the bottom pole to the top one, over `from`..`to` of its height and moved by `shift`.
void Dome(std::vector<Ring>& rings, int count, float from, float to, float scale, float shift) {
  for (int i = 0; i <= count; ++i) {
    const float angle = kPi * (from + (to - from) * static_cast<float>(i) / static_cast<float>(count)) - kPi / 2;
    rings.push_back({std::sin(angle) * scale + shift, std::cos(angle), std::cos(angle), std::sin(angle)});
  }
}

}  // namespace

void AddPart(PackedMesh& mesh, const Part& part) {
  Builder builder(mesh, part);
  std::vector<Ring> rings;
  const int bands = std::max(4, part.sides * 2 / 3);
  switch (part.shape) {
    case Shape::Ellipsoid:
      Dome(rings, bands, 0, 1, 1, 0);
      builder.Lathe(rings, 1);
      break;
    case Shape::Capsule: {
      // Round ends as deep as the part is wide, within its height.
      const float end = std::clamp(part.size.x / std::max(part.size.y, 1e-4f), 0.0f, 1.0f);
      Dome(rings, bands / 2, 0, 0.5f, end, -1 + end);
      Dome(rings, bands / 2, 0.5f, 1, end, 1 - end);
      builder.Lathe(rings, part.taper);
      break;
    }
    case Shape::Cylinder:
      rings = {{-1, 1, 1, 0}, {1, 1, 1, 0}};
      builder.Lathe(rings, part.taper);
      break;
    case Shape::Cone:
      rings = {{-1, 1, 1, 0.5f}, {1, 0, 1, 0.5f}};
      builder.Lathe(rings, 1);
      break;
    case Shape::Box: builder.Box(); break;
    case Shape::Torus: builder.Torus(); break;
  }
}

}  // namespace ZUVI::tools
