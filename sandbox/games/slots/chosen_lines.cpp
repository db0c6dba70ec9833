/*
 * Turns a request's total bet and line list into a checked stake per line, and a spin's wins back
 * into one multiplier per chosen line. Both work on lines counted from 0, in the order they were
 * parsed.
 */
#include "sandbox/games/slots/chosen_lines.h"

#include "base/text.h"
#include "games/slots/kit/rules/line_choice.h"

namespace ZUVI::sandbox {

ChosenLineStake ReadChosenLineStake(std::int64_t bm, std::string_view ddc, int lines, std::int64_t least,
                                    std::int64_t most) {
  const std::optional<std::vector<int>> chosen = SLOTS::ParseLineList(ddc, lines);
  if (!chosen || chosen->empty()) return {.refused = "Choose at least one line."};
  const std::int64_t count = static_cast<std::int64_t>(chosen->size());
  // The total must split evenly: 300 over 3 lines is 100 each, while 100 over 3 is refused. The
  // empty list was refused above, so the count is never 0 here.
  if (bm <= 0 || bm % count != 0) return {.refused = "That bet is not one of this machine's."};
  const std::int64_t bet = bm / count;
  if (bet < least || bet > most) return {.refused = "That bet is not one of this machine's."};
  return {.lines = *chosen, .betPerLine = bet};
}

ChosenLineWins MultipliersOf(const std::vector<SLOTS::LineWin>& wins, const std::vector<int>& chosen,
                             std::int64_t betPerLine) {
  std::vector<std::string> rd;
  std::int64_t won = 0;
  for (const int line : chosen) {
    int multiplier = 0;
    for (const SLOTS::LineWin& win : wins) {
      // Should a line occur twice among the wins, the later one counts.
      if (win.line == line) multiplier = win.multiplier;
    }
    rd.push_back(std::to_string(multiplier));
    // Multiplied in 64 bits, as `betPerLine` is.
    won += multiplier * betPerLine;
  }
  return {.rd = Join(rd, ","), .won = won};
}

SLOTS::Board AsIds(const SLOTS::Board& board) {
  SLOTS::Board ids(board.heights());
  for (int column = 0; column < board.columns(); ++column) {
    for (int row = 0; row < board.Height(column); ++row) ids.Set(column, row, board.At(column, row) + 1);
  }
  return ids;
}

}  // namespace ZUVI::sandbox
