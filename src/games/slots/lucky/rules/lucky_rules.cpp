/*
 * Supplies the slot kit with Lucky's line rules and pay table, and works out lit cells, scatters
 * and a held free series from the data passed in. Symbols and lines count from 0 here, while the
 * server's line list counts from 1. Nothing is kept between calls except the pay table, built on
 * first use.
 */
#include "games/slots/lucky/rules/lucky_rules.h"

#include <algorithm>

#include "base/text.h"

namespace ZUVI::XARN::LUCKY {

SLOTS::LineRules LuckyLineRules() {
  SLOTS::LineRules rules{.kinds = {SLOTS::SymbolKind::Wild, SLOTS::SymbolKind::Scatter}, .minimumRun = 3};
  // The last id, 11, is also the number of symbols, so indices 2 to 10 are filled as normal.
  rules.kinds.resize(kLastId, SLOTS::SymbolKind::Normal);
  return rules;
}

const SLOTS::PayTable& LuckyPayTable() {
  // By symbol: wild, scatter (none), roulette, spade, wine, dice, A, K, Q, J, ten.
  static const SLOTS::PayTable table{.items = {{{3, 50}, {4, 200}, {5, 1000}},
                                               {},
                                               {{3, 25}, {4, 100}, {5, 400}},
                                               {{3, 20}, {4, 80}, {5, 300}},
                                               {{3, 15}, {4, 60}, {5, 200}},
                                               {{3, 12}, {4, 40}, {5, 150}},
                                               {{3, 10}, {4, 25}, {5, 100}},
                                               {{3, 8}, {4, 20}, {5, 80}},
                                               {{3, 6}, {4, 15}, {5, 60}},
                                               {{3, 4}, {4, 10}, {5, 40}},
                                               {{3, 2}, {4, 5}, {5, 20}}},
                                     .itemOfSymbol = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  return table;
}

std::vector<SLOTS::Cell> LitCells(const SLOTS::Board& board, const SLOTS::PayLine& line) {
  const SLOTS::LineWin run = SLOTS::TraceLine(board, line, LuckyLineRules());
  if (run.symbol == kWild) return {};
  return run.cells;
}

int Scatters(const SLOTS::Board& board) {
  int count = 0;
  for (const int symbol : board.cells()) count += symbol == kScatter;
  return count;
}

std::optional<HeldSeries> HeldSeriesOf(const LuckyInfoFreeSpin& held) {
  const std::vector<std::string> parts = Split(held.ddc, ',');
  HeldSeries series;
  for (const std::string& part : parts) {
    const std::optional<int> number = ParseNumber<int>(part);
    if (!number || *number < 1 || *number > kLines) continue;
    // A line named twice is kept once, in order of first mention.
    if (std::ranges::find(series.lines, *number - 1) == series.lines.end()) series.lines.push_back(*number - 1);
  }
  series.betPerLine = held.bm / static_cast<std::int64_t>(parts.size());
  // A stake smaller than the number of parts divides to 0 and ends here.
  if (series.lines.empty() || series.betPerLine < 1) return std::nullopt;
  return series;
}

}  // namespace ZUVI::XARN::LUCKY
