/*
 * Builds line wins from figures the server sends, in two forms: records that name a line and a
 * symbol, or a list of multipliers matched to the selected lines. In both the amount comes from
 * the server's figures, while the board only supplies the cells to highlight. The pay table and
 * the minimum run therefore play no part, and the multiplier field of a win keeps its default 0.
 */
#include "games/slots/kit/rules/server_wins.h"

#include <cmath>
#include <limits>

#include "base/text.h"

namespace ZUVI::SLOTS {

std::vector<Cell> RunOf(const Board& board, const PayLine& line, int symbol, const LineRules& rules) {
  std::vector<Cell> cells;
  for (int column = 0; column < std::min(board.columns(), static_cast<int>(line.rows.size())); ++column) {
    const int row = line.rows[column];
    if (!board.Contains(column, row)) break;
    const int cell = board.At(column, row);
    // The symbol is given, not discovered, so a cell counts when it matches or is wild, and the
    // first other cell ends the run.
    if (cell != symbol && rules.KindOf(cell) != SymbolKind::Wild) break;
    cells.push_back({column, row});
  }
  return cells;
}

std::vector<LineWin> ServerLineWins(std::span<const ResultWin> rd, const Board& board, std::span<const PayLine> lines,
                                    const LineRules& rules, const SymbolIds& ids) {
  std::vector<LineWin> wins;
  for (const ResultWin& entry : rd) {
    const std::optional<int> symbol = SymbolOfId(ids, entry.sbid);
    // Record ids count lines from 1. A record with an unknown line or symbol is skipped, and the
    // others still count.
    if (entry.id < 1 || entry.id > static_cast<int>(lines.size()) || !symbol) continue;
    LineWin win{.line = entry.id - 1, .symbol = *symbol, .coins = entry.wcoin};
    win.cells = RunOf(board, lines[win.line], *symbol, rules);
    win.count = static_cast<int>(win.cells.size());
    wins.push_back(std::move(win));
  }
  return wins;
}

std::vector<double> ParseLineMultipliers(std::string_view text, std::size_t lines) {
  // The result has one entry for each requested line: missing, unreadable or non-positive figures
  // stay 0, so later figures keep their positions.
  std::vector<double> multipliers(lines, 0);
  const std::vector<std::string> parts = Split(text, ',');
  for (std::size_t k = 0; k < lines && k < parts.size(); ++k) {
    const std::optional<double> value = ParseNumber<double>(Trim(parts[k]));
    // The server's figures are single precision: 2.3 must pay what it pays there. Past a float's range is no figure.
    if (value && *value > 0 && *value <= std::numeric_limits<float>::max()) multipliers[k] = static_cast<float>(*value);
  }
  return multipliers;
}

std::vector<LineWin> MultiplierLineWins(std::span<const double> multipliers, std::span<const int> selected,
                                        const Board& board, std::span<const PayLine> lines, const LineRules& rules,
                                        std::int64_t betPerLine) {
  std::vector<LineWin> wins;
  for (std::size_t k = 0; k < multipliers.size() && k < selected.size(); ++k) {
    const int line = selected[k];
    if (multipliers[k] <= 0 || line < 0 || line >= static_cast<int>(lines.size())) continue;
    LineWin win = TraceLine(board, lines[line], rules);
    win.line = line;
    // As the server reckons a line: in single precision, the fraction dropped (333 at 1.5 is 499). A figure that no
    // wallet holds pays nothing.
    const float coins = static_cast<float>(multipliers[k]) * static_cast<float>(betPerLine);
    // The upper limit lies just below the largest 64-bit integer, about 9.22e18, because
    // converting a float beyond that range is undefined. The win stays in the list even when its
    // coins come to 0.
    win.coins = std::isfinite(coins) && coins > 0 && coins < 9e18f ? static_cast<std::int64_t>(std::trunc(coins)) : 0;
    wins.push_back(std::move(win));
  }
  return wins;
}

}  // namespace ZUVI::SLOTS
