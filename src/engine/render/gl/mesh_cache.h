// The graphics device's copies of the meshes, and of each frame's instances and joined meshes.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/frame_builder.h"
#include "engine/render/gl/stream_ring.h"

namespace ZUVI {

/// Points the attribute at `location` to `floats` values at `offset` in the bound buffer, and returns the next offset.
std::size_t SetGlAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset);

class MeshCache {
 public:
  /// Before the draws of a pass or a frame: copies the instances and the joined meshes of `batches` to the device, in
  /// one buffer each.
  void Upload(std::span<const Batch> batches);
  /// One draw call of the batch numbered `number` in the last `Upload`, with the program that is in use.
  void Draw(const Batch& batch, std::size_t number);
  /// Whether some of the batch's copies fade, which then want their depth drawn first.
  bool Fades(std::size_t number) const { return places_[number].fadingCount != 0; }
  /// Whether all the batch's copies have one tint and one glow colour (alpha and light aside), and so may take them
  /// from the draw rather than each from its own.
  bool HasOneLook(std::size_t number) const { return places_[number].oneLook; }
  /// Whether every pixel that the batch's copies draw comes out opaque, so that drawing them without blending leaves
  /// the same pixels: no copy fades, every corner of the mesh is opaque and lies within its picture, and every texel
  /// that a copy's picture may read is opaque. Only for a batch of one mesh.
  bool Opaque(const Batch& batch, std::size_t number);
  /// One draw call of only those copies of the batch that fade.
  void DrawFading(const Batch& batch, std::size_t number);
  /// Frees the copies of meshes that are gone.
  void Sweep();

 private:
  struct Copy {
    std::weak_ptr<const Mesh> original;
    GLuint array = 0;
    /// Vertices, indices.
    std::array<GLuint, 2> buffers{};
    /// Whether every corner is opaque and its uv within the picture.
    bool opaque = false;
  };
  /// Where a batch's data starts in the uploaded buffers.
  struct Place {
    std::size_t instance = 0;
    std::size_t vertex = 0;
    std::size_t index = 0;
    /// The batch's fading copies, gathered after all the batches' instances.
    std::size_t fading = 0;
    std::size_t fadingCount = 0;
    bool oneLook = false;
  };

  static void Upload(const Mesh& mesh, Copy& copy);
  Copy& CopyOf(const Mesh& mesh);
  /// Points the instance attributes of the bound vertex array at the `first` uploaded instance.
  void PointInstances(std::size_t first) const;
  void Draw(const Batch& batch, const Place& place, std::size_t firstInstance, std::size_t instances);

  std::unordered_map<std::uint64_t, Copy> copies_;
  GLuint joined_array_ = 0;
  StreamRing instance_ring_, vertex_ring_, index_ring_;
  GLuint instance_buffer_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  /// Kept from frame to frame, so that filling them makes no room.
  std::vector<MeshInstance> instances_;
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Place> places_;
};

}  // namespace ZUVI
