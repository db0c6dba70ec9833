// Super777, the three-reel seven machine of the harbour: its commands and records, its symbols and five lines, how a
// reel lands showing one, two or three symbols, which symbols of a won line make its combination, what a combination
// pays, the gems of the ship bonus, and the checks that an answer passes before the machine acts on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::SUPER777 {

inline constexpr int kReels = 3;
inline constexpr int kRows = 3;
inline constexpr int kLines = 5;

/// Symbol ids as the server writes them. On the reels a symbol's index is its id, the jackpot's 10.
inline constexpr int kEmpty = 0;  ///< A place of a reel that shows nothing.
inline constexpr int kCherry = 1;
inline constexpr int kScatter = 2;
inline constexpr int kBell = 3;
inline constexpr int kRedSeven = 4;
inline constexpr int kBlueSeven = 5;
inline constexpr int kBar = 6;
inline constexpr int kDoubleBar = 7;
inline constexpr int kTripleBar = 8;
inline constexpr int kBonus = 9;
inline constexpr int kJackpotId = 100;
inline constexpr int kChanceId = -1;  ///< A place that the server left to chance: it shows a symbol drawn at random.
inline constexpr int kJackpot = 10;   ///< The jackpot's index on the reels.
inline constexpr int kSymbolCount = 11;
/// What the running strip shows.
inline constexpr int kFillerFirst = 1;
inline constexpr int kFillerLast = 8;
/// Three scatters bring free spins, three bonus symbols the ships.
inline constexpr int kFeatureCount = 3;
/// The most free spins that one answer may owe.
inline constexpr int kMostFreeSpins = 500;

// The records.

/// A series that the server still owes on entry: its spins, its total bet and its lines as a comma list.
struct Super777InfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;
  std::string ddc;
};
BOOST_DESCRIBE_STRUCT(Super777InfoFreeSpin, (), (fs, bm, ddc))

struct Super777ApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  std::optional<Super777InfoFreeSpin> ifs;
  /// The four gems' values, red, violet, green, pink.
  std::optional<std::vector<int>> ing;
};
BOOST_DESCRIBE_STRUCT(Super777ApplyFirstSlotInfoContent, (), (mb, ifs, ing))

/// A spin's result: beside the shared keys, the bonus symbols counted and a second set of reels.
struct Super777SpinSlotResultContent : SLOTS::SpinResultContent {
  int bnl = 0;
  std::optional<std::vector<std::string>> trr;
  std::int64_t micoin = 0;
  int migp = 0;
  int migpmx = 0;
};
BOOST_DESCRIBE_STRUCT(Super777SpinSlotResultContent, (SLOTS::SpinResultContent), (bnl, trr, micoin, migp, migpmx))

struct Super777StartMiniGameContent {};
BOOST_DESCRIBE_STRUCT(Super777StartMiniGameContent, (), ())

/// The ships are out: the stake that the bonus plays for.
struct Super777StartMiniGameResultContent {
  std::vector<std::string> rd;
  std::int64_t micoin = 0;
};
BOOST_DESCRIBE_STRUCT(Super777StartMiniGameResultContent, (), (rd, micoin))

struct Super777ChooseItemMiniGameContent {
  int itx = 0;
};
BOOST_DESCRIBE_STRUCT(Super777ChooseItemMiniGameContent, (), (itx))

/// A ship picked: the value of the gem under it; on the last pick the bonus's win and every ship's gem.
struct Super777ChooseItemMiniGameResultContent {
  int itx = 0;
  int iid = 0;
  std::int64_t wcoin = 0;
  std::optional<std::vector<int>> rd;
};
BOOST_DESCRIBE_STRUCT(Super777ChooseItemMiniGameResultContent, (), (itx, iid, wcoin, rd))

// The reels.

