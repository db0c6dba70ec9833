/*
 * Turns pictures, fills, swimming quads, strips and meshes into vertices, indices and mesh data,
 * and hands them to the frame builder in the order of the calls. Shapes laid on a rectangle share
 * one helper, which carries places on the rectangle to world space and spots on the picture to
 * texture coordinates; slicing, filling, outlining and bending only choose places and spots. Free
 * quads go round it, as their corners are in world space already. The list itself holds nothing
 * but its reference to the builder.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/frame_builder.h"

namespace ZUVI {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr std::array<std::uint32_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
const Rect kWhole{{0, 0}, {1, 1}};

// Both blends go out as the same kind of batch, told apart by alpha alone: (1, 0.5, 0) at alpha
// 0.5 becomes (0.5, 0.25, 0, 0.5) for Normal and (0.5, 0.25, 0, 0) for Add. Only alpha is clamped,
// so colours above 1 stay bright.
Vec4 Premultiplied(const Color& color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return {color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Add ? 0 : alpha};
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// A picture laid over a rectangle. Its places run from 0 to 1 across the rectangle, and its spots across the picture.
class Sheet {
 public:
  Sheet(FrameBuilder& frame, const Texture* texture, const Rect& uv, const Mat4& world, const Rect& rect,
        const Paint& paint)
      : frame_(frame),
        texture_(texture),
        kind_(paint.grey ? Batch::Kind::GreyShapes : Batch::Kind::Shapes),
        uv_(uv),
        origin_(world * Vec4(rect.min, 0, 1)),
        right_(world[0] * rect.width()),
        up_(world[1] * rect.height()),
        from_(Premultiplied(paint.color * paint.from, paint.blend)),
        to_(Premultiplied(paint.color * paint.to, paint.blend)),
        horizontal_(paint.horizontal) {
    // With its ends swapped, `uv_` has a negative size, and `At` walks the picture backwards with
    // no case of its own: over 0.2 to 0.6, spot 0.25 reads 0.5 instead of 0.3.
    if (paint.flipX) std::swap(uv_.min.x, uv_.max.x);
    if (paint.flipY) std::swap(uv_.min.y, uv_.max.y);
  }

  // The gradient follows the place and not the spot, so flipping the picture leaves it as it was.
  // Places run upwards, hence `1 - place.y` for one that starts at the top.
  ShapeVertex At(Vec2 place, Vec2 spot) const {
    return {origin_ + right_ * place.x + up_ * place.y, uv_.min + uv_.size() * spot,
            glm::mix(from_, to_, horizontal_ ? place.x : 1 - place.y)};
  }

  // What is clear at both ends of its gradient never reaches the builder; one visible end is
  // enough to keep it.
  void Add(std::span<const ShapeVertex> corners, std::span<const std::uint32_t> triangles) const {
    if (from_ != Vec4(0) || to_ != Vec4(0)) frame_.AddShape(kind_, texture_, corners, triangles);
  }

  void AddPatch(const Rect& places, const Rect& spots) const {
    const std::array<Vec2, 4> place = CornersOf(places);
    const std::array<Vec2, 4> spot = CornersOf(spots);
    Add(std::array{At(place[0], spot[0]), At(place[1], spot[1]), At(place[2], spot[2]), At(place[3], spot[3])},
        kQuadTriangles);
  }

 private:
  FrameBuilder& frame_;
  const Texture* texture_;
  Batch::Kind kind_;
  Rect uv_;
  Vec3 origin_;
  Vec3 right_;
  Vec3 up_;
  Vec4 from_;
  Vec4 to_;
  bool horizontal_;
};

/// Adds the part `shown` of a nine-slice.
void AddSlices(const Sheet& sheet, const Picture& picture, Vec2 size, const Paint& paint, const Rect& shown) {
  if (!picture.IsSliced() || !picture.texture()) return sheet.AddPatch(shown, shown);
  if (size.x <= 0 || size.y <= 0) return;

  Vec2 low(picture.slice().left, picture.slice().bottom);
  Vec2 high(picture.slice().right, picture.slice().top);
  // The sheet has turned the picture over, so the border seen on the left is the picture's right
  // one, and its width has to come along.
  if (paint.flipX) std::swap(low.x, high.x);
  if (paint.flipY) std::swap(low.y, high.y);
  // One factor for both axes keeps round corners round.
  const Vec2 room = size / glm::max(low + high, size);
  // At most 1, so borders shrink but never grow. With borders of 30 on either side of a rectangle
  // 40 wide, it is 40 / 60: each border becomes 20 wide and the middle column vanishes.
  const float shrink = std::min(room.x, room.y);
  const std::array<Vec2, 4> places{Vec2(0), low * shrink / size, 1.0f - high * shrink / size, Vec2(1)};
  const std::array<Vec2, 4> spots{Vec2(0), low / picture.size(), 1.0f - high / picture.size(), Vec2(1)};
  // The stretched middle keeps clear of the borders, whose colour would otherwise smear far into it.
  const Vec2 halfTexel =
      0.5f / glm::abs(picture.uv().size() * Vec2(picture.texture()->width(), picture.texture()->height()));

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{places[column].x, places[row].y}, {places[column + 1].x, places[row + 1].y}};
      // Only the axis along which a cell stretches is inset: the top edge in x and not in y, the
      // corners not at all.
      const Vec2 inset = halfTexel * Vec2(column == 1, row == 1);
      const Rect source{Vec2(spots[column].x, spots[row].y) + inset,
                        Vec2(spots[column + 1].x, spots[row + 1].y) - inset};
      const Rect part = cell.Intersection(shown);
      if (part.empty()) continue;
      // A fill cuts cells short rather than squeezing them, so a part takes the same share of its
      // source: where the middle column spans 0.1 to 0.9 and a left fill ends at 0.5, it shows the
      // first half of the middle's texels.
      const auto spotOf = [&](Vec2 place) { return source.min + (place - cell.min) / cell.size() * source.size(); };
      sheet.AddPatch(part, {spotOf(part.min), spotOf(part.max)});
    }
  }
}

/// A fan of eighths from twelve o'clock. `sense` is 1 for clockwise and -1 for the other way.
void AddSector(const Sheet& sheet, float amount, float sense) {
  // Dividing by the larger component pushes the point out to the border of the square: an eighth
  // of a turn clockwise gives (1, 1), the top right corner.
  const auto edge = [&](float turns) {
    const Vec2 direction(sense * std::sin(turns * kTurn), std::cos(turns * kTurn));
    const Vec2 place = 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return sheet.At(place, place);
  };
  // The square's corners lie at odd eighths, so no wedge has to bend round one. An amount of 0.3
  // gives wedges to 0.125, 0.25 and 0.3.
  for (float turns = 0; turns < amount; turns += 0.125f) {
    sheet.Add(std::array{sheet.At(Vec2(0.5f), Vec2(0.5f)), edge(turns), edge(std::min(turns + 0.125f, amount))},
              std::span(kQuadTriangles).first(3));
  }
}

void AddFreeQuad(FrameBuilder& frame, const Picture& picture, std::array<const Corner*, 4> corners, Blend blend) {
  std::array<ShapeVertex, 4> vertices;
  std::ranges::transform(corners, vertices.begin(), [&](const Corner* corner) {
    return ShapeVertex{corner->position, picture.UvAt(corner->uv), Premultiplied(corner->color, blend)};
  });
  frame.AddShape(Batch::Kind::Shapes, picture.texture(), vertices, kQuadTriangles);
}

}  // namespace

void DrawList::Quad(const Picture& picture, const Mat4& world, const Rect& rect, const Paint& paint) {
  Sheet(frame_, picture.texture(), picture.uv(), world, rect, paint).AddPatch(kWhole, kWhole);
}

void DrawList::Outlined(const Picture& picture, const Mat4& world, const Rect& rect, std::span<const Vec2> outline,
                        const Paint& paint) {
  constexpr std::size_t kMostCorners = 16;
  // The whole quad looks the same, as only clear texels lie outside the outline; it merely covers
  // more pixels.
  if (outline.size() < 3 || outline.size() > kMostCorners) return Quad(picture, world, rect, paint);
  const Sheet sheet(frame_, picture.texture(), picture.uv(), world, rect, paint);
  std::array<ShapeVertex, kMostCorners> corners;
  std::array<std::uint32_t, (kMostCorners - 2) * 3> triangles;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // The sheet turns its spots over for a flipped picture, and so the outline's corners with them.
    const Vec2 place = glm::mix(outline[i], 1.0f - outline[i], glm::bvec2(paint.flipX, paint.flipY));
    corners[i] = sheet.At(place, place);
  }
  // A fan from the first corner, which is why the outline must be convex: five corners give (0, 1,
  // 2), (0, 2, 3) and (0, 3, 4).
  for (std::uint32_t i = 0; i + 2 < outline.size(); ++i) {
    triangles[i * 3] = 0;
    triangles[i * 3 + 1] = i + 1;
    triangles[i * 3 + 2] = i + 2;
  }
  sheet.Add(std::span(corners).first(outline.size()), std::span(triangles).first((outline.size() - 2) * 3));
}

void DrawList::Region(const Texture& texture, const Rect& uv, const Mat4& world, const Rect& rect, const Paint& paint) {
  Sheet(frame_, &texture, uv, world, rect, paint).AddPatch(kWhole, kWhole);
}

void DrawList::Sliced(const Picture& picture, const Mat4& world, const Rect& rect, const Paint& paint) {
  AddSlices(Sheet(frame_, picture.texture(), picture.uv(), world, rect, paint), picture, rect.size(), paint, kWhole);
}

void DrawList::Filled(const Picture& picture, const Mat4& world, const Rect& rect, Fill fill, float amount,
                      const Paint& paint) {
  // Written this way round, the test turns away NaN as well.
  if (!(amount > 0)) return;
  amount = std::min(amount, 1.0f);
  const Sheet sheet(frame_, picture.texture(), picture.uv(), world, rect, paint);
  // Sides are those of the rectangle, not of the picture: a flipped picture filled from the left
  // still starts at the left.
  Rect shown = kWhole;
  switch (fill) {
    case Fill::Left: shown.max.x = amount; break;
    case Fill::Right: shown.min.x = 1 - amount; break;
    case Fill::Bottom: shown.max.y = amount; break;
    case Fill::Top: shown.min.y = 1 - amount; break;
    case Fill::Clockwise: return AddSector(sheet, amount, 1);
    case Fill::CounterClockwise: return AddSector(sheet, amount, -1);
  }
  AddSlices(sheet, picture, rect.size(), paint, shown);
}

void DrawList::Bent(const Picture& picture, const Mat4& world, const Rect& rect, Vec2 head, const Bend& bend,
                    const Paint& paint) {
  constexpr std::uint32_t kSegments = 10;
  if (rect.empty()) return;
  const Sheet sheet(frame_, picture.texture(), picture.uv(), world, rect, paint);
  const Vec2 side(-head.y, head.x);
  // The swing is a share of the body's length, turned into places across it. For a 200 by 50
  // rectangle with its head to the right, an amount of 0.1 gives 0.1 * 200 / 50 = 0.4 of the
  // height, which is 20 units. The division needs the check for an empty rectangle above.
  const Vec2 swing = side * bend.amount * std::abs(glm::dot(head, rect.size())) / rect.size();

  std::array<ShapeVertex, (kSegments + 1) * 2> corners;
  std::array<std::uint32_t, kSegments * 6> triangles;
  for (std::uint32_t joint = 0; joint <= kSegments; ++joint) {
    const float along = static_cast<float>(joint) / kSegments;
    const Vec2 spine = 0.5f + head * (0.5f - along);
    // The sway grows from a tenth at the head to its full size at the tail. As the phase rises,
    // the wave travels tailwards, and each whole turn of it brings the same shape back.
    const Vec2 shift = swing * (0.1f + 0.9f * along * along) * std::sin((bend.phase - along * bend.waves) * kTurn);
    // The shift moves the place alone: the spot stays, so the picture bends with the body.
    corners[joint * 2] = sheet.At(spine + side * 0.5f + shift, spine + side * 0.5f);
    corners[joint * 2 + 1] = sheet.At(spine - side * 0.5f + shift, spine - side * 0.5f);
  }
  // Gives 0 1 2, 1 2 3, 2 3 4 and so on up to 19 20 21, each triangle sharing two corners with the
  // one before.
  for (std::uint32_t i = 0; i < triangles.size(); ++i) triangles[i] = i / 3 + i % 3;
  sheet.Add(corners, triangles);
}

void DrawList::Quads(const Picture& picture, std::span<const Corner> corners, Blend blend) {
  // Corners left over after the last full four are dropped.
  for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
    AddFreeQuad(frame_, picture, {&corners[i], &corners[i + 1], &corners[i + 2], &corners[i + 3]}, blend);
  }
}

void DrawList::Strip(const Picture& picture, std::span<const Corner> corners, Blend blend) {
  // Each quad starts with the last two corners of the one before. The final pair is swapped
  // because the corners alternate between the edges, while a quad wants them in order around its
  // own.
  for (std::size_t i = 0; i + 3 < corners.size(); i += 2) {
    AddFreeQuad(frame_, picture, {&corners[i], &corners[i + 1], &corners[i + 3], &corners[i + 2]}, blend);
  }
}

void DrawList::Model(const Mesh& mesh, const Mat4& world, const MeshLook& look) {
  if (look.tint.a <= 0 || mesh.indices().empty()) return;
  const Picture& picture = look.skin ? look.skin : mesh.picture();
  // Matrices are stored by column, so the transpose is what gives out rows. The fourth is left
  // behind, which loses nothing as long as `world` is affine.
  const Mat4 rows = glm::transpose(world);
  const Bend& bend = look.bend;
  frame_.AddMesh(mesh, picture.texture(), world,
                 {.world = {rows[0], rows[1], rows[2]},
                  .tint = {look.tint.r, look.tint.g, look.tint.b, Clamp01(look.tint.a)},
                  .emission = {look.emission.r, look.emission.g, look.emission.b, look.lit},
                  .bend = {bend.vertical ? 0 : bend.amount, bend.vertical ? bend.amount : 0, bend.waves, bend.phase},
                  .region = {picture.uv().min, picture.uv().size()},
                  .style = {look.flap, look.skin ? 1 : 0}});
}

void DrawList::PushClip(const Mat4& world, const Rect& rect) {
  std::array<Vec3, 4> corners;
  // A rectangle turned inside out collapses to nothing at its `min`, instead of clipping to its
  // mirror image. It is still pushed, so the matching `PopClip` stays in step.
  std::ranges::transform(CornersOf({rect.min, glm::max(rect.min, rect.max)}), corners.begin(),
                         [&](Vec2 corner) { return Vec3(world * Vec4(corner, 0, 1)); });
  frame_.PushClip(corners);
}

void DrawList::PopClip() { frame_.PopClip(); }

Vec3 DrawList::ViewRight() const { return frame_.view().rotation * kRight; }

Vec3 DrawList::ViewUp() const { return frame_.view().rotation * kUp; }

Vec3 DrawList::ViewDirection(const Vec3& point) const {
  const View& view = frame_.view();
  // Without an eye the view is parallel, and every point is seen in the same direction.
  return view.eye ? Normalized(point - *view.eye) : view.rotation * kForward;
}

bool DrawList::DepthTested() const { return frame_.view().depthTested; }

float DrawList::PixelsPerUnit(const Mat4& world) const {
  const Mat4& toClip = frame_.view().viewProjection;
  const float unit = std::max(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])));
  const float depth = (toClip * world[3]).w;
  // At or behind the eye there is no size to give, and the division below would fail.
  if (!(depth > 0)) return 0;
  // Clip space is 2 high, hence the half. If a unit spans 0.02 at depth 2 on a screen 1000 high,
  // it covers 0.01 * 500 = 5 logical pixels, or 7.5 at a pixel scale of 1.5.
  return std::abs((toClip * Vec4(ViewUp() * unit, 0)).y) / depth * kScreenHeight / 2 * frame_.pixel_scale();
}

std::uint64_t DrawList::frame() const { return frame_.number(); }

}  // namespace ZUVI
