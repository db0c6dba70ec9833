// One frame as the graphics device wants it: passes of batches over one array of vertices.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/render/damage.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"

namespace ZUVI {

struct ShapeVertex {
  Vec3 position;
  Vec2 uv;
  /// Premultiplied. Light is added by giving it no alpha, so both blends share a batch.
  Vec4 color;
};

struct MeshInstance {
  /// The first three rows of the world matrix.
  std::array<Vec4, 3> world;
  Vec4 tint;
  /// w is 1 for a lit mesh.
  Vec4 emission;
  /// Sideways amount, upward amount, waves, phase.
  Vec4 bend;
  /// The origin and size of the picture in its texture.
  Vec4 region;
  /// The flap, and 1 when the picture is a skin.
  Vec2 style;
};

/// The cells, 16 logical pixels a side, in which the frame tells which shapes lie under which and where each batch
/// draws.
inline constexpr int kPlacingCell = 16;
inline constexpr int kPlacingColumns = static_cast<int>(kScreenWidth) / kPlacingCell;
inline constexpr int kPlacingRows = static_cast<int>(kScreenHeight) / kPlacingCell;

/// One draw call.
struct Batch {
  enum class Kind : std::uint8_t {
    Shapes,
    GreyShapes,
    /// Shapes whose texture is the image drawn so far.
    Refraction,
    SolidMeshes,
    SortedMeshes,
    /// Solid meshes that were each drawn once, of one texture and look, joined in world space: a figure of many parts
    /// takes one draw call.
    JoinedMeshes,
    /// Shapes whose texture is the atlas of the frame's cached layers.
    Layers,
  };

  Kind kind = Kind::Shapes;
  /// Null for plain colour.
  std::shared_ptr<const Texture> texture;
  std::shared_ptr<const Mesh> mesh;
  Rect clip;
  /// Where its shapes and meshes lie on the screen, in logical pixels, and the cells that they reach into: a batch of
  /// shapes far apart reaches into a part of the frame between them, which it does not draw.
  Rect bounds;
  std::bitset<kPlacingColumns * kPlacingRows> cells;
  /// Whether a shape shows the texture at less than half its size, and so needs its smaller levels.
  bool shrunk = false;
  /// Whether its shapes lie under the frame's veil, and so are drawn as seen through it.
  bool veiled = false;
  /// Whether the back faces of its meshes need not be drawn: they are closed, and no copy is mirrored, which would
  /// turn its triangles the other way round.
  bool frontsOnly = false;
  std::vector<std::uint32_t> indices;
  std::vector<MeshInstance> instances;
  /// Of joined meshes, whose one instance stands in the world as it is.
  std::vector<MeshVertex> meshVertices;
  std::vector<std::uint32_t> meshIndices;

  bool HasMeshes() const { return mesh != nullptr || kind == Kind::JoinedMeshes; }
  /// Where within `region` its cells lie, to its bounds; nowhere (min above max) where none does.
  Rect Within(const Rect& region) const;
};

struct View {
  Mat4 viewProjection{1};
  Quat rotation = kNoRotation;
  /// None for a parallel projection.
  std::optional<Vec3> eye;
  std::optional<Color> background;
  /// Whether meshes hide the shapes behind them.
  bool depthTested = false;
  Lighting lighting;
};

struct Pass {
  View view;
  std::size_t firstBatch = 0;
  std::size_t batchCount = 0;
  /// Whether the frame's backdrop takes the place of the view's background.
  bool backdrop = false;
};

class FrameBuilder;

/// A still picture over a screen's backdrop and over the shapes drawn on it since, such as a vignette over a sea with
/// fish swimming in it: laid into the backdrop over its layers, while each of those shapes is drawn as seen through it.
/// The picture of colour V and cover Va over a shape of colour F and cover Fa is V Fa + (1 - Va) F with cover Fa:
/// that, laid over the backdrop with the picture in it, blends as the picture laid over the shape over the backdrop.
struct Veil {
  std::shared_ptr<const Texture> texture;
  /// From a position on the screen (logical pixels) to where the picture lies over it: scale, then offset.
  Vec4 from{0};
  /// Premultiplied, as the picture's corners have it.
  Vec4 color{0};
};

/// The atlas that holds the pictures of cached layers, in the window's pixels.
inline constexpr glm::ivec2 kLayerAtlasSize{2048, 1024};

/// A group of shapes composed into a picture of its own in the atlas of layers, and drawn as one quad.
struct CachedPicture {
  /// Its shapes, in screen space, in one pass: what the picture holds. Composed over clear, so that the picture, of
  /// premultiplied colour C and cover A, lies over what is under it as C + (1 - A) under.
  const FrameBuilder* shapes = nullptr;
  /// What the picture holds, never 0.
  std::uint64_t print = 0;
  /// Where its shapes lie (logical pixels) and where the picture lies in the atlas (its pixels, from the bottom left).
  Rect box;
  glm::ivec2 from{0};
  glm::ivec2 to{0};
};

/// A shape joins the earliest batch of its kind that nothing under it comes after. So labels and pictures that
/// alternate in the tree still take two draw calls, as long as they lie side by side. All storage is kept from frame to
/// frame.
class FrameBuilder {
 public:
  /// `pixelScale` is the window's pixels to a logical one.
  void Begin(float pixelScale);
  void BeginPass(const View& view);
  /// Ends the pass's solid meshes: from here on, order counts.
  void BeginSorted();