/// How one reel lands: its three places' ids top first (0 for a place that shows nothing) and how many show one.
struct LandedReel {
  std::array<int, kRows> ids{};
  int shown = 0;  ///< 1: one large symbol in the middle; 2: one at the top and one at the bottom; 3: three small.
  bool operator==(const LandedReel&) const = default;
};
/// A reel text of the server, "0,7,0". Nothing unless it holds three ids of the machine's, or -1 for a symbol of
/// chance, which counts as a symbol shown and keeps its -1.
std::optional<LandedReel> LandReel(std::string_view text);

/// Where each symbol stands once a reel has landed: the id that each row shows, 0 where it shows none. One symbol
/// stands in the middle, two at the top and the bottom, three in their own rows.
std::array<int, kRows> ShownRows(const LandedReel& reel);

/// The board as the reels show it, by index (the jackpot 10, an empty place 0).
SLOTS::Board ShownBoard(std::span<const LandedReel> reels);

/// The configured lines, one row from 1 a reel; nothing unless they are five lines across three reels of three.
std::optional<std::vector<SLOTS::PayLine>> Super777PayLines(std::span<const std::vector<int>> configured);

/// The symbols of a won line that make its combination, in reel order, from the ids its rows show: bars of any kind
/// together; a red seven on the middle reel and a blue one on the right (with a cherry or bell before them); three of
/// one symbol other than the cherry and the bell; otherwise the cherries and bells alone. The jackpot is never part
/// of it.
std::vector<int> Combination(std::span<const int> lineIds);

/// What a combination pays, in bets per line; 0 for none.
int PayOf(std::span<const int> combination);

/// One line of the pay table's pages: an example combination and what it pays.
struct PayRow {
  std::vector<int> ids;
  int pays = 0;
};
std::span<const PayRow> PayRows();

// The ship bonus.

inline constexpr int kShips = 12;
inline constexpr int kGemKinds = 4;
/// A kind is complete with this many gems.
inline constexpr int kGemsOfAKind = 3;

/// The kinds, as the bonus names them; the server's values come as red, violet, green, pink, which is also the order
/// of their counters (`CounterOf`).
enum class GemKind { Green = 0, Pink = 1, Red = 2, Violet = 3 };
/// The counter of a kind: red 0, violet 1, green 2, pink 3.
int CounterOf(GemKind kind);
/// The kind whose value is `value`, tried green, pink, red, violet; nothing for a value of no kind.
std::optional<GemKind> KindOfValue(std::span<const int> values, int value);
/// Four values, one of each kind and none the same or below one; otherwise the bonus could not tell them apart.
bool ValidGemValues(std::span<const int> values);

// The checks at the door.

/// A spin's result that the machine can act on.
struct Super777Spin {
  std::array<LandedReel, kReels> reels;
  SLOTS::Board board;  ///< As shown.
  std::vector<SLOTS::ResultWin> wins;
  std::int64_t coinWin = 0;
  int freeSpins = 0;
  int bonus = 0;
  int scatters = 0;
};
struct SpinCheck {
  std::optional<Super777Spin> spin;
  std::string refused;
};
/// Three reels of three known ids, lines of the machine's, and no amount or count below nothing or past its bound.
/// A place left to chance shows one of the machine's symbols, from the cherry to the bonus, drawn from `random`; the
/// rest of the result stands as the server paid it.
SpinCheck CheckSpinResult(const Super777SpinSlotResultContent& record, Random& random);

/// What the first info restores: a series owed, with its lines and total, and the gems' values.
struct FirstInfo {
  int freeSpins = 0;
  int lines = 0;
  std::int64_t total = 0;
  std::optional<std::array<int, kGemKinds>> gems;
};
/// A series whose count or lines are no series of the machine's is left out, as are gems that are not four distinct
/// values; the rest stands.
FirstInfo CheckFirstInfo(const Super777ApplyFirstSlotInfoContent& record);

/// A pick's answer that fits the board: a ship of it, and every ship's gem when it names them.
bool FitsBoard(const Super777ChooseItemMiniGameResultContent& record);

}  // namespace ZUVI::XARN::SUPER777
