// Draws frames with OpenGL ES 3.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <future>
#include <limits>
#include <memory>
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

/// How one quad fills its pixels, with a quad of added light drawn in the same fill, or alone.
struct JoinedLight {
  /// How many vertices after the quad's the light has its own.
  std::uint32_t after = 0;
  /// Whether each has one colour at all its corners and the light's uv are the quad's.
  bool flat = false;
  /// Whether the quad, and so the fill, is opaque wherever it is drawn, and needs no blending.
  bool opaque = false;
};

/// Its context must be current for every call, the destructor's too. What it leaves on the device goes with the
/// context.
class Device {
 public:
  /// With a maker, the pages made ready ahead get their storage on its thread. It outlives the device.
  explicit Device(TextureMaker* maker = nullptr);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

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
  /// Of a frame drawn in parts, the triangles of a batch that reach into one part, among the indices: the software
  /// renderer sets up every triangle of a draw, however little of it the part lets through.
  struct PartShapes {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

  /// Copies what the frame's draws read to the device, before they begin.
  void Upload(const FrameBuilder& frame);
  /// Copies the frame's shapes, with `vertices` for its own. Where the frame is drawn in `parts`, each large batch's
  /// shapes that reach into each part are listed for it besides.
  void UploadShapes(const FrameBuilder& frame, std::span<const ShapeVertex> vertices, std::span<const Rect> parts = {});
  /// The shapes of batch `number` of the frame that reach into the part being drawn, null where it draws them all.
  const PartShapes* ShapesInPart(std::size_t number) const {
    if (painting_ || number >= parts_of_.size() || parts_of_[number] == kWhole || region_number_ >= part_count_) {
      return nullptr;
    }
    return &part_shapes_[parts_of_[number] + region_number_];
  }
  /// Lists, after the frame's own indices, the triangles of each batch of many that reach into each of `parts`.
  void ListShapesInParts(const FrameBuilder& frame, std::span<const ShapeVertex> vertices, std::span<const Rect> parts);
  /// Whether the backdrop's picture holds what `fingerprint` stands for, at `size`.
  bool BackdropHolds(const FrameBuilder& backdrop, glm::ivec2 size, std::uint64_t fingerprint) const;
  /// Paints the backdrop's picture again, unless it holds what `fingerprint` stands for, and says whether it did.
  bool PaintBackdrop(const FrameBuilder& backdrop, glm::ivec2 size, std::uint64_t fingerprint);
  /// Makes the picture of a backdrop whose shapes that cover share the grey `shade` from the two that it is the sum
  /// of, painting either again only when it changes: the shapes at their full light, and what they let through.
  void ComposeShadedBackdrop(const FrameBuilder& backdrop, float shade);
  void ReleaseShadedBackdrop();
  /// Puts the backdrop's picture over the region being drawn, in place of a background: copied where `copy`, drawn as a
  /// quad otherwise.
  void LayBackdrop(bool copy);
  /// At the end of a frame, has the maker's thread copy the backdrop's picture into the spare image, for a next frame
  /// of meshes drawn whole over the same backdrop, where nothing of the device still reads or writes the spare.
  /// `backdropPrint` is the frame's backdrop, 0 for none or for one painted in this frame.
  void LayBackdropAhead(const FrameBuilder& frame, std::uint64_t backdropPrint);
  /// Waits for the copy into the spare image, if one was asked for.
  void AwaitBackdropLaidAhead();
  /// Draws the bound picture over the whole of the image being drawn, times `colour`, blended or in place of it.
  void DrawPicture(const Vec4& colour, bool blended);
  /// Draws a quad over the whole of the image being drawn, within the scissor, with the program in use and no depth
  /// test, and leaves blending on.
  void DrawScreenQuad();
  /// Composes the pictures of the frame's cached layers that the atlas does not hold.
  void PaintLayers(const FrameBuilder& frame);
  void DrawPass(const FrameBuilder& frame, const Pass& pass);
  /// `number` is the batch's in the frame. A `light` batch, joined to it as `joined` says, is added over it in the
  /// same draw.
  void DrawShapes(const View& view, const Batch& batch, std::size_t number, bool depthTested,
                  const Batch* light = nullptr, const JoinedLight& joined = {});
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
  /// Fills the region being drawn where no shape from batch number `after` on fills its cells opaquely: there the
  /// colour would be painted over whole.
  void ClearShown(const FrameBuilder& frame, std::size_t after, const Color& color);

