/*
 * Turns the server's reel and board texts into checked symbols and cells, and works out from them
 * what wins, what lights up and what the win display shows. Server ids become symbol indices once,
 * on reading, and later steps work on indices, while the win records still carry ids. The rule for
 * which cells count at a column level sits under both the lighting of a win and its pay, so the
 * two agree. Nothing is kept between calls; the sole outside state is the random source handed in
 * for reading reels.
 */
#include "games/slots/thodan/rules/thodan_rules.h"

#include <algorithm>

#include "base/text.h"
#include "games/slots/kit/rules/ways.h"

namespace ZUVI::XARN::THODAN {

bool IsWild(int symbol) { return symbol >= kWildFirst && symbol <= kWildLast; }
bool IsStar(int symbol) { return symbol >= kStarFirst && symbol <= kStarLast; }
bool IsScatter(int symbol) { return symbol == kScatter; }
bool IsBowl(int symbol) { return symbol == kBowl; }

// At level 1 the first two columns count in full and the other three by their middle row, so a
// symbol has at most 3*3*1*1*1 = 9 ways; at level 4 it has 243.
bool Counts(int column, int row, int columnLevel) { return column <= columnLevel || row == kMiddleRow; }

std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> tr, Random& random) {
  const std::optional<SLOTS::Board> ids = SLOTS::ParseReels(tr, kReels, kRows);
  if (!ids) return std::nullopt;
  for (const int id : ids->cells()) {
    // The bowl is named by its own id only: 15, the id after the last symbol, names nothing.
    const std::optional<int> symbol = SLOTS::SymbolOfId(kSymbolIds, id);
    if (id != kSymbolIds.chanceId && (!symbol || SLOTS::IdOfSymbol(kSymbolIds, *symbol) != id)) return std::nullopt;
  }
  // The random source is first used here, after every cell has passed, so a rejected board draws
  // nothing from it.
  return SLOTS::SymbolsOfIds(*ids, kSymbolIds, random);
}

