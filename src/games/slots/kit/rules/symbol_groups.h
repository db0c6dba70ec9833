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

/// A corner of the grid between cells: (0, 0) is the top left of the board's top left cell, y runs down.
struct Corner {
  int x = 0;
  int y = 0;
  bool operator==(const Corner&) const = default;
};

/// The border of a group of cells that touch side by side, as closed loops of the corners where it turns, each ending
/// at the corner before its first. The outer border comes first, clockwise as the screen shows it from the top left
/// corner of the group's first cell in reading order; then the border of each hole inside, the other way round, in
/// reading order of its first corner. Cells that touch only corner to corner keep their borders apart.
std::vector<std::vector<Corner>> Outlines(std::span<const Cell> group);

/// The cells whose symbol `member` takes, joined into groups of cells that touch side by side (not corner to corner).
/// The groups come in reading order of their first cell, row by row and left to right, and so do the cells of each.
std::vector<std::vector<Cell>> ConnectedGroups(const Board& board, const std::function<bool(int symbol)>& member);

}  // namespace ZUVI::SLOTS
