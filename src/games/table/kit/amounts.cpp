/*
 * Turns amounts into the text a table shows and back; with each '.' dropped before parsing,
 * "1.234.567" is read as 1234567.
 */
#include "games/table/kit/amounts.h"

#include "games/common/money_text.h"
#include "games/table/kit/end_result.h"

namespace ZUVI::XARN::TABLE {

std::string FormatNumber(std::int64_t amount) { return GAMES::FormatMoney(amount); }

std::int64_t RevertTextToValue(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c != '.' && c != 'K' && c != 'M') digits += c;
  }
  return ParseInteger(digits).value_or(0);
}

}  // namespace ZUVI::XARN::TABLE
