/*
 * Measures the whole line first, then walks its points and makes a cut across the ribbon at each,
 * whose u grows with the share of the length travelled. Each stretch between two cuts is split
 * where u passes a whole number, so the corners' picture coordinates stay within 0 to 1.
 */
#include "engine/render/line.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ZUVI {
namespace {

/// More repeats than pixels on the screen would only cost time.
constexpr float kMostRepeats = 1024;

/// A cut across the ribbon.
struct Section {
  Vec3 centre;
  Vec3 toEdge;
  Color color;
  float u;
};

/// The ribbon between two sections, in one piece for each repeat of the picture.
void DrawStretch(DrawList& list, const Line& line, const Section& from, const Section& to) {
  const float bottom = glm::fract(line.offset.y);
  const float top = std::min(bottom + line.tiling.y, 1.0f);
  // From u 0.6 to 2.3 this makes three pieces, showing the picture's x from 0.6 to 1, 0 to 1 and 0
  // to 0.3.
  for (float repeat = std::floor(from.u); repeat < to.u; ++repeat) {
    std::array<Corner, 4> corners;
    for (const int end : {0, 1}) {
      const float u = std::clamp(repeat + end, from.u, to.u);
      const float t = (u - from.u) / (to.u - from.u);
      const Vec3 centre = Lerp(from.centre, to.centre, t);
      const Vec3 toEdge = Lerp(from.toEdge, to.toEdge, t);
      corners[end * 2] = {centre + toEdge, {u - repeat, top}, Lerp(from.color, to.color, t)};
      corners[end * 2 + 1] = {centre - toEdge, {u - repeat, bottom}, Lerp(from.color, to.color, t)};
    }
    list.Strip(line.picture, corners, line.blend);
  }
}

}  // namespace

void Line::Draw(DrawList& list, const Mat4& world, float opacity) {
  const auto pointAt = [&](std::size_t i) { return inWorldSpace ? points[i] : Vec3(world * Vec4(points[i], 1)); };
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(pointAt(i - 1), pointAt(i));
  // Stops lines with fewer than two points or no extent; the negated test catches NaN too.
  if (!(length > 0) || !std::isfinite(length)) return;

  const float scale = inWorldSpace ? 1 : glm::length(Vec3(world[1]));
  // A length of 12 with a `tileLength` of 2 and a scale of 3 gives 2 repeats. The lower limit
  // keeps u growing even for a tiling of 0.
  const float repeats = std::clamp(tileLength > 0 ? length / (tileLength * scale) : tiling.x, 1e-3f, kMostRepeats);
  const float firstU = glm::fract(offset.x - scroll.Phase());
  const Color tint = color().WithAlpha(color().a * opacity);

  Section previous{};
  float travelled = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 centre = pointAt(i);
    const Vec3 arriving = centre - pointAt(i > 0 ? i - 1 : i);
    const Vec3 leaving = pointAt(std::min(i + 1, points.size() - 1)) - centre;
    // At a bend the two unit directions are added, so the edge lies midway between those of its
    // neighbours.
    const Vec3 side = Normalized(glm::cross(list.ViewDirection(centre), Normalized(arriving) + Normalized(leaving)));
    travelled += glm::length(arriving);
    const float t = travelled / length;
    const Section section{centre, side * Lerp(startWidth, endWidth, t) * scale / 2.0f,
                          Lerp(startColor, endColor, t) * tint, firstU + repeats * t};
    // Points that coincide add nothing to u, and `DrawStretch` divides by the difference.
    if (i > 0 && section.u > previous.u) DrawStretch(list, *this, previous, section);
    previous = section;
  }
}

}  // namespace ZUVI
