/*
 * Server ids and symbol indexes are converted both ways, with one special pair outside the
 * plus-one rule, and a whole board is converted cell by cell.
 */
#include "games/slots/kit/rules/symbols.h"

namespace ZUVI::SLOTS {

std::optional<int> SymbolOfId(const SymbolIds& ids, int id) {
  // The special id is tested first, so it wins even if it lies between 1 and count.
  if (id == ids.specialId) return ids.specialIndex;
  if (id >= 1 && id <= ids.count) return id - 1;
  return std::nullopt;
}

int IdOfSymbol(const SymbolIds& ids, int symbol) { return symbol == ids.specialIndex ? ids.specialId : symbol + 1; }

std::optional<Board> SymbolsOfIds(const Board& ids, const SymbolIds& table, Random& random) {
  Board symbols(ids.heights());
  for (int column = 0; column < ids.columns(); ++column) {
    for (int row = 0; row < ids.Height(column); ++row) {
      int id = ids.At(column, row);
      if (id == table.chanceId) id = random.Int(table.fillerFirst, table.fillerLast + 1);
      const std::optional<int> symbol = SymbolOfId(table, id);
      // A drawn filler id passes the same check, so a filler range beyond the known ids can also
      // discard the whole board.
      if (!symbol) return std::nullopt;
      symbols.Set(column, row, *symbol);
    }
  }
  return symbols;
}

}  // namespace ZUVI::SLOTS
