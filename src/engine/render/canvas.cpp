/*
 * Finds the space that governs a nested canvas, and lists a world's separately sorted canvases.
 */
#include "engine/render/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/scene/world.h"

namespace ZUVI {

Canvas::Space Canvas::EffectiveSpace() const {
  Space space = space_;
  for (const Node* above = node().parent(); above; above = above->parent()) {
    // Each canvas further up replaces the last, so the outermost wins; with none above, its own
    // space stands.
    if (const Canvas* canvas = above->Peek<Canvas>()) space = canvas->space_;
  }
  return space;
}

std::vector<Canvas*> CanvasesInDrawOrder(World& world) {
  DrawOrder& order = world.Service<DrawOrder>();
  // Gathers first, so that both lists below reflect the present tree.
  order.Gather(world);
  std::vector<Canvas*> canvases;
  for (const DrawItem& item : order.SortedFor(Camera::Main().get())) {
    // Items that are not canvases share this order and are passed over.
    if (item.canvas) canvases.push_back(item.canvas);
  }
  for (const DrawItem& item : order.screen_canvases()) canvases.push_back(item.canvas);
  return canvases;
}

}  // namespace ZUVI
