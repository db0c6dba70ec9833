// ReviRod's symbols, pay table, dragon stops and beast meter: the machine's rules as plain values.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/revirod/rules/records.h"

namespace ZUVI::XARN::REVIROD {

inline constexpr int kReels = 5;
inline constexpr int kRows = 4;
inline constexpr int kSymbolCount = 13;

// Symbols by index. A server id is the index plus one; 100 is the jackpot pearl.
inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
inline constexpr int kDragon = 2;
inline constexpr int kBeastFirst = 3;  ///< Five beasts: phoenix, tiger, turtle, carp and toad.
inline constexpr int kBeastLast = 7;
inline constexpr int kJackpot = 12;
/// What a running reel shows: never the pearl.
inline constexpr int kFillerFirst = 0;
inline constexpr int kFillerLast = 11;
/// The kinds a coin of the board may show, from 1.
inline constexpr int kCoinKinds = 5;

/// Ids 1 to 12 and 100, the pearl: 13 names nothing. A cell of -1 is left to chance, drawn among the ids 1 to 11.
inline constexpr SLOTS::SymbolIds kSymbolIds{
    .count = kJackpot, .specialId = 100, .specialIndex = kJackpot, .chanceId = -1, .fillerFirst = 1, .fillerLast = 11};

SLOTS::SymbolKind KindOf(int symbol);
constexpr bool IsBeast(int symbol) { return symbol >= kBeastFirst && symbol <= kBeastLast; }

/// Runs of the dragon win from two; all others from three.
const SLOTS::LineRules& ReviRodLineRules();
/// What a run pays, in bets per line. The pay-table pages show the same numbers.
const SLOTS::PayTable& ReviRodPayTable();
/// The pay lines of the configuration, whose rows count from 1 at the top. Nothing when a row is off the reels.
std::optional<std::vector<SLOTS::PayLine>> PayLinesOf(std::span<const std::vector<int>> configured);

/// The reels of a spin result, checked and made symbols. Nothing unless there are five reels of four known ids.
std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> reels, Random& random);

/// Every one of the five beasts shows somewhere on the reels.
bool FiveBeasts(const SLOTS::Board& board);
/// Reels from the first that each hold a dragon: 0 when the first holds none.
int DragonRun(const SLOTS::Board& board);
/// When each reel is told to stop, in seconds from the start: a quarter second apart, and three quarters apart
/// along a run of dragons from the first reel, the reels after it waiting for the run.
std::vector<double> DragonStops(const SLOTS::Board& board);

/// The result line's glyphs of a line won by server id `sbid` with `count` symbols: "777" for three sevens of id 7,
/// "KKKK" for four kings; empty for an id without glyphs or a count of 0.
std::string LineGlyphs(int sbid, int count);

/// The count of lines in a comma list, as the server keeps the lines of owed free spins: "1,2,3" is 3.
int LinesInList(std::string_view list);

/// The records' checks: an answer that fails them is dropped whole.
bool IsValid(const ReviRodStartMiniGameResultContent& start);
bool IsValid(const ReviRodChooseItemMiniGameResultContent& pick, int coins);
bool IsValid(const ReviRodSpinSlotResultContent& result, int lines);

}  // namespace ZUVI::XARN::REVIROD
