/*
 * Cuts the end-result text into players, winning spots and dice, reading the later parts only if
 * present, and takes a past round's dice from a history text.
 */
#include "games/table/taixiu/taixiu_result.h"

#include <climits>

namespace ZUVI::XARN::TaiXiu {

TaiXiuEndResult PareDataResult(std::string_view rmi) {
  using TABLE::EndResultText;
  TaiXiuEndResult result;
  const std::vector<std::string_view> parts = TABLE::Split(rmi, EndResultText::kParts);
  result.listResultUserInfo = TABLE::ParseResultPlayers(parts[0]);
  if (parts.size() > 1) {
    result.hasWinners = true;
    for (const std::int64_t id : TABLE::ParseIntegers(parts[1])) {
      // An id outside the range of int would change value in the cast, so it is dropped.
      if (id >= INT_MIN && id <= INT_MAX) result.listItemTrung.push_back(static_cast<int>(id));
    }
  }
  if (parts.size() > 2) result.listKQLacXiNgau = ToDice(TABLE::ParseIntegers(parts[2]));
  return result;
}

std::optional<Dice> ParseHistoryDice(std::string_view text) {
  const std::vector<std::string_view> parts = TABLE::Split(text, TABLE::EndResultText::kPlayers);
  if (parts.size() < 2) return std::nullopt;
  return ToDice(TABLE::ParseIntegers(parts[1]));
}

}  // namespace ZUVI::XARN::TaiXiu
