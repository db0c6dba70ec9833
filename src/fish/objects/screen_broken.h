// The crack in the screen's glass where a fish flew at it.
#pragma once

#include "base/math.h"

namespace ZUVI::ScreenBroken {

/// Seconds that the crack takes to fade.
inline constexpr float kFadeSeconds = 6;

/// A crack at a screen point over the sea, turned across in the 2D view, fading away.
void BrokenScreen(Vec2 screen);

}  // namespace ZUVI::ScreenBroken
