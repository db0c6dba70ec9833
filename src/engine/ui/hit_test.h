// Where nodes are on the screen, which of them can be seen, and which one a finger would touch.
#pragma once

#include <optional>
#include <string>

#include "base/math.h"
#include "engine/scene/node.h"

namespace ZUVI {

/// The topmost node that stops a touch at a point of the screen.
Ref<Node> HitTest(Vec2 point);
/// The node that a press on `hit` goes to: itself or the first ancestor that listens.
Ref<Node> PressTarget(Node& hit);

/// Whether touches reach the node and everything under it. When they do not, they pass through.
void SetTouchable(Node& node, bool touchable);
/// False when the node or an ancestor lets touches pass.
bool IsTouchable(const Node& node);
/// Whether the node's children are cut off outside its rectangle.
void SetClipping(Node& node, bool clip);

/// A point of the node's own space on the screen, through the main camera unless the node is in a screen canvas.
Vec2 LocalToScreen(const Node& node, Vec2 local);
/// The point of the node's own plane that lies under a point of the screen. Nothing when the plane is seen edge-on or
/// scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point);

/// The upright rectangle around a node on the screen; for one without a `UiRect`, its origin.
Rect ScreenRectOf(const Node& node);
/// What the screen's edges and the clips above the node leave of that.
Rect VisibleRectOf(const Node& node);
/// Active, and neither faded out, scaled to nothing, clipped away nor off the screen. It may still be covered.
bool IsVisible(const Node& node);
/// What the node's own text, or a control's label or value, reads as. Nothing when it has none.
std::optional<std::string> ShownText(const Node& node);

}  // namespace ZUVI
