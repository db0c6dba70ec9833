#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// Screens' canvases have quads of their own ways to leave clear texels out, and to let opaque ones hide what lies
/// under them, so outlines are drawn only under a camera. A sprite drawn over fewer pixels than this draws its quad
/// whole: the corners that an outline adds cost more than the few clear pixels that it would leave out.
constexpr float kOutlinedPixels = 1500;
/// An outline is drawn in place of the quad only where it leaves out at least this share of the quad.
constexpr float kLeftOut = 0.15f;
/// The most corners an outline keeps: each corner past the quad's four is one triangle more to set up.
constexpr std::size_t kMostCorners = 8;

double Cross(Vec2 o, Vec2 a, Vec2 b) {
  return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

double AreaOf(std::span<const Vec2> polygon) {
  double area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    area += Cross(Vec2(0), polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  return area / 2;
}

/// The convex hull of `points`, counter-clockwise (y up), without points on its edges.
std::vector<Vec2> HullOf(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  std::vector<Vec2> hull(points.size() * 2);
  std::size_t count = 0;
  for (const Vec2& point : points) {
    while (count >= 2 && Cross(hull[count - 2], hull[count - 1], point) <= 0) --count;
    hull[count++] = point;
  }
  for (std::size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
    while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
    hull[count++] = points[i];
  }
  hull.resize(count - 1);
  return hull;
}

/// Takes corners off a convex polygon, counter-clockwise, until it has at most `most`, each time the edge whose two
/// neighbours, drawn on until they meet, add the least area: the polygon only grows, and stays convex.
void Simplify(std::vector<Vec2>& polygon, std::size_t most) {
  while (polygon.size() > most) {
    const std::size_t n = polygon.size();
    double least = -1;
    std::size_t edge = 0;
    Vec2 meeting{0};
    for (std::size_t i = 0; i < n; ++i) {
      const Vec2 before = polygon[(i + n - 1) % n], from = polygon[i], to = polygon[(i + 1) % n],
                 after = polygon[(i + 2) % n];
      // The lines through before-from and to-after meet beyond the edge only where they turn by less than half a turn.
      const Vec2 d1 = from - before, d2 = after - to;
      const double turn = static_cast<double>(d1.x) * d2.y - static_cast<double>(d1.y) * d2.x;
      if (turn <= 1e-9) continue;
      const double along = Cross(Vec2(0), to - before, d2) / turn;
      const Vec2 point = before + d1 * static_cast<float>(along);
      const double added = Cross(from, point, to) < 0 ? -Cross(from, point, to) / 2 : Cross(from, point, to) / 2;
      if (least < 0 || added < least) {
        least = added;
        edge = i;
        meeting = point;
      }
    }
    if (least < 0) return;
    polygon[edge] = meeting;
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((edge + 1) % n));
  }
}

/// Cuts a convex polygon to the picture's square from 0 to 1, side by side.
void ClipToPicture(std::vector<Vec2>& polygon) {
  std::vector<Vec2> kept;
  for (int axis = 0; axis < 2; ++axis) {
    for (const float side : {0.0f, 1.0f}) {
      const auto inside = [&](Vec2 point) { return side == 0 ? point[axis] >= 0 : point[axis] <= 1; };
      kept.clear();
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to))
          kept.push_back(glm::mix(from, to, (side - from[axis]) / (to[axis] - from[axis])));
      }
      polygon.swap(kept);
    }
  }
}

/// Where a picture shows more than clear texels: a convex polygon from 0 to 1 across it, y up, or nothing where that
/// would not leave out enough of it or is not known yet.
struct Outline {
  /// Cut to the picture's sides, each of which may add a corner.
  std::array<Vec2, kMostCorners + 4> corners;
  std::size_t count = 0;
};

