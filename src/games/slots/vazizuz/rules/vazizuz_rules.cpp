/*
 * Turns the server's texts and the configured lines into checked boards, cells and pay lines, and
 * works out from them what the machine shows. Input that does not fit the reels gives nothing at
 * all, never a partial result. Boards and stop times keep the data's reel order, and only
 * `Heights`, `Mirrored` and `ReadCovers` deal with the mirrored machine, so a caller must not mix
 * the two orders. No state is kept but two tables, each built on its first use.
 */
#include "games/slots/vazizuz/rules/vazizuz_rules.h"

#include <algorithm>

#include "base/text.h"

namespace ZUVI::XARN::SAMURAI {

using SLOTS::SymbolKind;

namespace {

SymbolKind KindOf(int symbol) {
  if (symbol == kWild) return SymbolKind::Wild;
  if (symbol == kScatter) return SymbolKind::Scatter;
  if (symbol == kSword) return SymbolKind::Bonus;
  if (symbol == kJackpot) return SymbolKind::Jackpot;
  return SymbolKind::Normal;
}

}  // namespace

std::vector<int> Heights(bool mirrored) {
  std::vector<int> heights(kHeights.begin(), kHeights.end());
  if (mirrored) std::ranges::reverse(heights);
  return heights;
}

const SLOTS::LineRules& VazizuzLineRules() {
  static const SLOTS::LineRules rules = [] {
    SLOTS::LineRules made{.minimumRun = 3};
    // Kinds are looked up by symbol, so they are pushed in symbol order, one for each.
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) made.kinds.push_back(KindOf(symbol));
    return made;
  }();
  return rules;
}

const SLOTS::PayTable& VazizuzPayTable() {
  // Each pair is a run's length and its pay. `itemOfSymbol` sends the sword (11) and the jackpot
  // (12) to the scatter's empty row, so a run of them pays nothing here.
  static const SLOTS::PayTable table{.items = {{{3, 60}, {4, 200}, {5, 800}, {6, 2000}},  // wild
                                               {},                                        // scatter
                                               {{3, 40}, {4, 120}, {5, 400}, {6, 1000}},  // blue warrior
                                               {{3, 30}, {4, 100}, {5, 300}, {6, 800}},   // red warrior
                                               {{3, 20}, {4, 60}, {5, 200}, {6, 500}},    // painting
                                               {{3, 15}, {4, 50}, {5, 150}, {6, 400}},    // hat
                                               {{3, 10}, {4, 30}, {5, 100}, {6, 250}},    // A
                                               {{3, 8}, {4, 25}, {5, 80}, {6, 200}},      // K
                                               {{3, 6}, {4, 20}, {5, 60}, {6, 150}},      // Q
                                               {{3, 5}, {4, 15}, {5, 50}, {6, 120}},      // J
                                               {{3, 4}, {4, 12}, {5, 40}, {6, 100}}},     // 10
                                     .itemOfSymbol = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 1}};
  return table;
}

