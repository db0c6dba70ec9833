/*
 * Turns the server's reel texts and win lists into boards, pay rules and display values for a
 * machine of five reels and three rows. IsSymbol is the gate that KindOf, ReadBoard and LandBoard
 * share, and KindOf fills the line rules. LandBoard draws from the list that SpinningSymbols
 * picks, WinsShownAt takes its period from CountItemWin, and Schedule finds its slow reels through
 * BlessingColumn. Chance comes from the caller's Random.
 */
#include "games/slots/rongvang/rules/rongvang_rules.h"

#include <algorithm>

#include "base/text.h"
#include "games/slots/kit/rules/ways.h"

namespace ZUVI::XARN::RONGVANG {

using SLOTS::SymbolKind;

// The range test comes first because it guards the array access.
bool IsSymbol(int symbol) { return symbol >= 0 && symbol < kSymbolCount && !kSymbolStates[symbol].empty(); }

// The three specials are tested before IsSymbol, which accepts them too and would make them
// Normal. An index that names nothing becomes Bonus.
SymbolKind KindOf(int symbol) {
  if (symbol == kWild) return SymbolKind::Wild;
  if (symbol == kScatter) return SymbolKind::Scatter;
  if (symbol == kBowl) return SymbolKind::Jackpot;
  return IsSymbol(symbol) ? SymbolKind::Normal : SymbolKind::Bonus;
}

const SLOTS::LineRules& RongVangLineRules() {
  static const SLOTS::LineRules rules = [] {
    SLOTS::LineRules made{.minimumRun = 3};
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) made.kinds.push_back(KindOf(symbol));
    return made;
  }();
  return rules;
}

// itemOfSymbol is read by symbol index and gives a row of items: symbol 16 has item 12, whose
// three-reel way pays 198. A new symbol needs an entry at its own index.
const SLOTS::PayTable& RongVangPayTable() {
  // Item 0 pays nothing: the dragon, the blessing, the unused ids and the bowl. Items 1 to 6 are A to 9, 7 to 11 the
  // plain animals, 12 to 16 the golden ones.
  static const SLOTS::PayTable table{
      .items = {{},
                {{3, 66}, {4, 165}, {5, 528}},  // A
                {{3, 53}, {4, 132}, {5, 462}},  // K
                {{3, 40}, {4, 99}, {5, 396}},   // Q
                {{3, 33}, {4, 79}, {5, 330}},   // J
                {{3, 26}, {4, 66}, {5, 264}},   // 10
                {{3, 20}, {4, 53}, {5, 198}},   // 9
                {{3, 132}, {4, 396}, {5, 1320}},
                {{3, 99}, {4, 297}, {5, 990}},
                {{3, 79}, {4, 231}, {5, 792}},
                {{3, 79}, {4, 198}, {5, 660}},
                {{3, 66}, {4, 165}, {5, 594}},  // phoenix, monkey, fish, goat, tiger
                {{3, 198}, {4, 594}, {5, 1980}},
                {{3, 165}, {4, 462}, {5, 1650}},
                {{3, 132}, {4, 396}, {5, 1320}},
                {{3, 119}, {4, 330}, {5, 1188}},
                {{3, 99}, {4, 297}, {5, 1056}}},  // the golden ones
      .itemOfSymbol = {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}};
  return table;
}

std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> tr) {
  return SLOTS::ReadWaysBoard(tr, kReels, kRows, kSymbolIds, IsSymbol);
}

std::optional<SLOTS::Board> LandBoard(std::span<const std::string> tr, const SLOTS::Board& standing, int creditIndex,
                                      Random& random) {
  if (standing.columns() != kReels || standing.rows() != kRows) return std::nullopt;
  const std::span<const int> drawn = SpinningSymbols(creditIndex);
  SLOTS::Board board = standing;
  for (int column = 0; column < std::min<int>(static_cast<int>(tr.size()), kReels); ++column) {
    const std::vector<std::string> ids = Split(tr[column], ',');
    for (int row = 0; row < kRows; ++row) {
      // A row past the end of the text counts as -1, while text that is no number refuses the
      // whole board.
      std::optional<int> id = row < static_cast<int>(ids.size()) ? ParseNumber<int>(Trim(ids[row])) : -1;
      if (!id) return std::nullopt;
      if (*id == kSymbolIds.chanceId) {
        board.Set(column, row, drawn[random.Index(drawn.size())]);
        continue;
      }
      const std::optional<int> symbol = SLOTS::SymbolOfId(kSymbolIds, *id);
      // The id must come back unchanged from its symbol: index 21 gives 100, so no other number
      // can stand for the bowl.
      if (!symbol || !IsSymbol(*symbol) || SLOTS::IdOfSymbol(kSymbolIds, *symbol) != *id) return std::nullopt;
      board.Set(column, row, *symbol);
    }
  }
  return board;
}

