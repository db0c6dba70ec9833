// ZuvIzov's symbols, pay table, free-spin types and hero columns: the machine's rules as plain values.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/zuvizov/rules/records.h"

namespace ZUVI::XARN::ZUVIZOV {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kSymbolCount = 15;

// Symbols by index. A server id is the index plus one; 100 is the jackpot bow.
inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
inline constexpr int kHeroFirst = 2;  ///< Three heroes: 2, 3 and 4.
inline constexpr int kHeroLast = 4;
inline constexpr int kJackpot = 14;
inline constexpr int kEnvelopes = 8;
/// The type that the server is asked for when the player lets the choice run out.
inline constexpr int kDefaultFreeSpinType = 3;

inline constexpr SLOTS::SymbolIds kSymbolIds{.count = kSymbolCount, .specialId = 100, .specialIndex = kJackpot};

/// The animation trigger of each symbol.
inline constexpr std::array<std::string_view, kSymbolCount> kSymbolTriggers{
    "Wild", "Scatter", "Tuong1", "Tuong2", "Tuong3", "Boat", "IronHat", "Sword",
    "A",    "K",       "Q",      "J",      "Ten",    "Nine", "Bow"};

SLOTS::SymbolKind KindOf(int symbol);
constexpr bool IsHero(int symbol) { return symbol >= kHeroFirst && symbol <= kHeroLast; }

/// Runs of a hero win from two; all others from three.
const SLOTS::LineRules& ZuvIzovLineRules();
/// What a run pays, in bets per line. The pay-table pages show the same numbers.
const SLOTS::PayTable& ZuvIzovPayTable();
/// The pay lines of the configuration, whose rows count from 1 at the top. Nothing when a row is off the reels.
std::optional<std::vector<SLOTS::PayLine>> PayLinesOf(std::span<const std::vector<int>> configured);

/// A kind of free-spin series that the player chooses: how many spins, and how many cells of each turn wild.
struct FreeSpinType {
  int type = 0;
  int spins = 0;
  int wilds = 0;
};
inline constexpr std::array<FreeSpinType, 3> kFreeSpinTypes{{{1, 8, 4}, {2, 12, 2}, {3, 20, 1}}};
const FreeSpinType* FindFreeSpinType(int type);

/// The reels of a spin result, checked and made symbols: what they show, and during free spins what they showed
/// before some cells turned wild. Without raw reels both are the same.
struct SpinBoards {
  SLOTS::Board final;
  SLOTS::Board raw;
};
std::optional<SpinBoards> ReadSpinBoards(const ZuvIzovSpinSlotResultContent& result, Random& random);

/// The cells that turned wild between the raw and the final reels.
std::vector<SLOTS::Cell> WildChanges(const SpinBoards& boards);

/// The tall picture over a reel whose heroes won together.
struct HeroColumn {
  int type = 0;  ///< 0 none; 1 rows 0-1; 2 rows 1-2; 3 the whole reel; 4 this reel and the next.
  int hero = 0;
  bool operator==(const HeroColumn&) const = default;
};
/// For each reel and row, the hero that won there, or 0.
using HeroWins = std::array<std::array<int, kRows>, kReels>;
std::array<HeroColumn, kReels> HeroColumns(const HeroWins& wins);

}  // namespace ZUVI::XARN::ZUVIZOV
