// The amount of a raise chosen on a slider: between the smallest raise the table allows and all of the player's table
// money, in tens, except at the top, which is all of it exactly.
#pragma once

#include <cstdint>

namespace ZUVI::CARDS::BETTING {

struct RaiseRange {
  std::int64_t min = 0;
  std::int64_t max = 0;
};

/// `value` to the nearest multiple of `step`, a half rounding up.
std::int64_t RoundToStep(std::int64_t value, std::int64_t step);

/// The raise that a slider at `value` sends: rounded to tens, never below `range.min` nor above `range.max`, and at
/// the slider's top the table money itself.
std::int64_t RaiseAt(double value, RaiseRange range);

}  // namespace ZUVI::CARDS::BETTING
