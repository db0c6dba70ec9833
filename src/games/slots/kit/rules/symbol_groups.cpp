#include "games/slots/kit/rules/symbol_groups.h"

#include <algorithm>

namespace ZUVI::SLOTS {

std::vector<SymbolGroup> GroupBySymbol(std::span<const LineWin> wins) {
  std::vector<SymbolGroup> groups;
  for (const LineWin& win : wins) {
    auto group = std::ranges::find(groups, win.symbol, &SymbolGroup::symbol);
    if (group == groups.end()) group = groups.insert(groups.end(), {.symbol = win.symbol});
    ++group->lines;
    group->coins += win.coins;
  }
  return groups;
}

namespace {
bool ReadingOrder(const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; }
}  // namespace

std::vector<std::vector<Cell>> ConnectedGroups(const Board& board, const std::function<bool(int symbol)>& member) {
  std::vector<Cell> order;
  for (int row = 0; row < board.rows(); ++row) {
    for (int column = 0; column < board.columns(); ++column) {
      if (board.Contains(column, row) && member(board.At(column, row))) order.push_back({column, row});
    }
  }
  std::vector<std::vector<Cell>> groups;
  std::vector<Cell> seen;
  const auto taken = [&](const Cell& cell) { return std::ranges::find(seen, cell) != seen.end(); };
  for (const Cell& start : order) {
    if (taken(start)) continue;
    std::vector<Cell> group{start};
    seen.push_back(start);
    for (std::size_t k = 0; k < group.size(); ++k) {
      const Cell at = group[k];
      for (const Cell next : {Cell{at.column - 1, at.row}, Cell{at.column + 1, at.row}, Cell{at.column, at.row - 1},
                              Cell{at.column, at.row + 1}}) {
        if (!board.Contains(next.column, next.row) || taken(next) || !member(board.At(next.column, next.row))) continue;
        seen.push_back(next);
        group.push_back(next);
      }
    }
    std::ranges::sort(group, ReadingOrder);
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace ZUVI::SLOTS
