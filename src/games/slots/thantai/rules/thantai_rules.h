// ThanTai, the temple machine of five reels, thirty lines and the peach tower: its commands and records, its symbols
// and lines, the checks that an answer must pass before the machine acts on it, and the tower's floors.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/random.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/records.h"
#include "games/slots/kit/rules/symbols.h"

namespace ZUVI::XARN::THANTAI {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kLines = 30;
inline constexpr int kSymbolCount = 14;

/// Symbols by index; the server's id is the index plus one, and 100 for the jackpot.
inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
inline constexpr int kBonus = 2;
inline constexpr int kJackpot = 13;
inline constexpr int kJackpotId = 100;
/// What the running strip shows: every symbol but the jackpot, which only a result brings.
inline constexpr int kFillerFirst = 0;
inline constexpr int kFillerLast = 12;
/// Three of a feature symbol on the reels open it.
inline constexpr int kFeatureCount = 3;

/// The player's last spin and the free spins still owed, as the first info tells them.
struct ThanTaiInfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;
  std::string ddc;  ///< The lines as a comma list; its length is the line count.
};
BOOST_DESCRIBE_STRUCT(ThanTaiInfoFreeSpin, (), (fs, bm, ddc))

struct ThanTaiApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  std::optional<ThanTaiInfoFreeSpin> ifs;
};
BOOST_DESCRIBE_STRUCT(ThanTaiApplyFirstSlotInfoContent, (), (mb, ifs))

/// A spin's result: beside the shared keys, the bonus symbols counted and the server's own hold flag, which the
/// client does not follow (the winning lines say whether the next spin holds four reels).
struct ThanTaiSpinSlotResultContent : SLOTS::SpinResultContent {
  int bnl = 0;
  bool hf4c = false;
};
BOOST_DESCRIBE_STRUCT(ThanTaiSpinSlotResultContent, (SLOTS::SpinResultContent), (bnl, hf4c))

struct ThanTaiStartMiniGameContent {};
BOOST_DESCRIBE_STRUCT(ThanTaiStartMiniGameContent, (), ())

struct ThanTaiStartMiniGameResultContent {
  int milvl = 0;
  std::int64_t micoin = 0;
};
BOOST_DESCRIBE_STRUCT(ThanTaiStartMiniGameResultContent, (), (milvl, micoin))

struct ThanTaiChooseItemMiniGameContent {
  int itx = 0;
};
BOOST_DESCRIBE_STRUCT(ThanTaiChooseItemMiniGameContent, (), (itx))

/// A peach opened: what it holds (0 an arrow, any other value a number), and what the whole floor holds.
struct ThanTaiChooseItemMiniGameResultContent {
  int itx = 0;
  int iid = 0;
  int milvl = 0;
  std::int64_t wcoin = 0;
  std::vector<int> rd;
};
BOOST_DESCRIBE_STRUCT(ThanTaiChooseItemMiniGameResultContent, (), (itx, iid, milvl, wcoin, rd))

const SLOTS::SymbolIds& ThanTaiSymbolIds();
const SLOTS::LineRules& ThanTaiLineRules();
/// What a run pays, in bets per line: the pay table's pages print it, and the sandbox pays by it.
const SLOTS::PayTable& ThanTaiPayTable();
/// The configured lines, one row from 1 a reel; nothing unless they are thirty lines across five reels of three.
std::optional<std::vector<SLOTS::PayLine>> ThanTaiPayLines(std::span<const std::vector<int>> configured);
/// The image name of a symbol, by its index from 1: "imgWild" .. "imgNoHu"; "NOT FOUND" for any other.
std::string ConvertItemIdToStringText(int index);

/// A spin's result that the machine can act on: the reels as symbols (a cell left to chance drawn once) and the
/// server's winning lines.
struct ThanTaiSpin {
  SLOTS::Board board;
  std::vector<SLOTS::ResultWin> wins;
  std::int64_t coinWin = 0;
  int freeSpins = 0;
};

/// Checks a result before anything is stored: five reels of three known ids, lines the machine has, and no amount or
/// count below nothing. The reason when it fails.
struct SpinCheck {
  std::optional<ThanTaiSpin> spin;
  std::string refused;
};
SpinCheck CheckSpinResult(const ThanTaiSpinSlotResultContent& record, Random& random);

/// The bet that the first info restores and the free spins it owes.
struct FirstInfo {
  int lines = 0;  ///< 0: no last spin to restore.
  std::int64_t total = 0;
  int freeSpins = 0;
};
/// Nothing for a first info without its free-spin part, with lines that are no list of the machine's, or with an
/// amount or count below nothing.
std::optional<FirstInfo> CheckFirstInfo(const ThanTaiApplyFirstSlotInfoContent& record);

/// The winning lines by symbol, in the order the server first names each: the symbol's index (-1 for an id the
/// machine has not) and its lines joined by commas.
struct ResultLineGroup {
  int symbol = -1;
  std::string lines;
  bool operator==(const ResultLineGroup&) const = default;
};
std::vector<ResultLineGroup> ResultLineGroups(std::span<const SLOTS::ResultWin> wins);
/// The same as a text: for each symbol its image name, " LINE: " and its lines, a symbol a line.
std::string ResultLinesText(std::span<const SLOTS::ResultWin> wins);

// The peach tower.
inline constexpr int kPeaches = 9;
inline constexpr int kFloors = 4;
inline constexpr int kArrow = 0;

/// One peach of a floor. Whether it is open is kept apart from what it holds: any number may come from the server.
struct Peach {
  bool open = false;
  int number = 0;
};
using Floor = std::vector<Peach>;

/// Arrows open on the floor; two lift the player one floor up.
int ArrowsOpen(const Floor& floor);
bool CanGoNextFloor(const Floor& floor);
/// The first number met a second time among the open peaches, in board order; arrows are no number.
std::optional<int> MatchOf(const Floor& floor);
/// The floor after `current` once two arrows are open: the next one, and the top floor again at the top.
int NextFloor(int current);
/// A pick answer that fits the board: a peach of it, and a floor of one content a peach when it names one.
bool FitsBoard(const ThanTaiChooseItemMiniGameResultContent& record);

}  // namespace ZUVI::XARN::THANTAI