std::span<const int> SpinningSymbols(int creditIndex) {
  // A to 9, then the fish, goat and tiger: plain at the first level, golden at the others.
  static constexpr std::array<int, 9> kPlain{5, 6, 7, 8, 9, 10, 13, 14, 15};
  static constexpr std::array<int, 9> kGolden{5, 6, 7, 8, 9, 10, 18, 19, 20};
  return creditIndex <= 0 ? std::span<const int>(kPlain) : std::span<const int>(kGolden);
}

int CountItemWin(std::span<const RongVangResultWin> rd) {
  std::vector<int> seen;
  for (const RongVangResultWin& win : rd) {
    if (win.sbid == kScatterId || win.sbid == kBowlId || std::ranges::find(seen, win.sbid) != seen.end()) continue;
    seen.push_back(win.sbid);
  }
  return static_cast<int>(seen.size());
}

// The bowl takes a place but does not lengthen the period. With sbids 6, 100, 9 the period is 2
// and the places are 0, 1, 2: step 0 shows 6, step 1 the bowl, step 2 both 6 and 9.
std::vector<RongVangResultWin> WinsShownAt(std::span<const RongVangResultWin> rd, int step) {
  const int period = CountItemWin(rd);
  std::vector<RongVangResultWin> shown;
  // A period of 0 would divide by zero below.
  if (period == 0 || step < 0) return shown;
  std::vector<int> seen;
  for (const RongVangResultWin& win : rd) {
    if (win.sbid == kScatterId || std::ranges::find(seen, win.sbid) != seen.end()) continue;
    const int first = static_cast<int>(seen.size());
    seen.push_back(win.sbid);
    // Without the first test, place 2 with period 2 would already show at step 0, since -2 % 2 is
    // 0.
    if (step >= first && (step - first) % period == 0) shown.push_back(win);
  }
  return shown;
}

int BlessingColumn(const SLOTS::Board& board) {
  int reels = 0;
  for (int column = 0; column < board.columns(); ++column) {
    // The count rises once a reel, however many blessings it holds: blessings on reels 0 and 3
    // give 3.
    if (std::ranges::find(board.Column(column), kScatter) != board.Column(column).end() && ++reels == 2) return column;
  }
  return -1;
}

SLOTS::ReelSchedule Schedule(const SLOTS::Board& board, bool dragonRound) {
  const int blessing = BlessingColumn(board);
  SLOTS::ReelSchedule schedule;
  double at = dragonRound ? 2.0 : 1.2;
  for (int column = 0; column < kReels; ++column) {
    // The stop is stored before the gap grows, so the blessing reel itself is not delayed. With
    // blessing 1 in a plain round the stops are 1.2, 1.4, 2.6, 3.8 and 5.0.
    schedule.stops.push_back(at);
    at += 0.2 + (blessing >= 0 && column >= blessing ? 1.0 : 0.0);
  }
  return schedule;
}

int WinSound(std::int64_t win, std::int64_t totalBet) {
  if (win <= 0) return 0;
  // Each bound belongs to the louder side: at a total bet of 100, 999 gives 1, 1000 gives 2 and
  // 1500 gives 3.
  if (win >= 15 * totalBet) return 3;
  return win < 10 * totalBet ? 1 : 2;
}

std::vector<SLOTS::Cell> DragonCells(std::span<const std::vector<int>> drp) {
  std::vector<SLOTS::Cell> cells;
  for (const std::vector<int>& pair : drp) {
    const SLOTS::Cell cell = pair.size() == 2 ? SLOTS::Cell{pair[0], pair[1]} : SLOTS::Cell{};
    if (cell.column < 0 || cell.column >= kReels || cell.row < 0 || cell.row >= kRows) continue;
    if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
  }
  return cells;
}

int FirstUserCount(const UserBand& band, Random& random) {
  return band.maximum > band.minimum ? random.Int(band.minimum, band.maximum) : band.minimum;
}

int NextUserCount(int count, const UserBand& band, Random& random) {
  const auto around = [&](int middle) { return random.Int(middle - band.delta, middle + band.delta + 1); };
  const int step = around(count);
  // A step that reaches the lower edge is drawn again from the edge inwards: minimum 100 and delta
  // 5 give 100 to 105.
  if (step <= band.minimum) return random.Int(band.minimum, band.minimum + band.delta + 1);
  if (step >= band.maximum) return random.Int(band.maximum - band.delta, band.maximum + 1);
  return around(step);
}

}  // namespace ZUVI::XARN::RONGVANG
