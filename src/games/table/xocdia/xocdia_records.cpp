/*
 * Reads the text that closes a round into user records and a match id. The two functions work from
 * opposite ends, one before the first separator and one after the last, so both ignore what lies
 * between. Faulty entries are logged and skipped without losing the others. The match id is a view
 * into the argument, so that text must outlive it.
 */
#include "games/table/xocdia/xocdia_records.h"

#include "base/log.h"
#include "xarn/protocol/bounds.h"

namespace ZUVI::XARN::XOCDIA {

using TABLE::EndResultText;

std::vector<XocDiaResultUser> ReadResultUsers(std::string_view resultString) {
  std::vector<XocDiaResultUser> users;
  const std::size_t hash = resultString.find(EndResultText::kParts);
  if (hash == std::string_view::npos || hash == 0) return users;
  for (const std::string_view record : TABLE::Split(resultString.substr(0, hash), EndResultText::kPlayers)) {
    const std::vector<std::string_view> fields = TABLE::Split(record, EndResultText::kFields);
    // Id, result and bets are fields 0, 2 and 4. Fewer than three fields give no id, so the record
    // is dropped below.
    const auto id = fields.size() > 2 ? TABLE::ParseInteger(fields[0]) : std::nullopt;
    const auto result = fields.size() > 2 ? TABLE::ParseInteger(fields[2]) : std::nullopt;
    if (!id || !result || !SignedAmountFits(*result)) {
      Log::Warn("XocDia: a user record of the result was dropped: {}", record);
      continue;
    }
    XocDiaResultUser user{*id, *result, {}};
    if (fields.size() > 4 && !fields[4].empty()) {
      for (const std::string_view pair : TABLE::Split(fields[4], EndResultText::kBets)) {
        const std::vector<std::string_view> parts = TABLE::Split(pair, EndResultText::kBet);
        // "3:500" becomes item 3 with 500 coins; "3" alone or "3:5:1" is dropped, while the user
        // and the other bets stay.
        const auto item = parts.size() == 2 ? TABLE::ParseInteger(parts[0]) : std::nullopt;
        const auto coins = parts.size() == 2 ? TABLE::ParseInteger(parts[1]) : std::nullopt;
        if (!item || !coins || !AmountFits(*coins)) {
          Log::Warn("XocDia: a bet of the result was dropped: {}", pair);
          continue;
        }
        user.bets.push_back({static_cast<int>(*item), *coins});
      }
    }
    users.push_back(std::move(user));
  }
  return users;
}

std::string_view ResultMatchId(std::string_view resultString) {
  const std::size_t hash = resultString.rfind(EndResultText::kParts);
  // With the separator as the last character, hash + 1 equals the length and the result is empty,
  // just as when there is none.
  return hash == std::string_view::npos ? std::string_view() : resultString.substr(hash + 1);
}

}  // namespace ZUVI::XARN::XOCDIA
