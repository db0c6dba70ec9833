// RongVang's records: a spin is the bet of one unit at a credit level, and its result may be the dragon round that
// closes a free series.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::RONGVANG {

namespace RongVangCmdIndex {
inline constexpr int RongVangMatchID = 1;
inline constexpr int RongVangSpinSlotCmdIndex = SLOTS::LineSlotCmd::kSpin;
inline constexpr int RongVangApplyFirstSlotInfoCmdIndex = SLOTS::LineSlotCmd::kFirstInfo;
inline constexpr int RongVangSpinSlotResultCmdIndex = SLOTS::LineSlotCmd::kSpinResult;
}  // namespace RongVangCmdIndex

struct RongVangSpinSlotContent {
  std::int64_t bm = 100;  ///< The bet of one unit.
  int ddc = 1;            ///< The credit level, from 1.
};
BOOST_DESCRIBE_STRUCT(RongVangSpinSlotContent, (), (bm, ddc))

/// Free spins that the server still owes the player.
struct RongVangInfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;  ///< Their unit.
  std::string ddc;      ///< Their credit level from 1, as a decimal text.
};
BOOST_DESCRIBE_STRUCT(RongVangInfoFreeSpin, (), (fs, bm, ddc))

/// The first info; its mini-game counter is not read here.
struct RongVangApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  RongVangInfoFreeSpin ifs;
};
BOOST_DESCRIBE_STRUCT(RongVangApplyFirstSlotInfoContent, (), (mb, ifs))

/// What one symbol won, over all its ways: the line slots' record, whose line id this machine leaves at 0.
using RongVangResultWin = SLOTS::ResultWin;

struct RongVangSpinSlotResultContent {
  std::int64_t bm = 0;
  int ddc = 1;
  std::int64_t c = 0;  ///< The coins this spin won.
  int scl = 0;         ///< Blessings on the reels; three or more award free spins.
  int fs = 0;          ///< Free spins left.
  std::vector<std::string> tr;
  std::vector<RongVangResultWin> rd;
  bool idg = false;  ///< The dragon round that closes a free series.
  int tdg = 0;
  std::vector<std::vector<int>> drp;  ///< Where the dragons land: [column, row] each.
  std::vector<std::string> rdg;
};
BOOST_DESCRIBE_STRUCT(RongVangSpinSlotResultContent, (), (bm, ddc, c, scl, fs, tr, rd, idg, tdg, drp, rdg))

}  // namespace ZUVI::XARN::RONGVANG
