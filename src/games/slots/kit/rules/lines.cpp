/*
 * Finds what each pay line wins by walking it from the leftmost reel and looking up the run's
 * length in the pay table. Tracing, the test for a win and the price are separate steps, so a run
 * can be traced without being a winner. The same table lookup feeds the printed pay texts.
 * Configured lines are turned from rows counted from 1 into rows counted from 0 before use.
 */
#include "games/slots/kit/rules/lines.h"

#include <algorithm>

namespace ZUVI::SLOTS {

int PayTable::PayOf(int symbol, int count) const {
  if (symbol < 0 || symbol >= static_cast<int>(itemOfSymbol.size())) return 0;
  const int item = itemOfSymbol[symbol];
  if (item < 0 || item >= static_cast<int>(items.size())) return 0;
  int multiplier = 0;
  // The list is read to its end, so when a count appears twice the later entry holds.
  for (const Pay& pay : items[item]) {
    if (pay.count == count) multiplier = pay.multiplier;
  }
  return multiplier;
}

SymbolKind LineRules::KindOf(int symbol) const {
  return symbol >= 0 && symbol < static_cast<int>(kinds.size()) ? kinds[symbol] : SymbolKind::Normal;
}

int LineRules::MinimumRunOf(int symbol) const {
  return std::ranges::find(shortRunSymbols, symbol) != shortRunSymbols.end() ? shortRun : minimumRun;
}

LineWin TraceLine(const Board& board, const PayLine& line, const LineRules& rules) {
  LineWin run;
  int first = -1;
  int wild = -1;
  const int reels = std::min(board.columns(), static_cast<int>(line.rows.size()));
  for (int column = 0; column < reels; ++column) {
    const int row = line.rows[column];
    // A line that leaves a shorter reel ends its run here, before the read below could throw.
    if (!board.Contains(column, row)) break;
    const int symbol = board.At(column, row);
    const SymbolKind kind = rules.KindOf(symbol);
    // Wilds extend the run without fixing its symbol; the first other symbol does that. Wild, 7,
    // wild, 7, 4 gives symbol 7 with a count of 4.
    if (kind == SymbolKind::Wild) {
      if (wild < 0) wild = symbol;
    } else if (first < 0) {
      if (kind != SymbolKind::Normal && kind != SymbolKind::Hero) break;
      first = symbol;
    } else if (symbol != first) {
      break;
    }
    run.cells.push_back({column, row});
  }
  run.count = static_cast<int>(run.cells.size());
  // An empty run gets symbol 0 as a placeholder, which is why a win also requires a count above 0.
  run.symbol = first >= 0 ? first : std::max(wild, 0);
  return run;
}

bool Wins(const LineWin& run, const LineRules& rules) {
  return run.count > 0 && run.count >= rules.MinimumRunOf(run.symbol);
}

std::vector<LineWin> EvaluateLines(const Board& board, std::span<const PayLine> lines, const LineRules& rules,
                                   const PayTable& table) {
  std::vector<LineWin> wins;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    LineWin run = TraceLine(board, lines[line], rules);
    if (!Wins(run, rules)) continue;
    // The number is the position in the span passed in, so for a selection of lines it counts
    // within that selection. A long enough run that the table does not price stays in the list
    // with multiplier 0.
    run.line = static_cast<int>(line);
    run.multiplier = table.PayOf(run.symbol, run.count);
    wins.push_back(std::move(run));
  }
  return wins;
}

std::string PaysText(const PayTable& table, int symbol, int most, int least) {
  std::string text;
  for (int count = most; count >= least; --count) {
    if (const int pay = table.PayOf(symbol, count)) {
      text += (text.empty() ? "" : "\n") + std::to_string(count) + " - x" + std::to_string(pay);
    }
  }
  return text;
}

std::int64_t LinePayout(std::span<const LineWin> wins, std::int64_t betPerLine) {
  std::int64_t total = 0;
  // The bet's 64-bit type widens the product. Multipliers 5 and 20 at a bet of 100 pay 2500.
  for (const LineWin& win : wins) total += win.multiplier * betPerLine;
  return total;
}

std::optional<std::vector<PayLine>> PayLinesOf(std::span<const std::vector<int>> configured, int reels, int rows) {
  std::vector<PayLine> lines;
  for (const std::vector<int>& cells : configured) {
    if (static_cast<int>(cells.size()) != reels) return std::nullopt;
    PayLine line;
    for (const int row : cells) {
      // One bad row discards the whole configuration. The row is stored one lower, so 2, 2, 2
      // becomes 1, 1, 1, the second row from the top.
      if (row < 1 || row > rows) return std::nullopt;
      line.rows.push_back(row - 1);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace ZUVI::SLOTS
