// Fortune88's symbols, the win notes it builds by ways over the reels, and the pay table that prices them: the
// machine's rules as plain values, shared by the client and the sandbox.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "games/slots/fortune88/rules/records.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/symbols.h"

namespace ZUVI::XARN::FORTUNE88 {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCredits = 5;

// Display symbols: a server id is the symbol plus one, and 100 is the fire bow.
inline constexpr int kSymbolCount = 22;
inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
inline constexpr int kBow = 21;
inline constexpr SLOTS::SymbolIds kSymbolIds{.count = kSymbolCount, .specialId = 100, .specialIndex = kBow};

/// The animation trigger of each display symbol.
inline constexpr std::array<std::string_view, kSymbolCount> kSymbolTriggers{
    "Wild", "Scatter", "A",      "A",    "A",   "A",    "K",     "Q",       "J",     "10",   "9",
    "Coin", "Gold",    "Turtle", "Boat", "Gem", "Coin", "Gold2", "Turtle2", "Boat2", "Gem2", "Bow"};

/// The server's reels as display symbols: five reels of three ids of the table, or nothing. A cell that the server
/// left at -1 lands on a symbol drawn from ids 1 to 10, the wild and the scatter among them.
std::optional<SLOTS::Board> ReadBoard(std::span<const std::string> tr, Random& random);

/// One note of a spin's wins: a symbol of the first reel, the reels it ran from the left, and its ways.
struct WinNote {
  int symbol = 0;
  std::int64_t ways = 0;
  int columns = 0;
  bool operator==(const WinNote&) const = default;
};

/// A note for each row of the first reel whose symbol runs three reels or more, the scatter and the bow excepted. A
/// wild on the first reel is its own symbol: only wilds match it. With `merged`, notes of one symbol are added into
/// the first of them.
std::vector<WinNote> WinNotes(const SLOTS::Board& board, bool merged);

/// What `count` reels of `symbol` pay, for a credit index from 0: the card symbols 9, 10, J, Q and K pay more one a
/// level as the credit level rises; the rest, and those of the levels above, pay the default.
int PayWinning(int symbol, int count, int creditIndex);

/// What the running strip draws from, each equally likely: half the time a card or the charm or the drum, half the
/// time one of the five treasures that start at the credit index plus 12.
std::vector<int> RunningSymbols(int creditIndex);

/// The players a machine of the choice shows: not the server's, but drawn in a band and moved by a step now and then.
struct OnlineBand {
  int minimum = 0, maximum = 0, seconds = 1, step = 0;
};
/// A first count from the minimum up to, not including, the maximum.
int FirstOnline(const OnlineBand& band, Random& random);
/// Up a step near the minimum, down a step past the maximum, else anywhere within a step below and under a step above.
int NextOnline(int count, const OnlineBand& band, Random& random);

}  // namespace ZUVI::XARN::FORTUNE88
