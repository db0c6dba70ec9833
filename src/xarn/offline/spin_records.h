// What the spins of all slot machines have in common, which is all that the offline mode knows of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN {

struct CommonSpinSlotRequestContent {
  std::int64_t bm = 0;  ///< The total bet.
  int ddc = 1;          ///< The number of lines.
};
BOOST_DESCRIBE_STRUCT(CommonSpinSlotRequestContent, (), (bm, ddc))

struct CommonResultWin {
  int id = 0;
  int sbid = 0;
  std::int64_t wcoin = 0;
};
BOOST_DESCRIBE_STRUCT(CommonResultWin, (), (id, sbid, wcoin))

struct CommonSpinSlotResultContent {
  int cmd = 0;
  std::int64_t bm = 0;  ///< The bet that won `c`.
  std::string ddc;
  std::int64_t c = 0;
  int scl = 0;
  int bnl = 0;
  int fs = 0;                   ///< Free spins won.
  std::vector<std::string> tr;  ///< The reels.
  std::vector<CommonResultWin> rd;
};
BOOST_DESCRIBE_STRUCT(CommonSpinSlotResultContent, (), (cmd, bm, ddc, c, scl, bnl, fs, tr, rd))

struct CommonSpinSlotResult {
  std::string c;
  CommonSpinSlotResultContent p;
};
BOOST_DESCRIBE_STRUCT(CommonSpinSlotResult, (), (c, p))

}  // namespace ZUVI::XARN
