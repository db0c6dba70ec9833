// Wins that the server counted itself, laid on the board so that the machine can light them: its list of line wins
// (`rd`: a line number from 1, the symbol's id, the coins), or its text of one multiplier a selected line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/records.h"
#include "games/slots/kit/rules/symbols.h"

namespace ZUVI::SLOTS {

/// The cells of `symbol`'s run on `line` from the leftmost reel, wilds standing in.
std::vector<Cell> RunOf(const Board& board, const PayLine& line, int symbol, const LineRules& rules);

/// Each entry of the server's list as a line win with its cells and coins, in the server's order. An entry whose line
/// or symbol the machine does not have is dropped, not guessed at.
std::vector<LineWin> ServerLineWins(std::span<const ResultWin> rd, const Board& board, std::span<const PayLine> lines,
                                    const LineRules& rules, const SymbolIds& ids);

/// The server's multipliers of the selected lines ("0,2.5,0"), one per line in the order the request named them, always
/// `lines` of them: entries past the lines played are left out, and an entry that is missing, not a number or below 0
/// pays nothing, so that an odd list never costs the player a result that the server has paid.
std::vector<double> ParseLineMultipliers(std::string_view text, std::size_t lines);

/// The lines whose multiplier is above 0: `selected[i]` is the line (from 0) of entry i, its run traced on the board,
/// and its coins the multiplier times the bet per line in single precision, the fraction dropped.
std::vector<LineWin> MultiplierLineWins(std::span<const double> multipliers, std::span<const int> selected,
                                        const Board& board, std::span<const PayLine> lines, const LineRules& rules,
                                        std::int64_t betPerLine);

}  // namespace ZUVI::SLOTS
