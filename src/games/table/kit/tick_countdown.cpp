/*
 * Takes one second off per tick and sorts what is left: with the default 5.5, Set(8) gives 7 and 6
 * as Betting, 5 to 1 as LastSeconds, then Over.
 */
#include "games/table/kit/tick_countdown.h"

#include <cmath>

namespace ZUVI::XARN::TABLE {

CountTick TickCountdown::Tick() {
  timer_ -= 1;
  CountTick tick{.shown = static_cast<int>(std::lround(timer_))};
  if (timer_ > lastSeconds_) {
    tick.phase = TickPhase::Betting;
    open_ = true;
  } else if (timer_ > 0) {
    // open_ stays as it was here, so a count that starts within the last seconds does not open the
    // bets.
    tick.phase = TickPhase::LastSeconds;
    tick.sound = timer_ == std::floor(timer_);
  } else {
    tick.phase = TickPhase::Over;
    open_ = false;
    timer_ = 0;
  }
  return tick;
}

}  // namespace ZUVI::XARN::TABLE