std::optional<std::vector<SLOTS::PayLine>> PayLinesOf(std::span<const std::vector<int>> configured) {
  std::vector<SLOTS::PayLine> lines;
  for (const std::vector<int>& rows : configured) {
    // The length is checked first, as the loop below indexes all six reels. One bad line rejects
    // the whole configuration.
    if (rows.size() != kReels) return std::nullopt;
    SLOTS::PayLine line;
    for (int reel = 0; reel < kReels; ++reel) {
      // Configured rows count from 1 and stored ones from 0: the first reel, three tall, takes 1
      // to 3 and keeps 0 to 2.
      if (rows[reel] < 1 || rows[reel] > kHeights[reel]) return std::nullopt;
      line.rows.push_back(rows[reel] - 1);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<SLOTS::PayLine> Mirrored(std::span<const SLOTS::PayLine> lines) {
  std::vector<SLOTS::PayLine> mirrored(lines.begin(), lines.end());
  for (SLOTS::PayLine& line : mirrored) std::ranges::reverse(line.rows);
  return mirrored;
}

std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> reels, Random& random) {
  const std::optional<SLOTS::Board> ids = SLOTS::ParseReels(reels, std::span<const int>(kHeights));
  if (!ids) return std::nullopt;
  return SLOTS::SymbolsOfIds(*ids, kSymbolIds, random);
}

std::optional<std::vector<SLOTS::Cell>> ReadCovers(std::span<const std::string> cdl, bool mirrored) {
  std::vector<SLOTS::Cell> cells;
  for (const std::string& text : cdl) {
    const std::vector<std::string> parts = SplitNonEmpty(text, ",");
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> row = ParseNumber<int>(parts[0]);
    const std::optional<int> reel = ParseNumber<int>(parts[1]);
    // The reel is checked before it indexes `kHeights`. "3,0" fails, as reel 0 has rows 0 to 2,
    // while "3,1" passes.
    if (!row || !reel || *reel < 0 || *reel >= kReels || *row < 0 || *row >= kHeights[*reel]) return std::nullopt;
    // Only the reel turns round: "2,0" becomes column 5, row 2 when mirrored.
    cells.push_back({.column = mirrored ? kReels - 1 - *reel : *reel, .row = *row});
  }
  return cells;
}

std::vector<Joined> JoinWarriors(const SLOTS::Board& board, std::span<const SLOTS::Cell> covered) {
  std::vector<Joined> joined;
  for (const int warrior : {kBlue, kRed}) {
    for (int column = 0; column < board.columns(); ++column) {
      int run = 0;
      for (int row = 0; row < board.Height(column); ++row) {
        const bool hidden = std::ranges::find(covered, SLOTS::Cell{column, row}) != covered.end();
        if (hidden || board.At(column, row) != warrior) {
          run = 0;
          continue;
        }
        ++run;
        // Two make a group, a third makes it three tall; a fourth starts a new run.
        if (run == 2) joined.push_back({column, row - 1, 2, warrior});
        // The last group is still the one pushed a row above, so it grows in place. Five in a
        // stack give a group of three, then one of two.
        if (run == 3) {
          joined.back().rows = 3;
          run = 0;
        }
      }
    }
  }
  return joined;
}

ReelStops StopsOf(const SLOTS::Board& data) {
  ReelStops stops;
  double at = 0;
  for (int reel = 0; reel < kReels; ++reel) {
    int scatters = 0;
    for (int before = 0; before < reel; ++before) {
      for (int row = 0; row < data.Height(before); ++row) scatters += data.At(before, row) == kScatter ? 1 : 0;
    }
    const bool waits = reel >= kFirstWaitingReel && scatters >= kScattersToWait;
    // Times add up: with no waits they run 0.7, 1.4, 2.1, 2.8 and so on. Nine scatters in the
    // first three reels make the rest 3.6, 5.1 and 6.6.
    at += waits ? kScatterWait : kStopStep;
    stops.times.push_back(at);
    stops.waits.push_back(waits);
  }
  return stops;
}

std::optional<int> SectorOf(int multiplier, Random& random) {
  std::vector<int> sectors;
  for (int sector = 0; sector < static_cast<int>(kWheelSectors.size()); ++sector) {
    if (kWheelSectors[sector] == multiplier) sectors.push_back(sector);
  }
  // No draw is made from an empty list; the caller then leaves the wheel unaligned and still shows
  // the win.
  if (sectors.empty()) return std::nullopt;
  return sectors[random.Index(sectors.size())];
}

bool IsValid(const SamuraiSpinSlotResultContent& result, int lines) {
  if (result.c < 0 || result.fs < 0 || result.fs > 1'000 || result.scl < 0 || result.migp < 0 || result.migpmx < 0 ||
      result.micoin < 0 || result.cdl.size() > 42) {
    return false;
  }
  // Line ids count from 1, and the flash indexes the lines with `id - 1`. A result with no wins
  // passes.
  return std::ranges::all_of(result.rd, [lines](const SLOTS::ResultWin& win) {
    return win.id >= 1 && win.id <= lines && win.sbid >= 1 && win.wcoin >= 0;
  });
}

}  // namespace ZUVI::XARN::SAMURAI
