// Coin amounts as the player reads them.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace ZUVI {

/// The most coins that a figure from a server may hold: beyond any real wallet, exact in a double, and far from where
/// a sum of such figures overflows.
inline constexpr std::int64_t kMostCoins = 1'000'000'000'000'000;
/// `coins` as whole coins (halves away from zero) when it lies from 0 to `kMostCoins`; nothing otherwise, so that no
/// figure past the bound, below zero or not a number reaches a label.
std::optional<std::int64_t> CoinsWithinBound(double coins);
std::optional<std::int64_t> CoinsWithinBound(std::int64_t coins);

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
