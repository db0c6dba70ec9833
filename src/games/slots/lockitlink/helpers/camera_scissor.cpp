/*
 * Turns a rectangle in logical pixels about the screen's centre into a node's clip rectangle.
 * ScissorViewport cuts it to the view in units from 0 to 1; ClipRect scales that back to pixels
 * and subtracts the node's world position.
 */
#include "games/slots/lockitlink/helpers/camera_scissor.h"

#include <algorithm>

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"

namespace ZUVI {

Rect ScissorViewport(Vec2 size, Vec2 position, float viewHeight, float aspect) {
  const float height = viewHeight;
  const float width = height * aspect;
  if (width <= 0 || height <= 0) return {};
  const Vec2 extent(size.x / width, size.y / height);
  const Vec2 centre(position.x / width + 0.5f, position.y / height + 0.5f);
  // In a view 100 wide, a size of 60 centred at -30 gives centre 0.2 and extent 0.6, so low is
  // -0.1; cutting leaves 0 to 0.5.
  Vec2 low = centre - extent * 0.5f;
  Vec2 span = extent;
  // What lies before an edge is cut off, and what runs past the far edge.
  if (low.x < 0) span.x += low.x, low.x = 0;
  if (low.y < 0) span.y += low.y, low.y = 0;
  span.x = std::clamp(span.x, 0.0f, 1 - low.x);
  span.y = std::clamp(span.y, 0.0f, 1 - low.y);
  return {low, low + span};
}

void CameraScissor::Read(const Markup& markup) {
  scissorSize = markup.Vector2("scissor-size", scissorSize);
  scissorPosition = markup.Vector2("scissor-position", scissorPosition);
}

Rect CameraScissor::ClipRect() const {
  const Rect view = ScissorViewport(scissorSize, scissorPosition, kScreenHeight, kScreenWidth / kScreenHeight);
  const Vec2 screen(kScreenWidth, kScreenHeight);
  const Vec3 at = node().WorldPosition();
  const Vec2 origin(at.x, at.y);
  return {view.min * screen - origin, view.max * screen - origin};
}

ZUVI_SCRIPT(CameraScissor)

}  // namespace ZUVI
