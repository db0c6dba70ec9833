/*
 * Draws a text as solid letters, one mesh for each glyph that has an outline. Setting the text
 * only drops the letters, and the next draw lays it out and extrudes it again. Letters are kept in
 * font sizes, so size, depth, colour and turning are applied at each draw without rebuilding a
 * mesh.
 */
#include "engine/render/solid_text.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/text/shaper.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

constexpr Color kWallShade{0.72f, 0.66f, 0.6f};

struct Edge {
  Vec2 from;
  Vec2 to;

  // Not for a level edge, where it would divide by zero.
  float XAt(float y) const { return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y); }
};

/// The shape inside `edges`, from z = -0.5 to 0.5. Its faces are cut into level bands, which any outline allows.
std::shared_ptr<const Mesh> Extrude(const std::vector<Edge>& edges) {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  const auto addQuad = [&](std::initializer_list<Vec3> corners, const Color& color) {
    // Indices go in first, while the vertex count is still the number of the quad's first corner.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    for (const Vec3& corner : corners) vertices.push_back({.position = corner, .color = color});
  };

  std::vector<float> levels;
  for (const auto& [from, to] : edges) {
    addQuad({{from, -0.5f}, {to, -0.5f}, {to, 0.5f}, {from, 0.5f}}, kWallShade);
    levels.push_back(from.y);
  }
  std::ranges::sort(levels);
  levels.erase(std::ranges::unique(levels).begin(), levels.end());

  for (std::size_t level = 1; level < levels.size(); ++level) {
    const float low = levels[level - 1];
    const float high = levels[level];
    std::vector<Edge> crossing;
    // No corner lies between two neighbouring levels, so an edge chosen here spans the whole band.
    // Level edges never pass the test, which keeps XAt defined.
    std::ranges::copy_if(edges, std::back_inserter(crossing),
                         [&](const Edge& edge) { return (edge.from.y <= low) != (edge.to.y <= low); });
    std::ranges::sort(crossing, {}, [&](const Edge& edge) { return edge.XAt((low + high) / 2); });
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossing.size(); ++i) {
      const Edge& left = crossing[i];
      const Edge& right = crossing[i + 1];
      // Edges going up count 1, those going down -1, and a gap is filled unless the sum is 0.
      // Across an O whose edges go down, up, down, up, the sums are -1, 0, -1: the middle gap
      // stays open.
      winding += left.to.y > left.from.y ? 1 : -1;
      if (winding == 0) continue;
      for (const float z : {-0.5f, 0.5f}) {
        addQuad(
            {{left.XAt(low), low, z}, {right.XAt(low), low, z}, {right.XAt(high), high, z}, {left.XAt(high), high, z}},
            kWhite);
      }
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

void SolidText::SetText(std::string_view text) {
  text_ = text;
  letters_.reset();
}

void SolidText::TurnLetters(float delay, float degreesPerSecond) {
  turn_starts_at_ = GameTime() + delay;
  turn_speed_ = degreesPerSecond;
}

void SolidText::BuildLetters() {
  // Set even if no letter follows, or an empty text would be laid out again at every draw.
  letters_.emplace();
  const auto layout =
      LayOutText(text_, {.size = kShapingSize, .bold = true, .rich = false}, {.fontSize = kShapingSize});
  for (const TextLayout::Line& line : layout->lines) {
    const Vec2 origin(-line.width / 2, layout->size.y / 2 - line.top - line.fontSize * TextLayout::kBaseline);
    for (const TextLayout::Glyph& glyph : line.glyphs) {
      // Half the advance becomes x = 0 of the mesh, so the letter turns about its own middle; the
      // centre adds it back.
      const Vec2 axis(glyph.advance / 2, 0);
      std::vector<Edge> edges;
      for (const std::vector<Vec2>& contour : Contours(glyph)) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
          edges.push_back(
              {(contour[i] - axis) / kShapingSize, (contour[(i + 1) % contour.size()] - axis) / kShapingSize});
        }
      }
      // A blank gets no letter, and so takes no turn.
      if (!edges.empty()) letters_->push_back({Extrude(edges), (origin + glyph.position + axis) / kShapingSize});
    }
  }
}

void SolidText::Draw(DrawList& list, const Mat4& world, float opacity) {
  if (!letters_) BuildLetters();
  const MeshLook look{.tint = color().WithAlpha(color().a * opacity), .emission = emission};
  // At 540 degrees, the first letter has finished at 360, the second stands at 180, and the third,
  // at -180, is held at 0.
  auto turned = static_cast<float>((GameTime() - turn_starts_at_) * turn_speed_);
  for (const Letter& letter : *letters_) {
    const Mat4 placed = glm::translate(world, Vec3(letter.centre * size, 0));
    const Mat4 facing = glm::rotate(placed, glm::radians(std::clamp(turned, 0.0f, 360.0f)), kUp);
    // Scaled before it is turned, so that a depth unlike the size does not skew a turning letter.
    list.Model(*letter.mesh, glm::scale(facing, Vec3(size, size, depth)), look);
    turned -= 360;
  }
}

}  // namespace ZUVI
