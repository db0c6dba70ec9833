/*
 * Turns a slider position into a whole raise by dropping the fraction, testing for the top, and
 * only then rounding and clamping.
 */
#include "games/cards/betting/raise_amount.h"

#include <algorithm>
#include <cmath>

namespace ZUVI::CARDS::BETTING {

std::int64_t RoundToStep(std::int64_t value, std::int64_t step) {
  if (step <= 0) return value;
  return (value + step / 2) / step * step;
}

std::int64_t RaiseAt(double value, RaiseRange range) {
  const std::int64_t max = std::max(range.max, range.min);
  const auto chosen = static_cast<std::int64_t>(std::floor(std::max(0.0, value)));
  // Tested before rounding: with a maximum of 1234, rounding would give 1230.
  if (chosen >= max) return max;
  return std::clamp(RoundToStep(chosen, 10), range.min, max);
}

}  // namespace ZUVI::CARDS::BETTING
