// What a symbol is to the rules, and how a machine's server ids become its symbols.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"

namespace ZUVI::SLOTS {

enum class SymbolKind { Wild, Scatter, Normal, Bonus, Hero, Jackpot };

/// A server id is the symbol plus one, except `specialId`, which is `specialIndex`.
struct SymbolIds {
  int count = 0;         ///< Symbols 0 to count - 1.
  int specialId = 100;   ///< The jackpot symbol's id.
  int specialIndex = 0;  ///< What it stands for.
  int chanceId = -1;     ///< A cell that the server left to chance.
  int fillerFirst = 1;   ///< The ids drawn for such a cell, inclusive.
  int fillerLast = 10;
};

/// The symbol of `id`, or nothing for an id that names none.
std::optional<int> SymbolOfId(const SymbolIds& ids, int id);
int IdOfSymbol(const SymbolIds& ids, int symbol);

/// A board of ids made a board of symbols. A cell left to chance is drawn once, here, so that every later reading of
/// it agrees. Nothing when any id names no symbol.
std::optional<Board> SymbolsOfIds(const Board& ids, const SymbolIds& table, Random& random);

}  // namespace ZUVI::SLOTS
