// The numbered actions that views and controllers send each other. An id is block * 100 + n, one controller a block.
#pragma once

#include <optional>
#include <string_view>

namespace ZUVI {

namespace KeyAction {

#define ZUVI_ACTION(name, id) inline constexpr int name = id;
#include "framework/notify/actions.def"
#undef ZUVI_ACTION

}  // namespace KeyAction

constexpr int BlockOfAction(int id) { return id / 100; }

/// The constant's name, or an empty text for a number that is no action.
std::string_view NameOfAction(int id);
std::optional<int> FindAction(std::string_view name);

}  // namespace ZUVI
