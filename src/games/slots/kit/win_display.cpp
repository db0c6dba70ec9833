/*
 * Plays a spin's won lines as a coroutine that acts only through the caller's hooks and waits
 * between them.
 */
#include "games/slots/kit/win_display.h"

namespace ZUVI::SLOTS {

// The arguments come by value because the coroutine outlives the call: references could dangle
// across its waits.
Task ShowWins(std::vector<LineWin> wins, WinDisplayHooks hooks, WinDisplayTimes times, bool once) {
  if (wins.empty()) co_return;
  for (const LineWin& win : wins) hooks.light(win, true);
  if (hooks.together) hooks.together();
  co_await Seconds(times.together);
  for (const LineWin& win : wins) hooks.light(win, false);
  co_await Seconds(times.pause);
  do {
    for (const LineWin& win : wins) {
      hooks.light(win, true);
      if (hooks.single) hooks.single(win);
      co_await Seconds(times.each);
      hooks.light(win, false);
      if (times.gap > 0) co_await Seconds(times.gap);
    }
  } while (!once);
}

}  // namespace ZUVI::SLOTS
