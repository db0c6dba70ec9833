/*
 * Shortens amounts by integer division alone, which cuts and does not round.
 */
#include "games/slots/lockitlink/helpers/short_amount.h"

#include <algorithm>
#include <utility>

namespace ZUVI::SLOTS {

std::string ShortAmount(std::int64_t amount, std::int64_t plainBelow) {
  amount = std::max<std::int64_t>(amount, 0);
  // From a million up the suffix is used however high `plainBelow` is.
  if (amount < std::min<std::int64_t>(plainBelow, 1'000'000)) return std::to_string(amount);
  const auto [divisor, suffix] = amount >= 1'000'000'000 ? std::pair<std::int64_t, const char*>{1'000'000'000, "B"}
                                 : amount >= 1'000'000   ? std::pair<std::int64_t, const char*>{1'000'000, "M"}
                                                         : std::pair<std::int64_t, const char*>{1'000, "K"};
  if (amount % divisor == 0) return std::to_string(amount / divisor) + suffix;
  // 12,040 gives 12,040 / 100 = 120 tenths and reads "12.0K": only an exact multiple of the
  // divisor drops its decimal.
  const std::int64_t tenths = amount / (divisor / 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + suffix;
}

}  // namespace ZUVI::SLOTS
