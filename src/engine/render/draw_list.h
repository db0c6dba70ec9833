// What a `Visual` draws into: the triangles of one frame, gathered into as few draw calls as their order allows.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/color.h"
#include "base/math.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"

namespace ZUVI {

class FrameBuilder;

enum class Blend { Normal, Add };

struct Paint {
  /// May go above 1.
  Color color;
  Blend blend = Blend::Normal;
  bool grey = false;
  /// A gradient, multiplied by `color`: downwards, or rightwards when `horizontal`.
  Color from;
  Color to;
  bool horizontal = false;
  bool flipX = false;
  bool flipY = false;
};

/// Where a partly shown picture starts: at a side, or at twelve o'clock.
enum class Fill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A corner of a free shape. `uv` runs from 0 to 1 across the picture, y up, and further if its texture repeats.
struct Corner {
  Vec3 position{0};
  Vec2 uv{0};
  Color color;
};

/// Later shapes cover earlier ones. `world` carries a shape to world space, which in a screen canvas is logical pixels.
/// An empty picture draws plain colour. Nothing here touches the graphics device.
class DrawList {
 public:
  explicit DrawList(FrameBuilder& frame) : frame_(frame) {}

  /// The picture stretched over `rect`.
  void Quad(const Picture& picture, const Mat4& world, const Rect& rect, const Paint& paint = {});
  /// The same, but the borders of a nine-slice keep their size, and shrink only when `rect` is too small for them.
  void Sliced(const Picture& picture, const Mat4& world, const Rect& rect, const Paint& paint = {});
  /// The first `amount` (0 to 1) of what `Sliced` would draw. A radial fill ignores the borders.
  void Filled(const Picture& picture, const Mat4& world, const Rect& rect, Fill fill, float amount,
              const Paint& paint = {});
  /// What `Quad` would draw, within `outline`: a convex polygon given from 0 to 1 across the picture, y up, before
  /// flipping, outside which the picture shows only clear texels.
  void Outlined(const Picture& picture, const Mat4& world, const Rect& rect, std::span<const Vec2> outline,
                const Paint& paint = {});
  /// A quad that swims, with its head at `head`: one of (1, 0), (-1, 0), (0, 1) and (0, -1).
  void Bent(const Picture& picture, const Mat4& world, const Rect& rect, Vec2 head, const Bend& bend,
            const Paint& paint = {});

  /// Free quads in world space, four corners each, in order around the edge: for particles.
  void Quads(const Picture& picture, std::span<const Corner> corners, Blend blend = Blend::Normal);
  /// A strip of triangles in world space, its corners alternating between the two edges: for lines and trails.
  void Strip(const Picture& picture, std::span<const Corner> corners, Blend blend = Blend::Normal);
  /// A quad whose texture coordinates are given outright, as `Picture::uv` has them: for glyphs.
  void Region(const Texture& texture, const Rect& uv, const Mat4& world, const Rect& rect, const Paint& paint);

  void Model(const Mesh& mesh, const Mat4& world, const MeshLook& look);

  /// Until the matching `PopClip`, nothing is drawn outside the upright screen rectangle around `rect`.
  void PushClip(const Mat4& world, const Rect& rect);
  void PopClip();

  /// The directions of the view in world space, for shapes that face it.
  Vec3 ViewRight() const;
  Vec3 ViewUp() const;
  /// The direction in which `point` is seen.
  Vec3 ViewDirection(const Vec3& point) const;
  /// Whether the view's meshes hide the shapes behind them, as under a camera, not on a screen's canvases.
  bool DepthTested() const;
  /// How many of the window's pixels one unit of `world` covers at its origin.
  float PixelsPerUnit(const Mat4& world) const;
  /// The number of the frame being built.
  std::uint64_t frame() const;

 private:
  FrameBuilder& frame_;
};

}  // namespace ZUVI
