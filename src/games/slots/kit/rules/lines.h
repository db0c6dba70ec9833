// Pay lines and what they pay: a run of one symbol from the leftmost reel, wilds standing in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/symbols.h"

namespace ZUVI::SLOTS {

struct Cell {
  int column = 0;
  int row = 0;  ///< 0 is the top.
  bool operator==(const Cell&) const = default;
};

/// The row that the line crosses on each reel, left to right, 0 at the top.
struct PayLine {
  std::vector<int> rows;
};

/// What one count of a symbol pays, in bets per line.
struct Pay {
  int count = 0;
  int multiplier = 0;
};

/// The pays of each symbol. Symbols may share a list, which is why they name one.
struct PayTable {
  std::vector<std::vector<Pay>> items;
  std::vector<int> itemOfSymbol;  ///< A symbol past the end, or with an item past the end, pays nothing.

  /// The multiplier for `count` of `symbol`; 0 when the table has none.
  int PayOf(int symbol, int count) const;
};

struct LineRules {
  std::vector<SymbolKind> kinds;  ///< By symbol.
  int minimumRun = 3;
  std::vector<int> shortRunSymbols;  ///< These win from `shortRun` on.
  int shortRun = 2;

  SymbolKind KindOf(int symbol) const;
  int MinimumRunOf(int symbol) const;
};

struct LineWin {
  int line = 0;    ///< 0 for the first pay line.
  int symbol = 0;  ///< The run's symbol; a wild only when the run is all wilds.
  int count = 0;
  int multiplier = 0;  ///< From the pay table, in bets per line.
  std::vector<Cell> cells;
  std::int64_t coins = 0;  ///< What the server says the line paid, where it says so.
  bool operator==(const LineWin&) const = default;
};

/// The run of `line` from the leftmost reel: its symbol and cells, whether or not it wins. A wild stands in for any
/// symbol that pays on lines; a scatter, a bonus or a jackpot symbol ends the run.
LineWin TraceLine(const Board& board, const PayLine& line, const LineRules& rules);
bool Wins(const LineWin& run, const LineRules& rules);

/// The lines that win on `board`, in line order. Only `lines` are looked at: pass the selected ones.
std::vector<LineWin> EvaluateLines(const Board& board, std::span<const PayLine> lines, const LineRules& rules,
                                   const PayTable& table);

/// What a pay table's page prints beside a symbol: "5 - x500" a line, the longest run first, from `most` down to
/// `least`; empty for a symbol that pays nothing.
std::string PaysText(const PayTable& table, int symbol, int most, int least);

/// Pay lines as a configuration writes them, one row from 1 for each reel; nothing unless every line crosses every
/// reel within its rows.
std::optional<std::vector<PayLine>> PayLinesOf(std::span<const std::vector<int>> configured, int reels, int rows);

/// The sum of the wins' multipliers, times the bet per line.
std::int64_t LinePayout(std::span<const LineWin> wins, std::int64_t betPerLine);

}  // namespace ZUVI::SLOTS