Outline FindOutline(const Picture& picture) {
  const Picture::Definition& region = picture.definition();
  const Texture& texture = *picture.texture();
  constexpr int kCell = Coverage::kBlock;
  const glm::ivec2 origin(region.x, region.y), end(region.x + region.width, region.y + region.height);
  std::vector<Vec2> points;
  // Every cell of the texture's blocks that the picture reaches into, clipped to it; drawing one that shows only
  // clear texels, at any size, adds nothing.
  for (int y = origin.y / kCell * kCell; y < end.y; y += kCell) {
    for (int x = origin.x / kCell * kCell; x < end.x; x += kCell) {
      const glm::ivec2 from = glm::max(glm::ivec2(x, y), origin), to = glm::min(glm::ivec2(x + kCell, y + kCell), end);
      if (texture.ShowsOnlyClear(from, to)) continue;
      for (const glm::ivec2& corner : {from, glm::ivec2(to.x, from.y), to, glm::ivec2(from.x, to.y)}) {
        // From 0 to 1 across the picture, y up.
        points.emplace_back(static_cast<float>(corner.x - origin.x) / region.width,
                            1 - static_cast<float>(corner.y - origin.y) / region.height);
      }
    }
  }
  std::vector<Vec2> hull = HullOf(std::move(points));
  Outline outline;
  if (hull.size() < 3) return outline;
  Simplify(hull, kMostCorners);
  // Drawn on, the edges may pass the picture's sides; there the quad's own edges hold.
  ClipToPicture(hull);
  if (hull.size() < 3 || hull.size() > outline.corners.size() || AreaOf(hull) > 1 - kLeftOut) return outline;
  std::ranges::copy(hull, outline.corners.begin());
  outline.count = hull.size();
  return outline;
}

/// The outlines of the pictures of atlas pages that sprites drew, found once each page is on the device, whose
/// pixels were decoded by then. Keyed by the page and the picture's place on it: pictures of the same place share
/// one, and a page that is gone leaves its outlines unused until they are found again.
struct KnownOutline {
  std::weak_ptr<const Texture> texture;
  Outline outline;
};
using OutlinePlace = std::tuple<const Texture*, int, int, int, int>;
std::map<OutlinePlace, KnownOutline>& Outlines() {
  static std::map<OutlinePlace, KnownOutline> outlines;
  return outlines;
}

const Outline* OutlineOf(const Picture& picture) {
  const Texture* texture = picture.texture();
  if (!texture || !texture->IsAtlas() || texture->IsShared() || !texture->IsHeld() || picture.IsSliced()) {
    return nullptr;
  }
  const Picture::Definition& region = picture.definition();
  const OutlinePlace place{texture, region.x, region.y, region.width, region.height};
  auto& outlines = Outlines();
  auto [found, added] = outlines.try_emplace(place);
  if (added || found->second.texture.lock().get() != texture) {
    // Pages come and go with the screens, and with them their outlines.
    if (added && outlines.size() > 4096) {
      std::erase_if(outlines, [](const auto& entry) { return entry.second.texture.expired(); });
      found = outlines.try_emplace(place).first;
    }
    found->second = {region.texture, FindOutline(picture)};
  }
  return found->second.outline.count ? &found->second.outline : nullptr;
}

}  // namespace

Rect Sprite::Bounds() const {
  const Vec2 extent = size.value_or(picture_.size());
  const Vec2 pivot = glm::mix(picture_.pivot(), 1.0f - picture_.pivot(), glm::bvec2(flipX, flipY));
  return {-extent * pivot, extent * (1.0f - pivot)};
}

float Sprite::Shown(const DrawList& list, const Mat4& world) const {
  const float perUnit = list.PixelsPerUnit(world);
  const Vec2 extent = size.value_or(picture_.size());
  return perUnit * perUnit * extent.x * extent.y;
}

void Sprite::Draw(DrawList& list, const Mat4& world, float opacity) {
  if (!picture_ && !size) return;
  const Paint paint{
      .color = color().WithAlpha(color().a * opacity), .blend = blend, .grey = grey, .flipX = flipX, .flipY = flipY};
  const Texture* const texture = picture_.texture();
  if (bend.amount != 0) {
    bend.phase = swim.Phase();
    list.Bent(picture_, world, Bounds(), head * Vec2(flipX ? -1 : 1, flipY ? -1 : 1), bend, paint);
  } else if (texture && texture->wrap() == Texture::Wrap::Repeat) {
    const Vec2 start = offset + Vec2(glm::fract(glm::dvec2(-scroll) * GameTime()));
    list.Region(*texture, {picture_.UvAt(start), picture_.UvAt(start + tiling)}, world, Bounds(), paint);
  } else if (const Outline* outline = grey || !list.DepthTested() ? nullptr : OutlineOf(picture_);
             outline && Shown(list, world) >= kOutlinedPixels) {
    // Under a camera, where nothing counts a quad as hiding what lies under it, a large sprite fills only the pixels
    // within its picture's outline: outside it, the quad would show clear texels alone.
    list.Outlined(picture_, world, Bounds(), std::span(outline->corners).first(outline->count), paint);
  } else {
    list.Sliced(picture_, world, Bounds(), paint);
  }
}

void Sprite::OnCreated() {
  // Or a whole school would beat as one.
  if (bend.amount != 0) swim.SetPhase(Rng().Real());
}

}  // namespace ZUVI
