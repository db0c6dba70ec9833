#include "games/slots/hoaqua/rules/hoaqua_rules.h"

#include <cmath>

namespace ZUVI::XARN::HOAQUA {

SLOTS::LineRules HoaQuaLineRules() {
  SLOTS::LineRules rules{.kinds = {SLOTS::SymbolKind::Wild}, .minimumRun = kReels};
  rules.kinds.resize(kLastId, SLOTS::SymbolKind::Normal);
  return rules;
}

const SLOTS::PayTable& HoaQuaPayTable() {
  // By symbol: wild, red bar, yellow bar, watermelon, grapes, cherry, blue bar.
  static const SLOTS::PayTable table{
      .items = {{{3, 50}}, {{3, 25}}, {{3, 15}}, {{3, 10}}, {{3, 8}}, {{3, 5}}, {{3, 3}}},
      .itemOfSymbol = {0, 1, 2, 3, 4, 5, 6}};
  return table;
}

std::int64_t HoaQuaLineCoins(double multiplier, std::int64_t betPerLine) {
  const float coins = static_cast<float>(multiplier) * static_cast<float>(betPerLine);
  return std::isfinite(coins) && coins > 0 && coins < 9e18f ? static_cast<std::int64_t>(coins) : 0;
}

}  // namespace ZUVI::XARN::HOAQUA
