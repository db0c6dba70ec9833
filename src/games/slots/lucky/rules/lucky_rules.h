// Lucky, the five-reel machine of twenty lines chosen one by one: its commands and records (a first info that may hold
// a free series, a result that says the free spins left), its symbols, what a line pays and which of a winning line's
// cells light up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/notify/rules/notify_records.h"

namespace ZUVI::XARN::LUCKY {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kLines = 20;
inline constexpr int kHistoryRows = 30;

/// The symbols by their server ids; a board holds the id less one.
enum class SlotItemType { WILD = 1, SCATTER, ROULETTE, SPADE, WINE, DICE, A, K, Q, J, TEN };
inline constexpr int kFirstId = 1;
inline constexpr int kLastId = 11;
inline constexpr int kWild = 0;
inline constexpr int kScatter = 1;
/// Three scatters or more start a series of this many free spins.
inline constexpr int kSeriesScatters = 3;
inline constexpr int kSeriesSpins = 5;

struct LuckyCmdIndex {
  static constexpr int LuckySpinSlotCmdIndex = 2;
  static constexpr int LuckyApplyFirstSlotInfoCmdIndex = 7;
  static constexpr int LuckySpinSlotResultCmdIndex = 9;
  static constexpr int LuckyVinhDanhResultCmdIndex = 22;
};

using LuckySpinSlotContent = SLOTS::NotifySpinContent;

/// A free series that the server still holds: the spins left, and the stake and lines that won it.
struct LuckyInfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;
  std::string ddc;
};
BOOST_DESCRIBE_STRUCT(LuckyInfoFreeSpin, (), (fs, bm, ddc))

struct LuckyApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  LuckyInfoFreeSpin ifs;
};
BOOST_DESCRIBE_STRUCT(LuckyApplyFirstSlotInfoContent, (), (mb, ifs))

using LuckySpinSlotResultContent = SLOTS::NotifySpinResultContent;

/// The lines and the bet per line that a held series plays on.
struct HeldSeries {
  std::vector<int> lines;  ///< From 0, each once.
  std::int64_t betPerLine = 0;
};
/// The held series' lines are the parts of its list that name a line from 1 to 20, the rest skipped; its bet per line
/// is its stake over the number of parts, all of them. Nothing when no part names a line or the bet comes to nothing.
std::optional<HeldSeries> HeldSeriesOf(const LuckyInfoFreeSpin& held);

SLOTS::LineRules LuckyLineRules();
/// Three, four or five of a kind from the leftmost reel, the wild standing in; the scatter pays on no line.
const SLOTS::PayTable& LuckyPayTable();
/// The cells of a winning line that light up: from the leftmost reel, those of the line's symbol or a wild, up to the
/// first reel that has neither. A line of wilds alone lights nothing.
std::vector<SLOTS::Cell> LitCells(const SLOTS::Board& board, const SLOTS::PayLine& line);
/// The board's scatters, wherever they stand.
int Scatters(const SLOTS::Board& board);

}  // namespace ZUVI::XARN::LUCKY
