// How a table shows an amount: whole units grouped by threes with '.', and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZUVI::XARN::TABLE {

/// 1234567 gives "1.234.567", -2500 gives "-2.500".
std::string FormatNumber(std::int64_t amount);
/// The amount of a shown text: every '.', 'K' and 'M' is dropped (not multiplied out); what does not parse gives 0.
std::int64_t RevertTextToValue(std::string_view text);
/// A sum of a table's amounts that stops at the largest amount rather than wrapping round.
inline std::int64_t AddCapped(std::int64_t total, std::int64_t amount) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(total, amount, &sum)) return sum;
  return amount > 0 ? INT64_MAX : INT64_MIN;
}

}  // namespace ZUVI::XARN::TABLE
