/*
 * Turns what the server sends for a spin into symbols and holds the fixed tables by which lines
 * pay. ReadSpinBoards makes the final and the raw board, WildChanges compares the two, and
 * HeroColumns folds the winning hero cells of each reel into tall pictures. The line rules and the
 * pay table are built on first use and then shared by reference; nothing else is kept between
 * calls.
 */
#include "games/slots/zuvizov/rules/zuvizov_rules.h"

#include <algorithm>

namespace ZUVI::XARN::ZUVIZOV {

using SLOTS::SymbolKind;

// Whatever matches no test is Normal: symbols 5 to 13, but also an index outside the table.
SymbolKind KindOf(int symbol) {
  if (symbol == kWild) return SymbolKind::Wild;
  if (symbol == kScatter) return SymbolKind::Scatter;
  if (IsHero(symbol)) return SymbolKind::Hero;
  if (symbol == kJackpot) return SymbolKind::Jackpot;
  return SymbolKind::Normal;
}

const SLOTS::LineRules& ZuvIzovLineRules() {
  static const SLOTS::LineRules rules = [] {
    SLOTS::LineRules made{.minimumRun = 3, .shortRunSymbols = {2, 3, 4}, .shortRun = 2};
    // Kinds are pushed in symbol order, so that a symbol's index finds its kind. The short-run
    // symbols above are the heroes, 2 to 4, and must follow kHeroFirst and kHeroLast if those
    // change.
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) made.kinds.push_back(KindOf(symbol));
    return made;
  }();
  return rules;
}

const SLOTS::PayTable& ZuvIzovPayTable() {
  // item1 is the wild's, and serves every symbol without a list of its own; symbol k of 1 to 13 has item k + 1.
  static const SLOTS::PayTable table{.items = {{{3, 150}, {4, 750}, {5, 3000}},  // item1: wild
                                               {},  // item2: scatter, which pays in free spins
                                               {{2, 8}, {3, 90}, {4, 375}, {5, 1500}},  // item3: red hero
                                               {{2, 6}, {3, 75}, {4, 300}, {5, 1100}},  // item4: blue hero
                                               {{2, 5}, {3, 60}, {4, 225}, {5, 900}},   // item5: green hero
                                               {{3, 45}, {4, 150}, {5, 600}},           // item6: boat
                                               {{3, 40}, {4, 120}, {5, 450}},           // item7: iron hat
                                               {{3, 35}, {4, 110}, {5, 375}},           // item8: sword
                                               {{3, 22}, {4, 75}, {5, 225}},            // item9: A
                                               {{3, 18}, {4, 60}, {5, 180}},            // item10: K
                                               {{3, 18}, {4, 60}, {5, 180}},            // item11: Q
                                               {{3, 15}, {4, 40}, {5, 150}},            // item12: J
                                               {{3, 15}, {4, 35}, {5, 120}},            // item13: 10
                                               {{3, 12}, {4, 30}, {5, 90}}},            // item14: 9
                                     .itemOfSymbol = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}};
  return table;
}

std::optional<std::vector<SLOTS::PayLine>> PayLinesOf(std::span<const std::vector<int>> configured) {
  return SLOTS::PayLinesOf(configured, kReels, kRows);
}

// The pointer leads into a constant array and stays valid. Type 2 finds 12 spins with 2 wilds; a
// type not listed, such as 0, gives null.
const FreeSpinType* FindFreeSpinType(int type) {
  const auto found = std::ranges::find(kFreeSpinTypes, type, &FreeSpinType::type);
  return found == kFreeSpinTypes.end() ? nullptr : &*found;
}

std::optional<SpinBoards> ReadSpinBoards(const ZuvIzovSpinSlotResultContent& result, Random& random) {
  const auto finalIds = SLOTS::ParseReels(result.tr, kReels, kRows);
  if (!finalIds) return std::nullopt;
  std::optional<SLOTS::Board> final = SLOTS::SymbolsOfIds(*finalIds, kSymbolIds, random);
  if (!final) return std::nullopt;
  // With two equal boards, WildChanges finds nothing to turn.
  if (!result.trr) return SpinBoards{*final, *final};
  const auto rawIds = SLOTS::ParseReels(*result.trr, kReels, kRows);
  if (!rawIds) return std::nullopt;
  // A cell left to chance in both is drawn once, so that it does not seem to change.
  SLOTS::Board rawChecked = *rawIds;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int id = rawIds->At(column, row);
      // The raw cell takes the id of the symbol already drawn for the final board: if chance gave
      // symbol 4, it becomes id 5 and reads back as 4. A cell left to chance in the raw reels
      // alone is still drawn by itself.
      if (id == kSymbolIds.chanceId && finalIds->At(column, row) == id) {
        rawChecked.Set(column, row, SLOTS::IdOfSymbol(kSymbolIds, final->At(column, row)));
      }
    }
  }
  std::optional<SLOTS::Board> raw = SLOTS::SymbolsOfIds(rawChecked, kSymbolIds, random);
  if (!raw) return std::nullopt;
  return SpinBoards{*final, *raw};
}

std::vector<SLOTS::Cell> WildChanges(const SpinBoards& boards) {
  std::vector<SLOTS::Cell> cells;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // A cell that was wild in the raw reels already is not listed. The cells come out reel by
      // reel, each from the top down.
      if (boards.raw.At(column, row) != boards.final.At(column, row) && boards.final.At(column, row) == kWild) {
        cells.push_back({column, row});
      }
    }
  }
  return cells;
}

std::array<HeroColumn, kReels> HeroColumns(const HeroWins& wins) {
  std::array<HeroColumn, kReels> columns{};
  for (int reel = 0; reel < kReels; ++reel) {
    const auto& rows = wins[reel];
    // Reads the row below top as well, so top may be only 0 or 1. Two empty rows are no pair.
    const auto pair = [&](int top) { return rows[top] != 0 && rows[top] == rows[top + 1]; };
    HeroColumn& column = columns[reel];
    // Rows {2, 2, 3} give type 1 with hero 2, {0, 4, 4} type 2 with hero 4, and {2, 0, 2} nothing,
    // as the two do not touch.
    if (rows[0] && rows[1] && rows[2]) {
      if (rows[0] == rows[1] && rows[1] == rows[2]) {
        column = {3, rows[0]};
      } else if (pair(0)) {
        column = {1, rows[0]};
      } else if (pair(1)) {
        column = {2, rows[1]};
      }
    } else if (pair(1)) {
      column = {2, rows[1]};
    } else if (pair(0)) {
      column = {1, rows[0]};
    }
  }
  // Joins whole reels in twos from the left, keeping the left one's hero and emptying the right.
  // If all five are whole, reels 0 and 2 become type 4, 1 and 3 are emptied, and 4 stays type 3.
  for (int reel = 0; reel + 1 < kReels; ++reel) {
    if (columns[reel].type == 3 && columns[reel + 1].type == 3) {
      columns[reel].type = 4;
      columns[reel + 1] = {};
      ++reel;
    }
  }
  return columns;
}

}  // namespace ZUVI::XARN::ZUVIZOV
