/*
 * Wins are summed by symbol, and board cells are joined into touching groups whose borders can
 * then be traced. A group from ConnectedGroups is a fitting input for Outlines, which treats any
 * cell not in its span as outside. Both searches scan plain vectors, so their cost grows quickly
 * with the number of cells.
 */
#include "games/slots/kit/rules/symbol_groups.h"

#include <algorithm>

namespace ZUVI::SLOTS {

std::vector<SymbolGroup> GroupBySymbol(std::span<const LineWin> wins) {
  std::vector<SymbolGroup> groups;
  for (const LineWin& win : wins) {
    auto group = std::ranges::find(groups, win.symbol, &SymbolGroup::symbol);
    // The insertion may move the vector's storage, so the iterator is taken anew from insert
    // before it is used.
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
      // Reels may differ in height, so Contains guards At. Collecting in reading order also puts
      // the groups in order of their first cell.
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
    // The group doubles as the queue of cells still to visit. It grows inside the loop, so it is
    // walked by index and the current cell is copied, since push_back could invalidate a
    // reference.
    for (std::size_t k = 0; k < group.size(); ++k) {
      const Cell at = group[k];
      for (const Cell next : {Cell{at.column - 1, at.row}, Cell{at.column + 1, at.row}, Cell{at.column, at.row - 1},
                              Cell{at.column, at.row + 1}}) {
        if (!board.Contains(next.column, next.row) || taken(next) || !member(board.At(next.column, next.row))) continue;
        // A cell is marked when it is queued, not when it is visited, so one reached from two
        // neighbours enters the group once.
        seen.push_back(next);
        group.push_back(next);
      }
    }
    std::ranges::sort(group, ReadingOrder);
    groups.push_back(std::move(group));
  }
  return groups;
}

namespace {

struct Edge {
  Corner from;
  Corner to;
  bool used = false;
};

/// Which way an edge runs: 0 right, 1 down, 2 left, 3 up.
int Heading(const Edge& edge) {
  if (edge.to.x > edge.from.x) return 0;
  if (edge.to.y > edge.from.y) return 1;
  if (edge.to.x < edge.from.x) return 2;
  return 3;
}

}  // namespace

std::vector<std::vector<Corner>> Outlines(std::span<const Cell> group) {
  const auto inside = [&](int column, int row) { return std::ranges::find(group, Cell{column, row}) != group.end(); };
  // Every side of a cell that no other cell of the group shares, going round the cell clockwise.
  std::vector<Edge> edges;
  for (const Cell& cell : group) {
    const int x = cell.column, y = cell.row;
    if (!inside(x, y - 1)) edges.push_back({{x, y}, {x + 1, y}});
    if (!inside(x + 1, y)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
    if (!inside(x, y + 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
    if (!inside(x - 1, y)) edges.push_back({{x, y + 1}, {x, y}});
  }
  // The first unused edge then starts at the topmost, leftmost corner left, which brings the outer
  // border out before the holes it encloses.
  std::ranges::sort(edges, [](const Edge& a, const Edge& b) {
    if (a.from.y != b.from.y) return a.from.y < b.from.y;
    if (a.from.x != b.from.x) return a.from.x < b.from.x;
    return Heading(a) < Heading(b);
  });
  std::vector<std::vector<Corner>> loops;
  for (Edge& first : edges) {
    if (first.used) continue;
    std::vector<Corner> loop;
    Edge* edge = &first;
    while (edge && !edge->used) {
      edge->used = true;
      const int heading = Heading(*edge);
      // Where two edges leave one corner, the one that turns towards the group's side keeps its border whole.
      Edge* next = nullptr;
      // The turns are tried as right, straight on, then left: an edge heading right (0) looks for
      // down (1), right (0) and up (3). Turning back (2) is not tried.
      for (const int turn : {1, 0, 3}) {
        for (Edge& candidate : edges) {
          if (!candidate.used && candidate.from == edge->to && Heading(candidate) == (heading + turn) % 4) {
            next = &candidate;
            break;
          }
        }
        if (next) break;
      }
      // Corners passed straight through are left out. When no unused edge follows, the loop has
      // closed and its starting corner is added last: a single cell at (0, 0) yields (1,0), (1,1),
      // (0,1), (0,0), which the rotation turns into (0,0), (1,0), (1,1), (0,1).
      if (!next || Heading(*next) != heading) loop.push_back(edge->to);
      edge = next;
    }
    // The loop's first corner is the one where its first edge begins, which is the last one it reached.
    if (!loop.empty()) std::rotate(loop.begin(), loop.end() - 1, loop.end());
    loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace ZUVI::SLOTS
