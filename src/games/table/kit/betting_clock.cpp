/*
 * Counts a betting round down: Start sets the time, repeated Advance calls lower it to zero, and
 * closed_ keeps the closing from being reported more than once per Start.
 */
#include "games/table/kit/betting_clock.h"

#include <cmath>

namespace ZUVI::XARN::TABLE {

void BettingClock::Start(double seconds) {
  remaining_ = seconds;
  running_ = true;
  // A count that starts at or below closeAt is closed already, so Advance reports no closing for
  // it.
  closed_ = Closed();
}

bool BettingClock::Advance(double seconds) {
  if (!running_) return false;
  if (remaining_ <= 0) {
    running_ = false;
    return false;
  }
  remaining_ = std::max(0.0, remaining_ - seconds);
  if (closed_ || !Closed()) return false;
  closed_ = true;
  return true;
}

int BettingClock::Shown() const { return static_cast<int>(std::lround(std::max(0.0, remaining_))); }

std::vector<double> BettingClock::TickTimes(int seconds) const {
  const int urgent = static_cast<int>(window_.urgentAt);
  std::vector<double> times;
  // With urgentAt 5, a count of 15 ticks at 10 to 14, and a count of 3 at 0, 1 and 2.
  const int first = seconds > urgent ? seconds - urgent : 0;
  const int count = seconds > urgent ? urgent : std::max(0, seconds);
  for (int i = 0; i < count; ++i) times.push_back(first + i);
  return times;
}

}  // namespace ZUVI::XARN::TABLE
