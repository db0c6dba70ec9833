// Turns a window's events into input.
#pragma once

#include "engine/render/window.h"
#include "engine/ui/input.h"

namespace ZUVI {

/// Feeds a mouse, finger, wheel, key or text event to `input`, and ignores any other. Ctrl+V pastes.
void FeedInput(const SDL_Event& event, const Window& window, Input& input);

/// Call once a frame with a real window: turns the system's text input on, next to the field, while one is focused.
void SyncTextInput(const Window& window, const Input& input);

}  // namespace ZUVI
