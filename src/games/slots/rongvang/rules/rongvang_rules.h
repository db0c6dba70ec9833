// RongVang's symbols, its ways, the lists its spinning reels draw from, its stop schedule and its small sums: the
// machine's rules as plain values, shared by the client and the sandbox.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/rongvang/rules/records.h"

namespace ZUVI::XARN::RONGVANG {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCredits = 5;

// Symbols by index: a server id is the index plus one, and 100 is the bowl. Ids 3 to 5 name nothing.
inline constexpr int kSymbolCount = 22;
inline constexpr int kWild = 0;     ///< The dragon.
inline constexpr int kScatter = 1;  ///< The blessing.
inline constexpr int kA = 5;
inline constexpr int kNine = 10;
inline constexpr int kPhoenix1 = 11;
inline constexpr int kTiger1 = 15;
inline constexpr int kPhoenix2 = 16;
inline constexpr int kMonkey2 = 17;
inline constexpr int kTiger2 = 20;
inline constexpr int kBowl = 21;
inline constexpr int kScatterId = 2;
inline constexpr int kBowlId = 100;
inline constexpr SLOTS::SymbolIds kSymbolIds{.count = kSymbolCount, .specialId = kBowlId, .specialIndex = kBowl};

/// The animation each symbol plays when it wins; empty for the ids that name nothing.
inline constexpr std::array<std::string_view, kSymbolCount> kSymbolStates{"Dragon",
                                                                          "Phuc",
                                                                          "",
                                                                          "",
                                                                          "",
                                                                          "A",
                                                                          "K",
                                                                          "Q",
                                                                          "J",
                                                                          "10",
                                                                          "9",
                                                                          "Phoenix",
                                                                          "MonkeyNormal",
                                                                          "FishNormal",
                                                                          "GoatNormal",
                                                                          "TigerNormal",
                                                                          "Phoenix",
                                                                          "Monkey",
                                                                          "Fish",
                                                                          "Goat",
                                                                          "Tiger",
                                                                          "Bowl"};

bool IsSymbol(int symbol);
SLOTS::SymbolKind KindOf(int symbol);
/// Ways from three reels; the dragon stands in for every plain symbol.
const SLOTS::LineRules& RongVangLineRules();
/// What a symbol pays for each way of 3, 4 or 5 reels, in hundredths of the total bet, as the sandbox pays it.
const SLOTS::PayTable& RongVangPayTable();

/// The server's reels as symbols: five reels of three known ids, or nothing.
std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> tr);

/// The server's reels as the machine lands them over `standing`, the reels as they stand: a cell left at -1, or a row
/// that a short reel string lacks, shows a symbol drawn from the spinning ones of the credit level, and a reel that the
/// list lacks keeps its symbols. Nothing when an id names no symbol of the machine's.
std::optional<SLOTS::Board> LandBoard(std::span<const std::string> tr, const SLOTS::Board& standing, int creditIndex,
                                      Random& random);

/// The symbols that the spinning reels show: the first credit level has the plain animals, the others the golden.
std::span<const int> SpinningSymbols(int creditIndex);

/// The distinct winning symbols that the win display shows in turn; the blessing and the bowl are not among them.
int CountItemWin(std::span<const RongVangResultWin> rd);

/// The wins the display shows at its two-second step `step`, in the order they came. Each distinct symbol of `rd`,
/// the bowl's entry among them but not the blessing, has its first step by its place and comes back every
/// `CountItemWin` steps; the bowl's entry only tells its amount. Nothing when no symbol is to be shown.
std::vector<RongVangResultWin> WinsShownAt(std::span<const RongVangResultWin> rd, int step);

/// The reel from which the stops draw out: the one on which a second reel of blessings shows, or -1.
int BlessingColumn(const SLOTS::Board& board);

/// The reels stop one after another: the first after 1.2 s (2 s in a dragon round), each next 0.2 s after its
/// neighbour, and 1.2 s after it once that neighbour has reached the blessing column.
SLOTS::ReelSchedule Schedule(const SLOTS::Board& board, bool dragonRound);

/// Which of the three win sounds a win plays: 0 none, then 1, 2 or 3 as it passes 10 and 15 total bets.
int WinSound(std::int64_t win, std::int64_t totalBet);

/// The dragons of a dragon round, where the server's pairs are whole; a pair of another length stands at (0, 0).
/// At most one a cell of the reels: the rest are dropped.
std::vector<SLOTS::Cell> DragonCells(std::span<const std::vector<int>> drp);

/// The players shown on a machine: a count within its band that wanders by at most `delta` a step.
struct UserBand {
  int minimum = 0, maximum = 0, seconds = 0, delta = 0;
};
int FirstUserCount(const UserBand& band, Random& random);
int NextUserCount(int count, const UserBand& band, Random& random);

}  // namespace ZUVI::XARN::RONGVANG
