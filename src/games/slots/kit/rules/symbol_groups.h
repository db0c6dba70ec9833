// Symbols taken together: the wins of a spin gathered by their symbol, and the cells of a kind that touch one
// another, as machines that lock or frame a group of symbols draw them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"

namespace ZUVI::SLOTS {

struct SymbolGroup {
  int symbol = 0;
  int lines = 0;  ///< How many wins it had.
  std::int64_t coins = 0;
  bool operator==(const SymbolGroup&) const = default;
};

/// The wins summed by symbol, in the order in which each symbol first won.
std::vector<SymbolGroup> GroupBySymbol(std::span<const LineWin> wins);

/// The cells whose symbol `member` takes, joined into groups of cells that touch side by side (not corner to corner).
/// The groups come in reading order of their first cell, row by row and left to right, and so do the cells of each.
std::vector<std::vector<Cell>> ConnectedGroups(const Board& board, const std::function<bool(int symbol)>& member);

}  // namespace ZUVI::SLOTS
