// Turns the world into a frame: each camera's image, then the screen canvases. Needs no graphics device.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/frame_builder.h"

namespace ZUVI {

class ScenePainter {
 public:
  /// The frame holds until the next call. `pixelScale` is the window's pixels to a logical one. Where nothing that the
  /// frame draws from has changed since the last call, it is the last frame, not built again.
  const FrameBuilder& Build(World& world, float pixelScale = 1);

 private:
  void PaintCamera(const Camera& camera);
  /// Whether the camera's view changed since the last frame; a camera first seen has not moved.
  bool Moved(const Camera& camera, const Mat4& viewProjection);
  void PaintItem(const DrawItem& item);
  void PaintTree(const Node& node, const NodeScopes& scopes, float opacity);
  /// The node's visuals and its children, as `PaintTree` but for the node's cached layer.
  void PaintGroup(const Node& node, const NodeScopes& scopes, float opacity);
  void PaintVisual(Visual& visual, float opacity);

  DrawOrder order_;
  FrameBuilder frame_;
  DrawList list_{frame_};
  std::vector<const Camera*> cameras_;
  /// Each camera's view in this frame and in the last.
  std::vector<std::pair<const Camera*, Mat4>> views_, last_views_;
  /// Whether the screen canvases are being painted.
  bool screen_ = false;
  /// What the frame was built from, 0 where that could not be told.
  std::uint64_t built_from_ = 0;
  /// Whether a camera's view changed in the frame built last.
  bool camera_moved_ = false;
};

}  // namespace ZUVI
