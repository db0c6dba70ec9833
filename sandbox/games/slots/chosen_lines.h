// The machines whose players choose their lines one by one: the stake of such a spin as the request writes it, and the
// multipliers of the chosen lines that its answer gives, in the order of the request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"

namespace ZUVI::sandbox {

struct ChosenLineStake {
  std::vector<int> lines;  ///< From 0, ascending.
  std::int64_t betPerLine = 0;
  std::string refused;  ///< The player's text when the stake is none of the machine's.
};

/// The lines of `ddc` ("1,3,5") and the bet per line of a total `bm` over them, which must lie in [least, most].
ChosenLineStake ReadChosenLineStake(std::int64_t bm, std::string_view ddc, int lines, std::int64_t least,
                                    std::int64_t most);

struct ChosenLineWins {
  std::string rd;  ///< One multiplier a chosen line, "0" for one that does not win.
  std::int64_t won = 0;
};
ChosenLineWins MultipliersOf(const std::vector<SLOTS::LineWin>& wins, const std::vector<int>& chosen,
                             std::int64_t betPerLine);

/// The board as the server writes it: each symbol's id is the symbol plus one.
SLOTS::Board AsIds(const SLOTS::Board& board);

}  // namespace ZUVI::sandbox
