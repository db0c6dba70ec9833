// What the dice table makes of the end-result text ("players#winning spots#d,d,d") and of a history text ("x|d,d,d").
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "games/table/kit/end_result.h"
#include "games/table/taixiu/rules/taixiu_rules.h"

namespace ZUVI::XARN::TaiXiu {

struct TaiXiuEndResult {
  std::vector<TABLE::ResultUserInfo> listResultUserInfo;
  std::vector<int> listItemTrung;       ///< The winning spots.
  std::optional<Dice> listKQLacXiNgau;  ///< Nothing when the text had no three dice of 1 to 6.
  bool hasWinners = false;              ///< The text had a part for them, even an empty one.
};

/// A player entry, a spot id or a die that cannot be read is left out; the rest of the text still counts.
TaiXiuEndResult PareDataResult(std::string_view rmi);

/// The dice of one past round: the text after the first '|'. Nothing unless that is three dice of 1 to 6.
std::optional<Dice> ParseHistoryDice(std::string_view text);

}  // namespace ZUVI::XARN::TaiXiu
