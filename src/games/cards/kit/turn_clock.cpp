/*
 * Turns the seconds gone into what is left of a turn, and derives the shown number and the ring's
 * share from that one value.
 */
#include "games/cards/kit/turn_clock.h"

#include <algorithm>
#include <cmath>

namespace ZUVI::CARDS {

TurnClock TurnClock::Start(float turnSeconds, int remainingMs) {
  const float total = std::max(turnSeconds, 0.0f);
  const float left = remainingMs > 0 ? std::min(remainingMs / 1000.0f, total) : total;
  return {.turnSeconds = total, .remaining = left};
}

float TurnClock::Left(float elapsed) const { return std::max(remaining - std::max(elapsed, 0.0f), 0.0f); }

// The small subtraction keeps a rounding error such as 10.00001 from showing 11.
int TurnClock::SecondsShown(float elapsed) const { return static_cast<int>(std::ceil(Left(elapsed) - 1e-4f)); }

float TurnClock::Progress(float elapsed) const {
  if (turnSeconds <= 0) return 1;
  return std::clamp(1 - Left(elapsed) / turnSeconds, 0.0f, 1.0f);
}

}  // namespace ZUVI::CARDS