  /// Adds `triangles`, which index into `corners`, unless they are out of sight.
  void AddShape(Batch::Kind kind, const Texture* texture, std::span<const ShapeVertex> corners,
                std::span<const std::uint32_t> triangles);
  void AddMesh(const Mesh& mesh, const Texture* texture, const Mat4& world, const MeshInstance& instance);

  void PushClip(std::span<const Vec3> corners);
  void PopClip();

  /// Until `EndBackdrop`, shapes and meshes go into the frame's backdrop: a picture of their own, over the pass's
  /// background, that stands in for that background. Once a frame, in a pass that has a background and nothing drawn
  /// in it yet but its solid meshes, or in the frame's first pass with nothing drawn yet, whose background is black;
  /// false, and nothing changes, where that does not hold.
  bool BeginBackdrop();
  void EndBackdrop();
  bool in_backdrop() const { return in_backdrop_; }
  /// The shapes of the backdrop, in one pass of its own; null when the frame has none.
  const FrameBuilder* backdrop() const { return has_backdrop_ ? backdrop_.get() : nullptr; }

  /// Until `EndVeil`, shapes go into a veil over the backdrop and all that the frame has drawn. False, and nothing
  /// changes, but on a screen's canvases that began with a backdrop and drew nothing since but shapes, or once the
  /// frame has a veil.
  bool BeginVeil();
  /// Lays the veil into the backdrop over its layers and has the batches drawn so far seen through it, from here on
  /// shared with no shape. False where the veil is other than one upright quad of one texture and one colour over
  /// them all, or where they add light: nothing of it is in the frame then, and its shapes are to be drawn as usual.
  bool EndVeil();
  /// Null when the frame has none.
  const Veil* veil() const { return has_veil_ ? &veil_ : nullptr; }

  /// Until `EndLayer`, shapes go into the cached layer `id`, whose node stands at `world`. False, and nothing
  /// changes, outside a screen's canvases, in the backdrop or in another layer.
  bool BeginLayer(std::uint64_t id, const Mat4& world);
  /// Puts the layer's picture in the frame, as one quad. False where the layer cannot be kept (it holds meshes or
  /// reads the image, or its picture would not fit the atlas): nothing of it is in the frame then, and its shapes are
  /// to be drawn as usual.
  bool EndLayer();
  /// Within a layer, until `ResumeLayer`: puts the picture of what the layer has drawn so far in the frame, and
  /// shapes go into the frame as usual, over it. Resumed, the layer goes on into a picture of its own, over them.
  /// Where one of a parted layer's pictures cannot be kept, its shapes are drawn as usual in its place.
  void PauseLayer();
  void ResumeLayer();
  bool in_layer() const { return layer_ != nullptr; }
  /// Places the frame's layers in the atlas. Once a frame, after its last shape.
  void End();
  /// The pictures that the frame's layers draw from, each to be composed again where the device does not hold it.
  std::span<const CachedPicture> layers() const { return layers_; }