  Shaders shaders_;
  TextureCache textures_;
  MeshCache meshes_;
  TextureMaker* maker_ = nullptr;
  std::unique_ptr<RenderTarget> target_;
  /// On the software renderer, a second image, which takes the frames of meshes in turns with the first: the
  /// maker's thread copies the backdrop's picture into it while the frame before is shown and the next one built, so
  /// that the thread that sets up the meshes' triangles no longer copies it. The two share one depth buffer. What
  /// backdrop it is to hold, 0 for none, and when it does.
  std::unique_ptr<RenderTarget> spare_;
  std::uint64_t spare_backdrop_ = 0;
  std::shared_future<bool> spare_laid_;
  /// Frames drawn with no backdrop to lay ahead, up to `kFramesTheSpareWaits`, after which the spare goes.
  int frames_without_spare_ = 0;
  static constexpr int kFramesTheSpareWaits = 120;
  /// Passed once the device has done all that it was asked to before the frame being drawn, or last drawn.
  GLsync drawn_fence_ = nullptr;
  /// Whether the last frame drawn laid its backdrop ahead, or would have.
  bool lays_ahead_ = false;
  std::optional<RenderTarget> backdrop_;
  /// What the backdrop's picture holds, 0 for nothing known.
  std::uint64_t backdrop_drawn_ = 0;
  /// While the backdrop is shaded, the two pictures that its own is composed of, and what each holds.
  std::optional<RenderTarget> backdrop_lit_, backdrop_light_;
  std::uint64_t backdrop_lit_drawn_ = 0, backdrop_light_drawn_ = 0;
  /// What the last frame's backdrop showed but for the shade of its shapes.
  std::uint64_t backdrop_unshaded_ = 0;
  std::vector<ShapeVertex> backdrop_vertices_;
  /// How the light's pattern is read where it is read texel by texel.
  GLuint pattern_sampler_ = 0;
  /// How the backdrop's picture is read as it is laid over the image, texel for pixel.
  GLuint copy_sampler_ = 0;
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
  /// By batch, where its parts' shapes begin in `part_shapes_`, or `kWhole` where it draws all its shapes in each.
  std::vector<std::size_t> parts_of_;
  std::vector<PartShapes> part_shapes_;
  std::size_t part_count_ = 0;
  std::vector<Rect> triangle_boxes_;
  /// The part of `regions_` being drawn.
  std::size_t region_number_ = 0;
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
  /// Those of a batch of light that may be added over the one before it.
  std::vector<Rect> light_parts_;
  std::vector<DamageGrid::Cells> open_boxes_;
  /// The number of the frame's last batch that reads the image drawn so far, 0 for none: the batches before it are
  /// drawn wherever they reach, hidden or not.
  std::size_t read_before_ = 0;
  /// Whether the first pass's backdrop was copied into the region being drawn before anything was drawn: into each
  /// part of a frame drawn in parts that no other part reaches into.
  std::vector<std::uint8_t> laid_ahead_;
  bool region_laid_ahead_ = false;
  std::optional<LayerAtlas> layers_;
  /// The layer whose picture is being composed, null while the image is drawn.
  const CachedPicture* painting_ = nullptr;
  /// What the frame being drawn has its veiled batches seen through, null for none.
  const Veil* veil_ = nullptr;
};

}  // namespace ZUVI
