/*
 * Finds the node under a screen point, and tells what of a node can be seen. `HitTest` goes
 * through the canvases from front to back and down into each one's children; `PressTarget` then
 * climbs from the hit to a node that listens for presses. Hits and visible rectangles obey the
 * same clippers, and all conversions between node and screen choose their camera through
 * `CameraOf`.
 */
#include "engine/ui/hit_test.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/label.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI {
namespace {

constexpr float kLeastOpacity = 0.02f;
constexpr float kLeastArea = 1e-9f;

/// While it is enabled, touches pass through its node's subtree.
class Untouchable final : public Component {};

class RectClipper final : public Clipper {
 public:
  Rect ClipRect() const override { return node().Need<UiRect>().LocalRect(); }
};

template <class T>
T* EnabledOn(const Node& node) {
  T* const component = node.Peek<T>();
  return component && component->enabled() ? component : nullptr;
}

template <class T>
void Switch(Node& node, bool on) {
  // Switching off adds no component to a node that has none.
  if (on || node.Peek<T>()) node.GetOrAdd<T>().SetEnabled(on);
}

/// The camera that shows the node; none in a screen canvas.
Ref<Camera> CameraOf(const Node& node) {
  const Ref<Canvas> canvas = node.GetAbove<Canvas>();
  return canvas && canvas->EffectiveSpace() == Canvas::Space::Screen ? nullptr : Camera::Main();
}

bool Covers(const Node& node, const Rect& local, Vec2 point) {
  const std::optional<Vec2> at = ScreenToLocal(node, point);
  return at && !local.empty() && local.Contains(*at);
}

Node* HitIn(Node& node, Vec2 point) {
  const Clipper* clipper = EnabledOn<Clipper>(node);
  // A clipper shuts out the children only; the node itself is still tested against its own
  // rectangle below.
  if (!clipper || Covers(node, clipper->ClipRect(), point)) {
    // Later children lie over earlier ones, and all of them over their parent, so the search runs
    // backwards and tries the node last.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
      Node& child = node.Child(i);
      if (!child.active() || EnabledOn<Untouchable>(child)) continue;
      const Canvas* canvas = child.Peek<Canvas>();
      // A canvas with its own sorting has its place in the draw order, not among its siblings.
      if (canvas && (!canvas->enabled() || canvas->overrides_sorting())) continue;
      if (Node* hit = HitIn(child, point)) return hit;
    }
  }
  const UiRect* rect = node.Peek<UiRect>();
  return rect && rect->StopsTouches() && !node.IsDoomed() && Covers(node, rect->LocalRect(), point) ? &node : nullptr;
}

}  // namespace

Ref<Node> HitTest(Vec2 point) {
  // Rectangles must be up to date before they are compared with the point.
  LayoutNow();
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(World::Current());
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    // `HitIn` checks only the children it enters, so the canvas and everything above it are
    // checked here.
    Node& top = (*canvas)->node();
    if (Node* hit = IsTouchable(top) ? HitIn(top, point) : nullptr) return hit;
  }
  return nullptr;
}

Ref<Node> PressTarget(Node& hit) {
  for (Node* node = &hit; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      const auto* listener = dynamic_cast<const PointerListener*>(component.get());
      if (listener && listener->IsLive() && listener->WantsPress()) return node;
    }
  }
  return nullptr;
}

void SetTouchable(Node& node, bool touchable) { Switch<Untouchable>(node, !touchable); }

bool IsTouchable(const Node& node) {
  return !EnabledOn<Untouchable>(node) && (!node.parent() || IsTouchable(*node.parent()));
}

void SetClipping(Node& node, bool clip) { Switch<RectClipper>(node, clip); }

Vec2 LocalToScreen(const Node& node, Vec2 local) {
  const Vec3 world = node.ToWorld(Vec3(local, 0));
  const Ref<Camera> camera = CameraOf(node);
  // Without a camera, world coordinates already are screen coordinates.
  return camera ? camera->WorldToScreen(world) : world;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point) {
  const Ref<Camera> camera = CameraOf(node);
  const Ray ray = camera ? camera->ScreenRay(point) : Ray{Vec3(point, 0), kForward};
  const Mat4& world = node.WorldMatrix();
  // Solves position + x * X axis + y * Y axis = origin + t * direction for (x, y, t), of which x
  // and y are the answer. In a screen canvas, a node at (100, 50) with scale 2 maps the point
  // (120, 70) to (10, 10).
  const glm::mat3 axes(Vec3(world[0]), Vec3(world[1]), -ray.direction);
  // The determinant vanishes for a node scaled to nothing or seen edge-on. Written as a negation,
  // the test also turns away NaN.
  if (!(std::abs(glm::determinant(axes)) > kLeastArea)) return std::nullopt;
  return Vec2(glm::inverse(axes) * (ray.origin - Vec3(world[3])));
}

Rect ScreenRectOf(const Node& node) {
  if (const UiRect* rect = node.Peek<UiRect>()) return rect->ScreenRect();
  return Rect::Centred(LocalToScreen(node, Vec2(0)), Vec2(0));
}

Rect VisibleRectOf(const Node& node) {
  Rect visible = ScreenRectOf(node).Intersection(Rect::Screen());
  for (const Node* inner = &node; inner->parent(); inner = inner->parent()) {
    // Clippers above a canvas with its own sorting do not cut it, just as `HitIn` does not reach
    // it from its parent.
    if (const Canvas* canvas = inner->Peek<Canvas>(); canvas && canvas->overrides_sorting()) break;
    if (EnabledOn<Clipper>(*inner->parent())) visible = visible.Intersection(ScreenRectOf(*inner->parent()));
  }
  return visible;
}

bool IsVisible(const Node& node) {
  if (!node.IsActive() || node.IsDoomed()) return false;
  float opacity = 1;
  for (const Node* above = &node; above; above = above->parent()) {
    // Opacities multiply down the tree: 0.1 inside 0.1 gives 0.01, which counts as hidden.
    opacity *= above->opacity();
    if (const Canvas* canvas = above->Peek<Canvas>(); canvas && !canvas->enabled()) return false;
  }
  const Vec3 scale = node.WorldScale();
  if (opacity < kLeastOpacity || std::abs(scale.x * scale.y) < kLeastArea) return false;
  // A group or an empty text has no area of its own. A group outside a canvas has no place on the screen either.
  if (!node.Peek<UiRect>() && node.visuals().empty() && !node.GetAbove<Canvas>()) return true;
  const Vec2 left = VisibleRectOf(node).size();
  // A node without area needs only a place inside the screen and the clippers, so a size of zero
  // will do; any other must have some area left.
  return ScreenRectOf(node).empty() ? left.x >= 0 && left.y >= 0 : left.x > 0 && left.y > 0;
}

std::optional<std::string> ShownText(const Node& node) {
  Ref<Text> text = node.Get<Text>();
  // The node's own text comes first, then its control's label. A disabled text gives no value,
  // which differs from an empty string.
  if (const Control* control = node.Peek<Control>(); control && !text) text = control->Label();
  // A text in the world, such as the number on a cannon.
  if (const Label* label = text ? nullptr : node.Peek<Label>()) {
    return label->enabled() ? std::optional<std::string>(label->text()) : std::nullopt;
  }
  if (!text || !text->enabled()) return std::nullopt;
  return text->PlainText();
}

}  // namespace ZUVI