  const View& view() const { return layer_ ? layer_->view() : in_backdrop_ ? backdrop_->view() : passes_.back().view; }
  float pixel_scale() const { return pixel_scale_; }
  /// Counts the frames built, from 1.
  std::uint64_t number() const { return number_; }
  std::span<const Pass> passes() const { return passes_; }
  std::span<const Batch> batches() const { return std::span(batches_).first(batch_count_); }
  std::span<const ShapeVertex> vertices() const { return vertices_; }
  /// What draws where, to find what changed since another frame.
  const DamageGrid& damage() const { return damage_; }
  /// For each cell of the damage grid, the number in the frame of the last batch with a shape that fills the cell
  /// opaquely, or -1: what the batches before it draw there does not show.
  std::span<const std::int32_t> hidden_by() const { return hidden_by_; }

 private:
  static constexpr int kCellSize = kPlacingCell;
  static constexpr int kColumns = kPlacingColumns;
  static constexpr int kRows = kPlacingRows;

  /// The triangles that show more than clear texels of `texture`.
  std::span<const std::uint32_t> Showing(const Texture& texture, std::span<const ShapeVertex> corners,
                                         std::span<const std::uint32_t> triangles);
  /// Where an upright quad over much of the screen shows only clear texels of `texture` in parts of it, the quad cut
  /// into pieces without them, in `pieces_` and `piece_triangles_`; false where it is drawn whole.
  bool CutClear(const Texture& texture, std::span<const ShapeVertex> corners, std::span<const std::uint32_t> triangles);
  /// Where the shape fills whole cells with opaque pixels, what was drawn there before no longer counts.
  void Hide(const Texture* texture, std::span<const ShapeVertex> corners, std::span<const std::uint32_t> triangles,
            std::uint64_t print, std::int32_t batch);
  /// The cells that such a shape fills, found by reading its texture's coverage cell by cell.
  void FindHidden(const Texture* texture, std::span<const ShapeVertex> corners,
                  std::vector<std::uint16_t>& cells) const;
  /// Null when `bounds` are out of sight. Leaves where the shape is seen in `placed_`.
  Batch* Place(Batch::Kind kind, const Texture* texture, const Mesh* mesh, const Rect& bounds, bool frontsOnly = false);
  /// Joins the pass's solid meshes that are drawn once each and look alike into one batch each, so that a figure of
  /// many parts is one draw call while a shoal of one kind stays one instanced call.
  void JoinSolidMeshes();
  /// The pass's first such batch from number `earliest` on, made if need be.
  std::size_t BatchFrom(std::size_t earliest, Batch::Kind kind, const Texture* texture, const Mesh* mesh,
                        bool frontsOnly);

  std::vector<Pass> passes_;
  std::vector<Batch> batches_;
  std::size_t batch_count_ = 0;
  std::vector<ShapeVertex> vertices_;
  std::vector<Rect> clips_;
  Rect placed_;
  /// Where the shapes of the batch that the last shape joined lay before it.
  Rect placed_before_;
  DamageGrid damage_;
  std::array<std::int32_t, DamageGrid::kColumns * DamageGrid::kRows> hidden_by_{};
  /// The cells that each opaque quad hid, in this frame and the last, by what the quad is and what it is drawn under:
  /// a still screen's large pictures are read cell by cell once, not in every frame. The last frame's are in order.
  struct HiddenCells {
    std::uint64_t key = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  std::vector<HiddenCells> hidden_, last_hidden_;
  std::vector<std::uint16_t> hidden_cells_, last_hidden_cells_;
  std::vector<std::uint32_t> shown_;
  std::vector<ShapeVertex> pieces_;
  std::vector<std::uint32_t> piece_triangles_;
  std::vector<float> cuts_x_, cuts_y_;
  /// What the pass's view contributes to every shape's print.
  std::uint64_t view_print_ = 0;
  /// For each cell of the screen, the number within the pass of the last batch that draws there, and where in the cell
  /// the shapes that draw there lie.
  std::array<std::int32_t, kColumns * kRows> covered_by_{};
  std::array<Rect, kColumns * kRows> covered_where_{};
  /// Whether the shape being placed lies wholly within its clip.
  bool placed_within_clip_ = false;
  float pixel_scale_ = 1;
  std::uint64_t number_ = 0;
  bool sorted_ = false;
  std::unique_ptr<FrameBuilder> backdrop_;
  bool has_backdrop_ = false;
  bool in_backdrop_ = false;
  /// The veil's shapes as they come, until it ends.
  bool in_veil_ = false;
  bool veil_failed_ = false;
  Batch::Kind veil_kind_ = Batch::Kind::Shapes;
  const Texture* veil_texture_ = nullptr;
  std::vector<ShapeVertex> veil_corners_;
  std::vector<std::uint32_t> veil_triangles_;
  Veil veil_;
  bool has_veil_ = false;

