/*
 * Holds the machine's rules as functions without state of their own, apart from two tables built
 * on first use. ReadBoard turns a spin's reel strings into a board of symbol indexes, and
 * FiveBeasts, DragonRun and DragonStops read that board. The IsValid overloads bound the numbers
 * in the server's records before they are used.
 */
#include "games/slots/revirod/rules/revirod_rules.h"

#include <algorithm>

namespace ZUVI::XARN::REVIROD {

using SLOTS::SymbolKind;

namespace {

// What a server would never send and the screen could not show: the bounds at the door.
constexpr int kMostMultipliers = 12;
constexpr int kMostMultiplier = 1'000'000;
// Bounds both `fs` and `scl` of a spin result.
constexpr int kMostFreeSpins = 1'000;
constexpr int kMostPoints = 1'000'000;

}  // namespace

SymbolKind KindOf(int symbol) {
  if (symbol == kWild) return SymbolKind::Wild;
  if (symbol == kScatter) return SymbolKind::Scatter;
  if (symbol == kJackpot) return SymbolKind::Jackpot;
  return SymbolKind::Normal;
}

const SLOTS::LineRules& ReviRodLineRules() {
  // Built once, on the first call. `kinds` is indexed by symbol, so the loop must run in index
  // order and cover all of them.
  static const SLOTS::LineRules rules = [] {
    SLOTS::LineRules made{.minimumRun = 3, .shortRunSymbols = {kDragon}, .shortRun = 2};
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) made.kinds.push_back(KindOf(symbol));
    return made;
  }();
  return rules;
}

// Lists stand in symbol order and are found through `itemOfSymbol`. The pearl, index 12, is sent
// to item 1, the scatter's empty list, so it pays nothing by line. Only the dragon has an entry
// for two, which matches the short run in the line rules.
const SLOTS::PayTable& ReviRodPayTable() {
  // The wild's list also pays a line of wilds alone; the scatter pays in free spins and the pearl in jackpots.
  static const SLOTS::PayTable table{.items = {{{3, 100}, {4, 500}, {5, 2000}},         // wild
                                               {},                                      // scatter
                                               {{2, 5}, {3, 50}, {4, 250}, {5, 1000}},  // dragon
                                               {{3, 40}, {4, 150}, {5, 600}},           // phoenix
                                               {{3, 35}, {4, 120}, {5, 500}},           // tiger
                                               {{3, 30}, {4, 100}, {5, 400}},           // turtle
                                               {{3, 25}, {4, 80}, {5, 300}},            // carp
                                               {{3, 20}, {4, 60}, {5, 250}},            // toad
                                               {{3, 15}, {4, 40}, {5, 150}},            // A
                                               {{3, 12}, {4, 30}, {5, 120}},            // K
                                               {{3, 10}, {4, 25}, {5, 100}},            // Q
                                               {{3, 8}, {4, 20}, {5, 80}}},             // J
                                     .itemOfSymbol = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}};
  return table;
}

std::optional<std::vector<SLOTS::PayLine>> PayLinesOf(std::span<const std::vector<int>> configured) {
  return SLOTS::PayLinesOf(configured, kReels, kRows);
}

// Two steps: the strings become a grid of ids, then the ids become indexes, so id 3 turns into 2,
// the dragon, and 100 into 12. `random` serves the cells left to chance.
std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> reels, Random& random) {
  const std::optional<SLOTS::Board> ids = SLOTS::ParseReels(reels, kReels, kRows);
  if (!ids) return std::nullopt;
  return SLOTS::SymbolsOfIds(*ids, kSymbolIds, random);
}

// Looks for one beast at a time and gives up at the first one missing; repeats of a beast add
// nothing.
bool FiveBeasts(const SLOTS::Board& board) {
  for (int beast = kBeastFirst; beast <= kBeastLast; ++beast) {
    if (std::ranges::find(board.cells(), beast) == board.cells().end()) return false;
  }
  return true;
}

// The row does not matter, but a gap ends the run: dragons on reels 0, 1 and 3 give 2. A wild does
// not stand in for a dragon here.
int DragonRun(const SLOTS::Board& board) {
  int run = 0;
  while (run < board.columns() && std::ranges::find(board.Column(run), kDragon) != board.Column(run).end()) ++run;
  return run;
}

std::vector<double> DragonStops(const SLOTS::Board& board) {
  constexpr double kFirst = 2;
  constexpr double kStep = 0.25;
  constexpr double kDragonStep = 0.75;
  const int run = DragonRun(board);
  std::vector<double> stops;
  for (int reel = 0; reel < board.columns(); ++reel) {
    // With a run of 2 the stops are 2, 2.75, 4, 4.25 and 4.5; with none they are 2, 2.25, 2.5,
    // 2.75 and 3. Later reels carry the whole run's delay, so the stops keep rising from left to
    // right.
    stops.push_back(reel < run ? kFirst + kDragonStep * reel : kFirst + kStep * reel + kDragonStep * run);
  }
  return stops;
}

std::string LineGlyphs(int sbid, int count) {
  static constexpr std::string_view kGlyphs = "12345678AKQJ";
  // IsValid lets ids up to 255 through, so those past the twelve glyphs must be caught before the
  // lookup. Id 10 picks the K, and a count above five is cut to five.
  if (sbid < 1 || sbid > static_cast<int>(kGlyphs.size()) || count <= 0) return "";
  return std::string(std::min(count, kReels), kGlyphs[sbid - 1]);
}

int LinesInList(std::string_view list) {
  // Without this an empty list would count as one line, as the result is the commas plus one.
  if (list.empty()) return 0;
  return static_cast<int>(std::ranges::count(list, ',')) + 1;
}

bool IsValid(const ReviRodStartMiniGameResultContent& start) {
  return start.micoin >= 0 && !start.mirg.empty() && start.mirg.size() <= kMostMultipliers &&
         std::ranges::all_of(start.mirg, [](int times) { return times >= 0 && times <= kMostMultiplier; });
}

// `iid` is not checked here; whoever uses the kind must bound it.
bool IsValid(const ReviRodChooseItemMiniGameResultContent& pick, int coins) {
  return pick.itx >= 0 && pick.itx < coins && pick.wcoin >= 0;
}

// `lines` is the highest line id a win may name, counted from 1. A result without wins passes, and
// so does a meter whose `migpmx` is 0.
bool IsValid(const ReviRodSpinSlotResultContent& result, int lines) {
  if (result.c < 0 || result.fs < 0 || result.fs > kMostFreeSpins || result.scl < 0 || result.scl > kMostFreeSpins) {
    return false;
  }
  if (result.migp < 0 || result.migpmx < 0 || result.migp > kMostPoints || result.migpmx > kMostPoints ||
      result.micoin < 0) {
    return false;
  }
  return std::ranges::all_of(result.rd, [lines](const SLOTS::ResultWin& win) {
    return win.id >= 1 && win.id <= lines && win.sbid >= 1 && win.sbid <= 255 && win.wcoin >= 0;
  });
}

}  // namespace ZUVI::XARN::REVIROD
