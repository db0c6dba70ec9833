// Draws frames with OpenGL ES 3.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/frame_builder.h"
#include "engine/render/gl/layer_atlas.h"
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
  /// On the software renderer a frame that changes a few parts of the last one is drawn in those parts alone.
  RenderTarget& Draw(const FrameBuilder& frame, glm::ivec2 size, bool smooth);
  /// What the image holds: equal for equal frames, and never 0.
  std::uint64_t drawn() const { return drawn_; }
  /// What the image held before the last frame drawn changed it in parts, 0 when that frame was drawn whole.
  std::uint64_t drawn_over() const { return drawn_over_; }
  /// The parts of the image, in its pixels, in which the last frame drawn differs from `drawn_over`; empty when it
  /// was drawn whole.
  std::span<const PixelBox> changed() const { return changed_; }

  /// Whether the processor does the drawing, for want of a graphics card.
  bool is_software() const { return is_software_; }
  const FrameStats& stats() const { return stats_; }

  /// The number of the frame that the next `Draw` makes.
  std::uint64_t next_frame() const { return textures_.frame() + 1; }
  /// Frees the textures that no frame from `first` on has drawn; they are uploaded again when they are drawn.
  void ReleaseTexturesUndrawnSince(std::uint64_t first) { textures_.ReleaseUndrawnSince(first); }
  /// The same, once the next frame that uploads a texture is about to.
  void ReleaseTexturesUndrawnSinceAtNextUpload(std::uint64_t first) {
    textures_.ReleaseUndrawnSinceAtNextUpload(first);
  }

 private:
  /// Copies what the frame's draws read to the device, before they begin.
  void Upload(const FrameBuilder& frame);
  /// Paints the backdrop's picture again, unless it holds what `fingerprint` stands for.
  void PaintBackdrop(const FrameBuilder& backdrop, glm::ivec2 size, std::uint64_t fingerprint);
  /// Puts the backdrop's picture over the whole image, in place of a background.
  void LayBackdrop();
  /// Composes the pictures of the frame's cached layers that the atlas does not hold.
  void PaintLayers(const FrameBuilder& frame);
  void DrawPass(const FrameBuilder& frame, const Pass& pass);
  /// `number` is the batch's in the frame.
  void DrawShapes(const View& view, const Batch& batch, std::size_t number, bool depthTested);
  /// `number` is the batch's in the frame.
  void DrawMeshes(const View& view, const Batch& batch, std::size_t number);
  void SetLighting(GLuint program, const View& view);
  /// True when the program was not yet in use in this pass.
  bool Use(GLuint program, const View& view);
  /// Draws only inside `clip` and the region of the frame being drawn.
  void Clip(const Rect& clip) const;
  /// The whole pixels of the image under `rect` (logical pixels), or of those that also lie `within`, where the image
  /// stores them.
  PixelBox PixelsOf(const Rect& rect) const;
  PixelBox PixelsOf(const Rect& rect, const PixelBox& within) const;
  /// Fills the region being drawn.
  void Clear(const Color& color) const;

  Shaders shaders_;
  TextureCache textures_;
  MeshCache meshes_;
  std::optional<RenderTarget> target_;
  std::optional<RenderTarget> backdrop_;
  /// What the backdrop's picture holds, 0 for nothing known.
  std::uint64_t backdrop_drawn_ = 0;
  /// How the light's pattern is read where it is read texel by texel.
  GLuint pattern_sampler_ = 0;
  GLuint quad_array_ = 0;
  GLuint quad_vertices_ = 0;
  GLuint shape_array_ = 0;
  StreamRing shape_vertices_, shape_indices_;
  /// The frame's vertices with the picture coordinates of the shapes that read the image turned over, for a
  /// top-down image.
  std::vector<ShapeVertex> turned_vertices_;
  std::vector<std::uint32_t> indices_;
  /// Where each batch's shapes start among the frame's indices.
  std::vector<std::size_t> first_indices_;
  std::size_t triangles_unflushed_ = 0;
  GLuint program_ = 0;
  int smooth_samples_ = 0;
  bool is_software_ = false;
  FrameStats stats_;
  /// What the image holds, 0 for nothing known, and where; and the backdrop it was drawn over.
  std::uint64_t drawn_ = 0;
  std::uint64_t drawn_over_ = 0;
  std::vector<PixelBox> changed_;
  DamageGrid drawn_damage_;
  std::uint64_t drawn_backdrop_ = 0;
  /// The parts of the screen that this frame draws, and the one being drawn (logical pixels).
  std::vector<Rect> regions_;
  Rect region_ = Rect::Screen();
  /// The parts of the region that a batch is drawn in, and room to find them.
  std::vector<Rect> shown_parts_;
  std::vector<DamageGrid::Cells> open_boxes_;
  /// The number of the frame's last batch that reads the image drawn so far, 0 for none: the batches before it are
  /// drawn wherever they reach, hidden or not.
  std::size_t read_before_ = 0;
  std::optional<LayerAtlas> layers_;
  /// The layer whose picture is being composed, null while the image is drawn.
  const CachedPicture* painting_ = nullptr;
};

}  // namespace ZUVI
