#include "engine/render/draw_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/render/cached_layer.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sorted_visual.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// Depths closer than this count as equal, so that rounding cannot shuffle the parts of a flat figure.
constexpr float kDepthStep = 1.0f / 1024;

// Of solid items at one depth, the later in the tree goes first. Seen from above, every fish of a kind lies at one
// depth, and the fish of a school come in one after another, each with its head over the tail of the one before it:
// drawn from the last one, the tails under the heads fail the depth test before they are shaded.
void Sort(std::vector<DrawItem>& items) {
  const auto key = [](const DrawItem& item) {
    return item.solid ? std::tuple(0, 0, item.depth, -item.place) : std::tuple(1, item.order, -item.depth, item.place);
  };
  if (!std::ranges::is_sorted(items, {}, key)) std::ranges::sort(items, {}, key);
}

/// How far along `forward` the nearest corner of a solid item's box lies, or its node where it has none.
float NearestDepth(const DrawItem& item, const Vec3& forward) {
  const Node& node = item.visual->node();
  const auto extent = static_cast<const SortedVisual*>(item.visual)->Extent();
  if (!extent) return glm::dot(node.WorldPosition(), forward);
  const Mat4& world = node.WorldMatrix();
  float nearest = std::numeric_limits<float>::infinity();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at = glm::mix(extent->first, extent->second, glm::bvec3(corner & 1, corner & 2, corner & 4));
    nearest = std::min(nearest, glm::dot(Vec3(world * Vec4(at, 1)), forward));
  }
  return nearest;
}

}  // namespace

NodeScopes::NodeScopes(const Node& node) {
  if (node.components().size() == node.visuals().size()) return;
  for (const auto& component : node.components()) {
    if (!component->scopes_drawing()) continue;
    auto* const scope = static_cast<DrawScope*>(component.get());
    if (auto* const found = dynamic_cast<Canvas*>(scope)) {
      canvas = found;
    } else if (!scope->enabled()) {
    } else if (auto* const clips = dynamic_cast<Clipper*>(scope)) {
      clipper = clips;
    } else if (auto* const cached = dynamic_cast<CachedLayer*>(scope)) {
      layer = cached;
    }
  }
}

void DrawOrder::Gather(World& world) {
  world_.clear();
  screen_.clear();
  places_ = 0;
  Visit(world.scene(), 1, nullptr);
  Visit(world.persistent(), 1, nullptr);
  Sort(screen_);
}

void DrawOrder::Visit(const Node& node, float opacity, const Canvas* outermost) {
  if (!node.active()) return;
  opacity *= node.opacity();

  if (Canvas* const canvas = NodeScopes(node).canvas) {
    if (!canvas->enabled()) return;
    if (!outermost) outermost = canvas;
    if (canvas == outermost || canvas->overrides_sorting()) {
      (outermost->space() == Canvas::Space::Screen ? screen_ : world_)
          .push_back({.canvas = canvas, .opacity = opacity, .order = canvas->order(), .place = places_++});
    }
  }
  if (!outermost && opacity > 0) {
    for (Visual* const visual : node.visuals()) {
      if (!visual->enabled()) continue;
      const auto* const sorted = dynamic_cast<const SortedVisual*>(visual);
      world_.push_back({.visual = visual,
                        .opacity = opacity,
                        .solid = sorted && sorted->IsSolid(opacity),
                        .order = sorted ? sorted->order() : 0,
                        .place = places_++});
    }
  }
  for (const auto& child : node.children()) Visit(*child, opacity, outermost);
}

std::span<const DrawItem> DrawOrder::SortedFor(const Camera* camera) {
  const Vec3 forward = camera ? camera->node().WorldRotation() * kForward : kForward;
  for (DrawItem& item : world_) {
    const Node& node = item.visual ? item.visual->node() : item.canvas->node();
    const float depth = item.solid ? NearestDepth(item, forward) : glm::dot(node.WorldPosition(), forward);
    item.depth = std::isfinite(depth) ? std::round(depth / kDepthStep) : 0;
  }
  Sort(world_);
  return world_;
}

}  // namespace ZUVI
