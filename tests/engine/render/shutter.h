// A mesh that shows which of its faces a view draws: a red square whose triangles turn towards +z, away from an eye
// on the -z side looking along +z, behind a green one whose triangles turn towards that eye.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace ZUVI {

inline std::shared_ptr<const Mesh> Shutter(bool closed) {
  std::vector<MeshVertex> corners;
  for (const auto& [z, colour] : {std::pair(-0.2f, Color{1, 0, 0}), std::pair(0.2f, Color{0, 1, 0})}) {
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      corners.push_back({.position = {corner, z}, .color = colour, .glow = 1});
    }
  }
  const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
  return closed ? std::make_shared<Mesh>(corners, triangles, Picture{}, true)
                : std::make_shared<Mesh>(corners, triangles);
}

}  // namespace ZUVI
