#include "games/slots/hoaqua/rules/hoaqua_rules.h"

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

}  // namespace ZUVI::XARN::HOAQUA
