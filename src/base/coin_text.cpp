/*
 * Turns coin amounts into label text and holds back those outside the bound. Whole and fractional
 * amounts take separate ways to plain digits, then share one grouping step.
 */
#include "base/coin_text.h"

#include <fmt/format.h>

#include <cmath>

namespace ZUVI {
namespace {

std::string Grouped(std::string digits, char separator) {
  const std::size_t first = digits.starts_with('-') ? 1 : 0;
  // Goes from right to left, so that no insertion shifts a later one: 1234567 gets separators at 4
  // and 1. A minus sign is not counted, so -123 gets none.
  for (std::size_t at = digits.size(); at > first + 3;) digits.insert(at -= 3, 1, separator);
  return digits;
}

}  // namespace

std::optional<std::int64_t> CoinsWithinBound(double coins) {
  const double whole = std::round(coins);
  // Negated so that NaN, which fails both comparisons, gives nothing.
  if (!(whole >= 0 && whole <= static_cast<double>(kMostCoins))) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

std::optional<std::int64_t> CoinsWithinBound(std::int64_t coins) {
  if (coins < 0 || coins > kMostCoins) return std::nullopt;
  return coins;
}

std::string GroupDigits(std::int64_t number, char separator) { return Grouped(std::to_string(number), separator); }

std::string GoldToStringWithComma(double gold) {
  const double whole = std::round(gold);
  // Also catches -0.4, which rounds to -0 and would print with its sign.
  if (whole == 0 || !std::isfinite(whole)) return "0";
  return Grouped(fmt::format("{:.0f}", whole), ',');
}

std::string ShortGold(double gold) {
  // 12000 gives "12K", while 10000 and 12500 stay in full.
  if (gold > 10000 && std::fmod(gold, 1000) == 0) return GoldToStringWithComma(gold / 1000) + "K";
  return GoldToStringWithComma(gold);
}

}  // namespace ZUVI