  /// What a cached layer's picture was composed from, kept from frame to frame while the layer is drawn.
  struct LayerState {
    std::uint64_t id = 0;
    /// Of its shapes, in the space of its node: equal while the group only moves or scales as a whole.
    std::uint64_t local = 0;
    /// Of the picture: its shapes as composed.
    std::uint64_t print = 0;
    Mat4 composedAt{1};
    Mat4 lastAt{1};
    std::unique_ptr<FrameBuilder> shapes;
    Rect box;
    /// Whether all of it lay on the screen, so that the picture may move.
    bool whole = false;
    /// In the atlas, its size 0 while it has no place.
    glm::ivec2 from{0}, to{0};
    std::uint64_t seen = 0;
  };
  struct LayerQuad {
    std::size_t state = 0;
    std::size_t firstVertex = 0;
  };
  /// The print of a layer's shapes as seen from `world`.
  static std::uint64_t LocalPrint(const FrameBuilder& shapes, const Mat4& world);
  /// Puts the picture of the layer's shapes in the frame; false where it cannot be kept.
  bool PlaceLayer(FrameBuilder& shapes);
  /// Draws the shapes and meshes of a layer's picture that cannot be kept as they would have been drawn.
  void AddAsUsual(const FrameBuilder& shapes);
  /// Where the picture of `state`, drawn moved by `move` as the quad that batch `batch` holds, fills whole cells of the
  /// damage grid opaquely, as the shapes that it was composed from did: what lies under it there no longer counts.
  void HideUnderLayer(const LayerState& state, const Mat4& move, std::uint64_t print, std::int32_t batch);
  /// Finds places in the atlas for boxes of `sizes`, that miss the `taken` ones; false when they do not fit.
  static bool Pack(std::span<const glm::ivec2> sizes, std::span<const std::pair<glm::ivec2, glm::ivec2>> taken,
                   std::vector<glm::ivec2>& places);
  /// Places boxes of `sizes` in rows, in order; false when they do not fit.
  static bool PackInRows(std::span<const glm::ivec2> sizes, std::vector<glm::ivec2>& places);

  std::vector<LayerState> layer_states_;
  std::vector<LayerQuad> layer_quads_;
  std::vector<CachedPicture> layers_;
  /// The layer being built, into `layer_frame_`, and at what.
  FrameBuilder* layer_ = nullptr;
  std::unique_ptr<FrameBuilder> layer_frame_;
  std::uint64_t layer_id_ = 0;
  Mat4 layer_world_{1};
  bool layer_failed_ = false;
  /// Whether the layer has been paused: its earlier pictures are in the frame, so that a picture that cannot be kept
  /// is drawn as usual here rather than the whole group by the caller.
  bool layer_parted_ = false;
  /// Layers paused, innermost last, with the pictures that each has put in the frame so far.
  struct PausedLayer {
    std::uint64_t id = 0;
    Mat4 world{1};
    std::uint64_t pieces = 0;
    /// Those that the group pushed, which the frame holds while the layer is paused.
    std::vector<Rect> clips;
  };
  std::vector<PausedLayer> paused_layers_;
  /// The group that the layer being built is a picture of, and how many of its pictures are in the frame before it.
  std::uint64_t layer_group_ = 0;
  std::uint64_t layer_pieces_ = 0;
  /// Whether a paused layer could not begin again, and the rest of its group was drawn as usual.
  bool unresumed_ = false;
  /// The number of the batch that the last shape joined, and the shape's print.
  std::int32_t placed_batch_ = -1;
  std::uint64_t placed_print_ = 0;
  /// This frame's layers, by state, and the sizes of their pictures: packed afresh in this order, they fit the atlas.
  std::vector<std::size_t> frame_layers_;
  std::vector<glm::ivec2> layer_sizes_;
  std::vector<glm::ivec2> layer_places_;
  /// What the layer quad being added shows, for its fingerprint.
  std::uint64_t layer_print_ = 0;
};

}  // namespace ZUVI
