// One frame as the graphics device wants it: passes of batches over one array of vertices.
#pragma once

#include <array>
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
  };

  Kind kind = Kind::Shapes;
  /// Null for plain colour.
  std::shared_ptr<const Texture> texture;
  std::shared_ptr<const Mesh> mesh;
  Rect clip;
  /// Where its shapes and meshes lie on the screen, in logical pixels.
  Rect bounds;
  /// Whether a shape shows the texture at less than half its size, and so needs its smaller levels.
  bool shrunk = false;
  /// Whether the back faces of its meshes need not be drawn: they are closed, and no copy is mirrored, which would
  /// turn its triangles the other way round.
  bool frontsOnly = false;
  std::vector<std::uint32_t> indices;
  std::vector<MeshInstance> instances;
  /// Of joined meshes, whose one instance stands in the world as it is.
  std::vector<MeshVertex> meshVertices;
  std::vector<std::uint32_t> meshIndices;

  bool HasMeshes() const { return mesh != nullptr || kind == Kind::JoinedMeshes; }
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
  /// in it yet but its solid meshes; false, and nothing changes, where that does not hold.
  bool BeginBackdrop();
  void EndBackdrop();
  bool in_backdrop() const { return in_backdrop_; }
  /// The shapes of the backdrop, in one pass of its own; null when the frame has none.
  const FrameBuilder* backdrop() const { return has_backdrop_ ? backdrop_.get() : nullptr; }

  const View& view() const { return in_backdrop_ ? backdrop_->view() : passes_.back().view; }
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
  static constexpr int kCellSize = 16;
  static constexpr int kColumns = static_cast<int>(kScreenWidth) / kCellSize;
  static constexpr int kRows = static_cast<int>(kScreenHeight) / kCellSize;

  /// The triangles that show more than clear texels of `texture`.
  std::span<const std::uint32_t> Showing(const Texture& texture, std::span<const ShapeVertex> corners,
                                         std::span<const std::uint32_t> triangles);
  /// Where the shape fills whole cells with opaque pixels, what was drawn there before no longer counts.
  void Hide(const Texture* texture, std::span<const ShapeVertex> corners, std::span<const std::uint32_t> triangles,
            std::uint64_t print, std::int32_t batch);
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
  DamageGrid damage_;
  std::array<std::int32_t, DamageGrid::kColumns * DamageGrid::kRows> hidden_by_{};
  std::vector<std::uint32_t> shown_;
  /// What the pass's view contributes to every shape's print.
  std::uint64_t view_print_ = 0;
  /// For each cell of the screen, the number within the pass of the last batch that draws there.
  std::array<std::int32_t, kColumns * kRows> covered_by_{};
  float pixel_scale_ = 1;
  std::uint64_t number_ = 0;
  bool sorted_ = false;
  std::unique_ptr<FrameBuilder> backdrop_;
  bool has_backdrop_ = false;
  bool in_backdrop_ = false;
};

}  // namespace ZUVI
