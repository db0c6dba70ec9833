// All of the user interface, and the one-line helpers that screens are filled with. See docs/engine/ui.md.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_hooks.h"

namespace ZUVI {

// Each acts on the node at `path` below `root`, which is `root` itself for the empty path, and throws, naming it, when
// there is no such node or it lacks what is asked for.

/// The node's own text, a control's label, or else the first text under the node.
Text& TextAt(const Node& root, std::string_view path);
/// Sets that text, or an input field's.
void SetText(const Node& root, std::string_view path, std::string_view text);
void SetTextKey(const Node& root, std::string_view path, std::string_view key);
void SetPicture(const Node& root, std::string_view path, Picture picture);
/// `id` is looked up as it would be in the image's markup.
void SetPicture(const Node& root, std::string_view path, std::string_view id);
void SetVisible(const Node& root, std::string_view path, bool visible);
void SetInteractable(const Node& root, std::string_view path, bool interactable);

/// Calls `action` on a tap, in place of what `owner` connected there before. Makes the node a button if it is none.
Button& OnTap(const Node& root, std::string_view path, const Object* owner, Action action);

/// Replaces the rows of `list` by `count` copies of its first child, named Row0, Row1..., and has each filled. That
/// child is the template, and is hidden.
void FillList(Node& list, std::size_t count, const std::function<void(Node& row, std::size_t index)>& fill);

}  // namespace ZUVI
