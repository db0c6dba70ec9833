// Draws frames with OpenGL ES 3.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/frame_builder.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/stream_ring.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/window.h"

namespace ZUVI {

/// Its context must be current for every call, the destructor's too. What it leaves on the device goes with the
/// context.
class Device {
 public:
  Device();

  /// `smooth` asks for smoothed edges on the frame's meshes. The image holds until the next call. A frame that is
  /// the last one again, as while a screen waits with nothing moving, is not drawn again: the image still holds it.
  RenderTarget& Draw(const FrameBuilder& frame, glm::ivec2 size, bool smooth);
  /// Whether the last `Draw` found the image as it was, and so drew nothing.
  bool kept_image() const { return kept_image_; }
  /// The next `Draw` draws, as when whatever showed the image lost it.
  void Forget() { drawn_ = 0; }

  /// Whether the processor does the drawing, for want of a graphics card.
  bool is_software() const { return is_software_; }
  const FrameStats& stats() const { return stats_; }

  /// The number of the frame that the next `Draw` makes.
  std::uint64_t next_frame() const { return textures_.frame() + 1; }
  /// Frees the textures that no frame from `first` on has drawn; they are uploaded again when they are drawn.
  void ReleaseTexturesUndrawnSince(std::uint64_t first) { textures_.ReleaseUndrawnSince(first); }

 private:
  /// Copies what the frame's draws read to the device, before they begin.
  void Upload(const FrameBuilder& frame);
  /// Paints the backdrop's picture again, unless it holds what `fingerprint` stands for.
  void PaintBackdrop(const FrameBuilder& backdrop, glm::ivec2 size, std::uint64_t fingerprint);
  /// Puts the backdrop's picture over the whole image, in place of a background.
  void LayBackdrop();
  void DrawPass(const FrameBuilder& frame, const Pass& pass);
  void DrawShapes(const View& view, const Batch& batch, bool depthTested);
  /// `number` is the batch's in the frame.
  void DrawMeshes(const View& view, const Batch& batch, std::size_t number);
  void SetLighting(GLuint program, const View& view);
  /// True when the program was not yet in use in this pass.
  bool Use(GLuint program, const View& view);
  void Clip(const Rect& clip) const;

  Shaders shaders_;
  TextureCache textures_;
  MeshCache meshes_;
  std::optional<RenderTarget> target_;
  std::optional<RenderTarget> backdrop_;
  /// What the backdrop's picture holds, 0 for nothing known.
  std::uint64_t backdrop_drawn_ = 0;
  GLuint quad_array_ = 0;
  GLuint quad_vertices_ = 0;
  GLuint shape_array_ = 0;
  StreamRing shape_vertices_, shape_indices_;
  std::vector<std::uint32_t> indices_;
  std::size_t indices_drawn_ = 0;
  std::size_t triangles_unflushed_ = 0;
  GLuint program_ = 0;
  int smooth_samples_ = 0;
  bool is_software_ = false;
  FrameStats stats_;
  /// What the image holds, 0 for nothing known.
  std::uint64_t drawn_ = 0;
  bool kept_image_ = false;
};

}  // namespace ZUVI
