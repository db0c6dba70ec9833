// Wins by ways: a symbol pays for every path through the reels from the leftmost one, one matching cell a reel, so
// two matches on a reel double the ways. Wilds stand in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/symbols.h"

namespace ZUVI::SLOTS {

struct WaysWin {
  int symbol = 0;
  int columns = 0;        ///< Reels matched from the left.
  std::int64_t ways = 0;  ///< The product of the matches on each of them.
  int multiplier = 0;     ///< From the pay table for `columns`, for one way.
  std::vector<Cell> cells;
  bool operator==(const WaysWin&) const = default;
};

/// One win for each paying symbol of the leftmost reel, in the order in which they first show there, top first. A
/// symbol needs its run (`LineRules::MinimumRunOf`) of reels in a row. A leftmost reel of wilds alone pays nothing.
std::vector<WaysWin> EvaluateWays(const Board& board, const LineRules& rules, const PayTable& table);

/// A ways machine's board from the server's reels, as symbols: `columns` reels of `rows` ids, each the id of a symbol
/// that `known` takes (the special id alone names the special symbol). Nothing otherwise.
std::optional<Board> ReadWaysBoard(std::span<const std::string> tr, int columns, int rows, const SymbolIds& ids,
                                   const std::function<bool(int symbol)>& known);

/// The ways of one symbol that the server named as a winner, from the leftmost reel until a reel without it: its
/// cells, the reels matched and the product of their matches. Wilds stand in; `multiplier` is left at 0.
WaysWin WaysOf(const Board& board, int symbol, const LineRules& rules);

/// A ways win as the win display shows a line: its symbol, its cells and the reels it matched; `line` is -1.
LineWin AsShown(const WaysWin& win, std::int64_t betPerWay);

/// The sum of the ways times their multipliers, times the bet of one way.
std::int64_t WaysPayout(const std::vector<WaysWin>& wins, std::int64_t betPerWay);

}  // namespace ZUVI::SLOTS
