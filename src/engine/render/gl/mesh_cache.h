// The graphics device's copies of the meshes.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/frame_builder.h"

namespace ZUVI {

/// Points the attribute at `location` to `floats` values at `offset` in the bound buffer, and returns the next offset.
std::size_t SetGlAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset);

class MeshCache {
 public:
  /// One draw call, with the program that is in use.
  void Draw(const Mesh& mesh, std::span<const MeshInstance> instances);
  /// One draw call of vertices that change from frame to frame.
  void Draw(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices, const MeshInstance& instance);
  /// Frees the copies of meshes that are gone.
  void Sweep();

 private:
  struct Copy {
    std::weak_ptr<const Mesh> original;
    GLuint array = 0;
    /// Vertices, indices, instances.
    std::array<GLuint, 3> buffers{};
  };

  static void Upload(const Mesh& mesh, Copy& copy);
  static void Layout(Copy& copy);

  Copy stream_;

  std::unordered_map<std::uint64_t, Copy> copies_;
};

}  // namespace ZUVI
