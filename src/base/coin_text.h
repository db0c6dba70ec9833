// Coin amounts as the player reads them.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace ZUVI {

/// 1234567 gives "1,234,567"; some games group with "." instead.
std::string GroupDigits(std::int64_t number, char separator = ',');

/// With thousands separators and no decimals; halves round away from zero.
std::string GoldToStringWithComma(double gold);
inline std::string GoldToStringWithComma(std::integral auto gold) {
  return GroupDigits(static_cast<std::int64_t>(gold));
}

/// Whole thousands above 10,000 as "12K"; anything else in full.
std::string ShortGold(double gold);

}  // namespace ZUVI
