// Fortune88's records: a spin is the bet of one credit unit at a credit level; the coin board of its mini game is
// pushed by the server, acknowledged with no content, and picked coin by coin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::FORTUNE88 {

namespace F88CmdIndex {
inline constexpr int F88MatchID = 1;
inline constexpr int F88SpinSlotCmdIndex = SLOTS::LineSlotCmd::kSpin;
inline constexpr int F88ApplyFirstSlotInfoCmdIndex = SLOTS::LineSlotCmd::kFirstInfo;
inline constexpr int F88SpinSlotResultCmdIndex = SLOTS::LineSlotCmd::kSpinResult;
inline constexpr int F88StartMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusStart;
inline constexpr int F88StartMiniGameResultCmdIndex = SLOTS::LineSlotCmd::kBonusStart;
inline constexpr int F88ChooseItemMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
inline constexpr int F88ChooseItemMiniGameResultCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
}  // namespace F88CmdIndex

struct F88SpinSlotContent {
  std::int64_t bm = 0;  ///< The bet of one credit unit.
  int ddc = 1;          ///< The credit level, from 1.
};
BOOST_DESCRIBE_STRUCT(F88SpinSlotContent, (), (bm, ddc))

struct F88ChooseItemMiniGameContent {
  int itx = 0;  ///< The coin picked.
};
BOOST_DESCRIBE_STRUCT(F88ChooseItemMiniGameContent, (), (itx))

/// A free series still running on entry.
struct F88InfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;  ///< Its bet of one credit unit.
  std::string ddc;      ///< Its credit level from 1, as a decimal text.
};
BOOST_DESCRIBE_STRUCT(F88InfoFreeSpin, (), (fs, bm, ddc))

struct F88ApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  F88InfoFreeSpin ifs;
};
BOOST_DESCRIBE_STRUCT(F88ApplyFirstSlotInfoContent, (), (mb, ifs))

/// What one symbol won, over all its ways: the line slots' record, whose line id this machine leaves at 0.
using F88ResultWin = SLOTS::ResultWin;

struct F88SpinSlotResultContent {
  std::int64_t bm = 0;
  int ddc = 1;
  std::int64_t c = 0;  ///< The coins this spin won, credited already.
  int scl = 0;         ///< Reels of scatters; three with free spins left start a series.
  int fs = 0;          ///< Free spins left after this one.
  std::vector<std::string> tr;
  std::vector<F88ResultWin> rd;
};
BOOST_DESCRIBE_STRUCT(F88SpinSlotResultContent, (), (bm, ddc, c, scl, fs, tr, rd))

/// The coin board is due: its base amount and the prizes of its labels.
struct F88StartMiniGameResultContent {
  std::int64_t micoin = 0;
  std::vector<std::int64_t> mirg;
};
BOOST_DESCRIBE_STRUCT(F88StartMiniGameResultContent, (), (micoin, mirg))

/// One coin turned over; `wcoin` above 0 only in the answer that ends the board.
struct F88ChooseItemMiniGameResultContent {
  int itx = 0;
  int iid = 0;  ///< The face the coin shows, 1 to 5.
  std::int64_t wcoin = 0;
};
BOOST_DESCRIBE_STRUCT(F88ChooseItemMiniGameResultContent, (), (itx, iid, wcoin))

}  // namespace ZUVI::XARN::FORTUNE88
