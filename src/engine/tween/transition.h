// The tweens that bring a screen or a popup in or out.
#pragma once

#include <string_view>

namespace ZUVI {

/// The id of a tween that brings a screen or a popup in or out. Pictures of the screen wait for these to end.
inline constexpr std::string_view kTransitionTween = "transition";

}  // namespace ZUVI