std::vector<std::string> ReelTexts(const SLOTS::Board& board) {
  std::vector<std::string> texts;
  for (int column = 0; column < board.columns(); ++column) {
    std::string text;
    for (int row = 0; row < board.rows(); ++row) {
      if (row > 0) text += ',';
      // Mapping back through the id table writes the bowl as 100, not as its index plus one.
      text += std::to_string(SLOTS::IdOfSymbol(kSymbolIds, board.At(column, row)));
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

LitWin LightWin(const SLOTS::Board& board, int symbol, int columnLevel) {
  // Ways start at 1 because they are a product: reels matching 2, 1 and 3 cells, then none, give 3
  // columns and 6 ways.
  LitWin lit{.ways = 1};
  for (int column = 0; column < board.columns(); ++column) {
    int matched = 0;
    for (int row = 0; row < board.rows(); ++row) {
      const int at = board.At(column, row);
      if ((at == symbol || IsWild(at)) && Counts(column, row, columnLevel)) {
        lit.cells.push_back({column, row});
        ++matched;
      }
    }
    if (matched == 0) break;
    ++lit.columns;
    lit.ways *= matched;
  }
  // With no match on the first reel the product is still its starting 1, which would read as one
  // way.
  if (lit.columns == 0) lit.ways = 0;
  return lit;
}

int PaysPerWay(int symbol, int columns) {
  // The stars' symbols pay most, then the plain ones; four and five reels pay more than three.
  static constexpr std::array<std::array<int, 3>, kSymbolCount> kPays{{{0, 0, 0},
                                                                       {0, 0, 0},
                                                                       {0, 0, 0},
                                                                       {0, 0, 0},
                                                                       {60, 150, 500},
                                                                       {50, 120, 400},
                                                                       {40, 100, 300},
                                                                       {30, 80, 250},
                                                                       {20, 50, 150},
                                                                       {20, 50, 150},
                                                                       {15, 40, 120},
                                                                       {15, 40, 120},
                                                                       {10, 30, 100},
                                                                       {10, 30, 100},
                                                                       {0, 0, 0}}};
  // Fewer than three reels must leave here, since the column index below is the reel count minus
  // 3.
  if (symbol < 0 || symbol >= kSymbolCount || columns < 3) return 0;
  return kPays[symbol][std::min(columns, kReels) - 3];
}

std::vector<WaysPay> EvaluateWays(const SLOTS::Board& board, int columnLevel) {
  std::vector<WaysPay> pays;
  for (int symbol = kStarFirst; symbol <= kPlainLast; ++symbol) {
    LitWin win = LightWin(board, symbol, columnLevel);
    // A run of wilds alone is no win of this symbol.
    const bool holds = std::ranges::any_of(
        win.cells, [&](const SLOTS::Cell& cell) { return board.At(cell.column, cell.row) == symbol; });
    const int per = PaysPerWay(symbol, win.columns);
    if (!holds || per == 0) continue;
    // For example, symbol 4 on three reels with 2 ways gives 2 * 60 = 120 hundredths, 1.2 times
    // the total bet. The cast is harmless: 243 ways at 500 come to 121500.
    pays.push_back({.symbol = symbol, .win = win, .hundredths = static_cast<int>(win.ways) * per});
  }
  return pays;
}

// Cells come out column by column, top row first, so the first entry is the leftmost; the machine
// starts its star flights from it.
std::vector<SLOTS::Cell> CellsOf(const SLOTS::Board& board, bool (*kind)(int), int columnLevel, bool anyRow) {
  std::vector<SLOTS::Cell> cells;
  for (int column = 0; column < board.columns(); ++column) {
    for (int row = 0; row < board.rows(); ++row) {
      if (kind(board.At(column, row)) && (anyRow || Counts(column, row, columnLevel))) cells.push_back({column, row});
    }
  }
  return cells;
}

int CountItemWin(std::span<const ThoDanResultWin> rd) {
  return static_cast<int>(std::ranges::count_if(
      rd, [](const ThoDanResultWin& win) { return win.sbid != kScatterId && win.sbid != kBowlId; }));
}

std::vector<ThoDanResultWin> WinsShownAt(std::span<const ThoDanResultWin> rd, int step) {
  const int period = CountItemWin(rd);
  std::vector<ThoDanResultWin> shown;
  // A zero period would divide by zero below, so a result holding just the bowl or scatters shows
  // nothing.
  if (period == 0 || step < 0) return shown;
  int place = 0;
  for (const ThoDanResultWin& win : rd) {
    if (win.sbid == kScatterId) continue;
    // The bowl takes a place but does not lengthen the period. With wins A, bowl, B the period is
    // 2: step 0 shows A, step 1 the bowl, step 2 both A and B.
    if (step >= place && (step - place) % period == 0) shown.push_back(win);
    ++place;
  }
  return shown;
}

// Without the maximum test, a meter still at 0 of 0 would count as full.
bool MeterFull(int points, int maximum) { return maximum > 0 && points >= maximum; }

std::optional<int> ColumnOfText(std::string_view ddc) {
  const std::optional<int> level = ParseNumber<int>(Trim(ddc));
  if (!level || *level < 1 || *level > kColumnLevels) return std::nullopt;
  // The text counts from 1 and the bet lists from 0, so "3" gives 2.
  return *level - 1;
}

Step StepOf(int face) {
  switch (face) {
    case 1: return Step::Left;
    case 3: return Step::Up;
    case 4: return Step::Down;
    default: return Step::Right;
  }
}

// No bounds apply here: a step left from column 0 gives -1.
BoardCell Move(BoardCell at, Step step) {
  switch (step) {
    case Step::Left: --at.column; break;
    case Step::Right: ++at.column; break;
    case Step::Up: --at.row; break;
    case Step::Down: ++at.row; break;
  }
  return at;
}

std::optional<std::vector<std::vector<int>>> ReadStatueBoard(std::span<const std::string> rd) {
  std::vector<std::vector<int>> board;
  for (const std::string& column : rd.first(std::min<std::size_t>(rd.size(), kBoardColumns))) {
    std::vector<int> rows;
    for (const std::string_view word : Split(column, ',')) {
      // Words past the last row are dropped unread, so a bad one there does not reject the board.
      // A short column stays short, so its length must be checked before indexing.
      if (rows.size() == kBoardRows) break;
      const std::optional<int> code = ParseNumber<int>(Trim(word));
      if (!code) return std::nullopt;
      rows.push_back(*code >= 0 && *code <= kItemKinds ? *code : 0);
    }
    board.push_back(std::move(rows));
  }
  return board;
}

bool FitsBoard(const ThoDanChooseItemMiniGameResultContent& pick) {
  return pick.rd.size() == kButtons && pick.wcoin >= 0 && pick.fs >= 0 && pick.fs <= 1000;
}

}  // namespace ZUVI::XARN::THODAN
