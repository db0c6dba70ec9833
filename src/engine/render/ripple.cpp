/*
 * Draws the camera's image again through a grid whose points are shifted by a ring that widens
 * with game time. Drop sets the centre and the start, and IsSpreading tells whether there is still
 * something to draw. Refract turns each point's distance from the centre into a delay, and SlopeAt
 * gives the slope of the wave there.
 */
#include "engine/render/ripple.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/frame_builder.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

constexpr std::uint32_t kColumns = 160;
constexpr std::uint32_t kRows = 90;
const Vec2 kScreen{kScreenWidth, kScreenHeight};
/// The logical pixels that the image moves, and the share of the reflection that shows, for a slope of 1.
constexpr float kShiftPerSlope = 3.5f;
constexpr float kSheenPerSlope = 0.035f;
/// The reflection adds more light than it hides.
constexpr float kSheenCover = 0.3f;

/// The triangles between two rows of the grid whose corners alternate.
constexpr auto kBand = [] {
  // Triangle n takes corners n, n + 1 and n + 2: the indices run 0 1 2, 1 2 3 and so on to 319 320
  // 321, the last of the 322 corners.
  std::array<std::uint32_t, kColumns * 6> triangles{};
  for (std::uint32_t i = 0; i < triangles.size(); ++i) triangles[i] = i / 3 + i % 3;
  return triangles;
}();

}  // namespace

void Ripple::Drop(Vec2 viewport) {
  centre_ = viewport;
  dropped_at_ = GameTime();
}

bool Ripple::IsSpreading() const {
  if (!dropped_at_ || waveform.empty() || speed <= 0) return false;
  // The distance to the farthest corner, in screen heights like the speed. The last key's time is
  // added because the waves trail behind the front.
  const float farthest = glm::length(glm::max(centre_, 1.0f - centre_) * kScreen) / kScreenHeight;
  return GameTime() - *dropped_at_ < farthest / speed + waveform.back().x;
}

float Ripple::SlopeAt(float seconds) const {
  const auto next = std::ranges::upper_bound(waveform, seconds, {}, [](Vec2 key) { return key.x; });
  // Zero before the front arrives and after the last key. The keys must be in ascending x for the
  // search to work.
  if (next == waveform.begin() || next == waveform.end()) return 0;
  const Vec2 step = *next - next[-1];
  const float t = (seconds - next[-1].x) / step.x;
  // The derivative of a smoothstep between two keys, so it is 0 at each key. With the default
  // waveform at 0.03 s, t is 0.5 and the slope is 6 * 0.25 * 0.5 / 0.06 = 12.5.
  return 6 * t * (1 - t) * step.y / step.x;
}

void Ripple::Refract(FrameBuilder& frame) const {
  const auto age = static_cast<float>(GameTime() - dropped_at_.value_or(0));
  const auto addGrid = [&](Batch::Kind kind, auto vertexAt) {
    std::array<ShapeVertex, (kColumns + 1) * 2> band;
    for (std::uint32_t row = 0; row < kRows; ++row) {
      bool disturbed = false;
      for (std::uint32_t i = 0; i < band.size(); ++i) {
        const Vec2 point = Vec2(i / 2, row + i % 2) / Vec2(kColumns, kRows) * kScreen;
        const float slope = SlopeAt(age - glm::distance(point, centre_ * kScreen) / kScreenHeight / speed);
        band[i] = vertexAt(point, slope);
        disturbed |= slope != 0;
      }
      // A row without any slope is skipped, and the image already there stays.
      if (disturbed) frame.AddShape(kind, nullptr, band, kBand);
    }
  };
  addGrid(Batch::Kind::Refraction, [&](Vec2 point, float slope) {
    // A slope of 12.5 with the default refraction samples 12.5 * 3.5 * 0.5, about 22 pixels,
    // farther from the centre.
    const Vec2 source = point + Normalized(point - centre_ * kScreen) * slope * kShiftPerSlope * refraction;
    return ShapeVertex{Vec3(point, 0), source / kScreen, Vec4(1)};
  });
  addGrid(Batch::Kind::Shapes, [&](Vec2 point, float slope) {
    const Vec4 sheen(reflectionColor.r, reflectionColor.g, reflectionColor.b, kSheenCover);
    // Falling slopes are clamped to 0 and get no sheen.
    return ShapeVertex{Vec3(point, 0), Vec2(0), sheen * Clamp01(slope * kSheenPerSlope * reflection)};
  });
}

}  // namespace ZUVI
