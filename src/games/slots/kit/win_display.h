// The winning lines of a spin: all of them together, then one at a time, once or over and over.
#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/task.h"
#include "games/slots/kit/rules/lines.h"

namespace ZUVI::SLOTS {

struct WinDisplayTimes {
  double together = 1;  ///< All lines at once.
  double pause = 0.5;
  double each = 1.5;  ///< One line alone.
  double gap = 0;     ///< Dark between one line and the next.
};

struct WinDisplayHooks {
  std::function<void(const LineWin&, bool on)> light;  ///< Lights a line's cells and picture, or puts them out.
  std::function<void(const LineWin&)> single;          ///< A line shown alone: the strip that names it.
  std::function<void()> together;                      ///< All lines have been lit.
};

/// The lines together, then each alone; with `once` a single round, otherwise round after round until stopped.
Task ShowWins(std::vector<LineWin> wins, WinDisplayHooks hooks, WinDisplayTimes times, bool once);

}  // namespace ZUVI::SLOTS
