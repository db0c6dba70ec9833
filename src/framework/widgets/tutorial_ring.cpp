#include "framework/widgets/tutorial_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"

namespace ZUVI {
namespace {

/// The ring picture's band as shares of its half side: its dashes begin at 94.5 of 120, its stroke ends at 113.
constexpr float kInnerShare = 94.5f / 120;
constexpr float kOuterShare = 113.0f / 120;
constexpr float kFlattestRing = 0.15f;  ///< A ring flattened to clear a text keeps a band that can be seen.
constexpr float kRingStep = 0.01f;

/// Whether the ring's band passes over some of the rectangle: in the ring's own space, where the band is round, the
/// rectangle's nearest point lies inside the band's outer edge and its farthest outside the inner one.
bool Crosses(Vec2 centre, Vec2 scale, const Rect& text, const RingBand& band) {
  const Vec2 low = (text.min - centre) / scale;
  const Vec2 high = (text.max - centre) / scale;
  const Vec2 nearest = glm::clamp(Vec2(0), low, high);
  const Vec2 farthest = glm::max(glm::abs(low), glm::abs(high));
  return glm::length(nearest) < band.outer && glm::length(farthest) > band.inner;
}

}  // namespace

RingBand RingBand::OfRing(float side, float pulse) { return {side / 2 * kInnerShare, side / 2 * kOuterShare * pulse}; }

Vec2 RingScaleClearOf(Vec2 centre, Vec2 scale, std::span<const Rect> texts, float smallest, const RingBand& band) {
  const auto clear = [&](Vec2 each) {
    return std::none_of(texts.begin(), texts.end(),
                        [&](const Rect& text) { return Crosses(centre, each, text, band); });
  };
  if (scale.x <= 0 || scale.y <= 0 || clear(scale)) return scale;
  const float largest = std::max(scale.x, scale.y);
  for (float side = largest - kRingStep; side >= smallest; side -= kRingStep) {
    if (const Vec2 round = scale * (side / largest); clear(round)) return round;
  }
  for (float height = scale.y - kRingStep; height >= kFlattestRing; height -= kRingStep) {
    if (clear({scale.x, height})) return {scale.x, height};
  }
  for (float width = scale.x - kRingStep; width >= kFlattestRing; width -= kRingStep) {
    if (clear({width, scale.y})) return {width, scale.y};
  }
  return scale;
}

Vec2 RingScaleHolding(Vec2 centre, Vec2 scale, std::span<const Rect> own, float widest, const RingBand& band) {
  if (scale.x <= 0 || scale.y <= 0) return scale;
  for (const Rect& text : own) {
    // The hole is an ellipse: the text's farthest corner must lie within it.
    const Vec2 half = glm::max(glm::abs(text.min - centre), glm::abs(text.max - centre));
    const float tall = half.y / (band.inner * scale.y);
    if (tall >= 1) continue;
    const float wide = half.x / (band.inner * std::sqrt(1 - tall * tall));
    scale.x = std::max(scale.x, std::min(wide, widest));
  }
  return scale;
}

std::vector<Rect> TextsOnScreen(const Node* overlay, const Node* target, std::vector<Rect>& own, const Node* within) {
  std::vector<Rect> texts;
  World& world = World::Current();
  for (Node* root : {&world.scene(), &world.persistent()}) {
    root->Walk([&](Node& each) {
      const Text* text = each.Peek<Text>();
      if (!text || text->GetText().empty() || !IsVisible(each)) return;
      bool mine = false;
      bool inside = !within;
      for (const Node* up = &each; up; up = up->parent()) {
        if (overlay && up == overlay) return;
        mine = mine || (target && up == target);
        inside = inside || up == within;
      }
      if (!inside) return;
      (mine ? own : texts).push_back(VisibleRectOf(each));
    });
  }
  return texts;
}

bool FingerHidesText(Vec2 place, Vec2 size, Vec2 pivot, std::span<const Rect> texts) {
  return TextHiddenByFinger(place, size, pivot, texts) > 0;
}

float TextHiddenByFinger(Vec2 place, Vec2 size, Vec2 pivot, std::span<const Rect> texts) {
  const Rect finger{place - size * pivot, place + size * (Vec2(1) - pivot)};
  float hidden = 0;
  for (const Rect& each : texts) {
    if (const Rect under = finger.Intersection(each); !under.empty()) hidden += under.width() * under.height();
  }
  return hidden;
}

}  // namespace ZUVI
