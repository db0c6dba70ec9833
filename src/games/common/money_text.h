// The coin text of the card and table games: whole numbers with "." between groups of three digits.
#pragma once

#include <cstdint>
#include <string>

namespace ZUVI::GAMES {

enum class MoneySign { Kept, Dropped, Shown };

/// Exact for every 64-bit amount. `Shown` puts "+" before a gain; `Dropped` prints the size alone.
std::string FormatMoney(std::int64_t coins, MoneySign sign = MoneySign::Kept);

}  // namespace ZUVI::GAMES
