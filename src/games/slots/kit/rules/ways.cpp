/*
 * Ways wins are found by taking candidate symbols from the leftmost reel and letting WaysOf follow
 * each one to the right until a reel lacks it. EvaluateWays then adds the multiplier, which
 * AsShown and WaysPayout need to reach a coin amount. ReadWaysBoard supplies such a board from the
 * server's ids.
 */
#include "games/slots/kit/rules/ways.h"

#include <algorithm>

namespace ZUVI::SLOTS {

std::vector<WaysWin> EvaluateWays(const Board& board, const LineRules& rules, const PayTable& table) {
  std::vector<WaysWin> wins;
  if (board.columns() == 0) return wins;
  std::vector<int> candidates;
  for (const int symbol : board.Column(0)) {
    const SymbolKind kind = rules.KindOf(symbol);
    // Wilds and the other kinds start no win of their own, and a symbol stacked on the first reel
    // is taken once, since WaysOf already counts all its cells.
    if ((kind == SymbolKind::Normal || kind == SymbolKind::Hero) &&
        std::ranges::find(candidates, symbol) == candidates.end())
      candidates.push_back(symbol);
  }
  for (const int symbol : candidates) {
    WaysWin win = WaysOf(board, symbol, rules);
    if (win.columns < rules.MinimumRunOf(symbol)) continue;
    win.multiplier = table.PayOf(symbol, win.columns);
    wins.push_back(std::move(win));
  }
  return wins;
}

std::optional<Board> ReadWaysBoard(std::span<const std::string> tr, int columns, int rows, const SymbolIds& ids,
                                   const std::function<bool(int symbol)>& known) {
  const std::optional<Board> read = ParseReels(tr, columns, rows);
  if (!read) return std::nullopt;
  Board board(columns, rows);
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const int id = read->At(column, row);
      const std::optional<int> symbol = SymbolOfId(ids, id);
      // Converting back catches an ordinary id that lands on the special symbol: with specialIndex
      // 0 and specialId 100, id 1 gives symbol 0, whose id is 100, so the board is refused.
      if (!symbol || !known(*symbol) || IdOfSymbol(ids, *symbol) != id) return std::nullopt;
      board.Set(column, row, *symbol);
    }
  }
  return board;
}

WaysWin WaysOf(const Board& board, int symbol, const LineRules& rules) {
  // ways starts at 1 because it is a product. Matches of 2, 1 and 3 followed by a reel with none
  // give 3 columns and 6 ways.
  WaysWin win{.symbol = symbol, .ways = 1};
  for (int column = 0; column < board.columns(); ++column) {
    int matches = 0;
    for (int row = 0; row < board.Height(column); ++row) {
      const int cell = board.At(column, row);
      if (cell != symbol && rules.KindOf(cell) != SymbolKind::Wild) continue;
      ++matches;
      win.cells.push_back({column, row});
    }
    if (matches == 0) break;
    ++win.columns;
    win.ways *= matches;
  }
  // Without a match on the first reel, the starting 1 would otherwise read as one way.
  if (win.columns == 0) win.ways = 0;
  return win;
}

LineWin AsShown(const WaysWin& win, std::int64_t betPerWay) {
  return {.line = -1,
          .symbol = win.symbol,
          .count = win.columns,
          .multiplier = win.multiplier,
          .cells = win.cells,
          .coins = win.ways * win.multiplier * betPerWay};
}

std::int64_t WaysPayout(const std::vector<WaysWin>& wins, std::int64_t betPerWay) {
  std::int64_t total = 0;
  // This is the same product that AsShown puts in coins, so the shown wins add up to the payout;
  // change both together. ways is 64 bits wide and comes first, which keeps the whole product in
  // 64 bits.
  for (const WaysWin& win : wins) total += win.ways * win.multiplier * betPerWay;
  return total;
}

}  // namespace ZUVI::SLOTS
