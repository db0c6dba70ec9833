#include "engine/render/scene_painter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "base/guard.h"
#include "engine/render/backdrop.h"
#include "engine/render/cached_layer.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/light.h"
#include "engine/render/live_list.h"
#include "engine/render/ripple.h"
#include "engine/render/scene_print.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// How far before and behind the screen a canvas may reach, in logical pixels.
constexpr float kCanvasDepth = 10000;

View ScreenView() {
  return {.viewProjection = glm::orthoLH_NO(0.0f, kScreenWidth, 0.0f, kScreenHeight, -kCanvasDepth, kCanvasDepth)};
}

View ViewOf(const Camera& camera) {
  View view{.viewProjection = camera.ViewProjection(),
            .rotation = camera.node().WorldRotation(),
            .background = camera.background,
            .depthTested = true,
            .lighting = Light::Current()};
  if (camera.projection == Camera::Projection::Perspective) view.eye = camera.node().WorldPosition();
  return view;
}

}  // namespace

const FrameBuilder& ScenePainter::Build(World& world, float pixelScale) {
  const std::uint64_t from = ScenePrint(world, pixelScale);
  // A camera that moved in the last frame drew its backdrop's layers with the frame; at rest it lays them again.
  if (from != 0 && from == built_from_ && !camera_moved_) return frame_;
  built_from_ = from;
  camera_moved_ = false;
  frame_.Begin(pixelScale);
  order_.Gather(world);

  cameras_.clear();
  for (const Camera* camera : world.Service<LiveList<Camera>>().all) {
    cameras_.insert(std::ranges::upper_bound(cameras_, camera->order, {}, &Camera::order), camera);
  }
  std::swap(views_, last_views_);
  views_.clear();
  for (const Camera* camera : cameras_) PaintCamera(*camera);

  frame_.BeginPass(ScreenView());
  frame_.BeginSorted();
  screen_ = true;
  for (const DrawItem& item : order_.screen_canvases()) PaintItem(item);
  screen_ = false;
  frame_.End();
  GlyphAtlas::OfThread().FrameBuilt(world.clock().real_time());
  return frame_;
}

bool ScenePainter::Moved(const Camera& camera, const Mat4& viewProjection) {
  views_.emplace_back(&camera, viewProjection);
  const auto last = std::ranges::find(last_views_, &camera, &std::pair<const Camera*, Mat4>::first);
  const bool moved = last != last_views_.end() && last->second != viewProjection;
  camera_moved_ = camera_moved_ || moved;
  return moved;
}

void ScenePainter::PaintCamera(const Camera& camera) {
  const View view = ViewOf(camera);
  frame_.BeginPass(view);
  // The backdrop takes the furthest visuals after the solid meshes, up to the first that is not of it. While the
  // camera moves, as when a boss's stamp shakes it, its picture would be painted again in every frame to be laid only
  // once: the layers are then drawn as usual, behind what covers them, which costs less, and the picture painted at
  // rest is kept for when the camera comes back.
  bool backdropOpen = camera.background.has_value() && !Moved(camera, view.viewProjection);
  for (const DrawItem& item : order_.SortedFor(&camera)) {
    const Node& node = item.visual ? item.visual->node() : item.canvas->node();
    if (!(camera.layers >> (node.layer() & 31) & 1)) continue;
    if (!item.solid) {
      frame_.BeginSorted();
      if (backdropOpen && !frame_.in_backdrop()) {
        backdropOpen = Backdrop::Holds(node) && frame_.BeginBackdrop();
      } else if (frame_.in_backdrop() && !Backdrop::Holds(node)) {
        frame_.EndBackdrop();
        backdropOpen = false;
      }
    }
    PaintItem(item);
  }
  frame_.EndBackdrop();
  if (const Ripple* ripple = camera.node().Peek<Ripple>(); ripple && ripple->enabled() && ripple->IsSpreading()) {
    frame_.BeginPass(ScreenView());
    ripple->Refract(frame_);
  }
}

void ScenePainter::PaintItem(const DrawItem& item) {
  if (item.visual) return PaintVisual(*item.visual, item.opacity);
  PaintTree(item.canvas->node(), NodeScopes(item.canvas->node()), item.opacity);
}

void ScenePainter::PaintTree(const Node& node, const NodeScopes& scopes, float opacity) {
  if (opacity <= 0) return;
  // What a frame of screen canvases alone draws first may be its still backdrop, as a camera's furthest visuals may.
  if (screen_ && frame_.batches().empty() && !frame_.in_backdrop()) {
    if (const Backdrop* backdrop = node.Peek<Backdrop>(); backdrop && backdrop->enabled() && frame_.BeginBackdrop()) {
      PaintGroup(node, scopes, opacity);
      frame_.EndBackdrop();
      return;
    }
  }
  // A later node of such a screen marked as backdrop is a still picture over the backdrop and what moves on it: laid
  // into the backdrop where it can be, with what it lies over drawn as seen through it.
  if (screen_ && frame_.backdrop() && !frame_.in_backdrop() && !frame_.in_layer()) {
    if (const Backdrop* veil = node.Peek<Backdrop>(); veil && veil->enabled() && frame_.BeginVeil()) {
      PaintGroup(node, scopes, opacity);
      if (frame_.EndVeil()) return;
    }
  }
  // What moves within a cached layer parts its still shapes into a picture under it and one over it.
  if (frame_.in_layer() && node.Peek<MovingInLayer>()) {
    frame_.PauseLayer();
    PaintTree(node, scopes, opacity);
    frame_.ResumeLayer();
    return;
  }
  if (scopes.layer && frame_.BeginLayer(scopes.layer->id(), node.WorldMatrix())) {
    PaintGroup(node, scopes, opacity);
    // A layer that cannot be kept leaves nothing in the frame, and is drawn as usual.
    if (frame_.EndLayer()) return;
  }
  PaintGroup(node, scopes, opacity);
}

void ScenePainter::PaintGroup(const Node& node, const NodeScopes& scopes, float opacity) {
  for (Visual* const visual : node.visuals()) {
    if (visual->enabled()) PaintVisual(*visual, opacity);
  }
  if (scopes.clipper) list_.PushClip(node.WorldMatrix(), scopes.clipper->ClipRect());
  for (const auto& child : node.children()) {
    if (!child->active()) continue;
    const NodeScopes inner(*child);
    if (inner.canvas && (!inner.canvas->enabled() || inner.canvas->overrides_sorting())) continue;
    PaintTree(*child, inner, opacity * child->opacity());
  }
  if (scopes.clipper) list_.PopClip();
}

void ScenePainter::PaintVisual(Visual& visual, float opacity) {
  try {
    visual.Draw(list_, visual.node().WorldMatrix(), opacity);
  } catch (...) {
    LogCaught("drawing", &visual);
  }
}

}  // namespace ZUVI
