// What a finger and a key look like to game code.
#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"

namespace ZUVI {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger during one frame. The mouse, while its button is held, is finger 0.
struct Touch {
  int id = 0;
  Vec2 position{0};  ///< Logical pixels, origin bottom left.
  Vec2 delta{0};     ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;
  bool beganOverUi = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Escape is `Back`.
enum class Key { Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, A, D };

/// "back" (or "escape"), "enter", "backspace"... "a", "d", in any letter case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace ZUVI
