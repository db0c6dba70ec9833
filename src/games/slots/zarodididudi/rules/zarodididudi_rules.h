// ZarodIdidudi's symbols, its ways counted from the first reel's rows, its pays by bet level, its free-spin types
// and its twelve-coin jackpot pick: the machine's rules as plain values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/symbols.h"
#include "games/slots/zarodididudi/rules/records.h"

namespace ZUVI::XARN::ZARODIDIDUDI {

inline constexpr int kReels = 3;
inline constexpr int kRows = 3;
inline constexpr int kSymbolCount = 9;
inline constexpr int kLevels = 5;

// Symbols by index. A server id is the index plus one; 100 is the jackpot.
inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
inline constexpr int kPlainFirst = 2;  ///< Gold phoenix, boat, turtle, ingot and coin.
inline constexpr int kPlainLast = 6;
inline constexpr int kBonus = 7;
inline constexpr int kJackpot = 8;
inline constexpr int kFillerFirst = 0;  ///< What a running reel shows: never the jackpot.
inline constexpr int kFillerLast = 7;
/// Three of them start a feature.
inline constexpr int kFeatureCount = 3;

inline constexpr SLOTS::SymbolIds kSymbolIds{
    .count = kJackpot, .specialId = 100, .specialIndex = kJackpot, .chanceId = -1, .fillerFirst = 1, .fillerLast = 8};

/// The twelve coins of the jackpot pick show the jackpot kinds by item id: 2 mini, 4 minor, 6 major, 10 grand.
inline constexpr std::array<int, 4> kJackpotItems{2, 4, 6, 10};
inline constexpr int kCoins = 12;
/// Coins of one kind that end the pick.
inline constexpr int kKindToWin = 3;

/// The spins of each free-spin type.
inline constexpr std::array<int, 3> kFreeSpinsOfType{10, 8, 5};
/// The spins of `type` 1 to 3; nothing for another.
std::optional<int> FreeSpinsOf(int type);

/// One symbol's ways: how many cells of the second and third reels go with it, summed over the first reel's rows.
struct ZarodWay {
  int symbol = 0;
  int ways = 0;
  bool operator==(const ZarodWay&) const = default;
};
/// The ways of the board, one entry a row of the first reel at most, those of one symbol merged in the first one's
/// place. A row of the first reel that holds a wild, a scatter, a bonus or a jackpot symbol counts the symbol of the
/// row above it; a wild row counts nothing.
std::vector<ZarodWay> WaysOf(const SLOTS::Board& board);
/// The same, an entry for each row of the first reel in its place: a row that wins nothing, or whose symbol an earlier
/// row already counts, is an entry of no ways.
std::vector<ZarodWay> WayRowsOf(const SLOTS::Board& board);

/// What a symbol pays a way at a bet level (0 to 4), in bets; the wild and the special symbols read the phoenix's.
int PayOf(int symbol, int level);

/// The reels of a spin result, checked and made symbols. Nothing unless there are three reels of three known ids.
std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> reels, Random& random);

/// The records' checks: an answer that fails them is dropped whole.
bool IsValid(const ZarodIdidudiSpinSlotResultContent& result);
bool IsValid(const ZarodIdidudiChooseItemMiniGameResultContent& pick);
/// The first info's jackpot kinds: exactly the four item ids, in any order.
bool IsValidKinds(std::span<const int> ing);

}  // namespace ZUVI::XARN::ZARODIDIDUDI
