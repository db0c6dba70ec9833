/*
 * Formats coins, then adjusts the sign in the text.
 */
#include "games/common/money_text.h"

#include <string>

#include "base/coin_text.h"

namespace ZUVI::GAMES {

std::string FormatMoney(std::int64_t coins, MoneySign sign) {
  std::string text = GroupDigits(coins, '.');
  // Cutting the text avoids negating the smallest 64-bit amount, which would overflow.
  if (sign == MoneySign::Dropped && coins < 0) text.erase(0, 1);
  if (sign == MoneySign::Shown && coins > 0) text.insert(0, 1, '+');
  return text;
}

}  // namespace ZUVI::GAMES
