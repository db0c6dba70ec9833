// What the notify-slot machines say on the wire alike: a spin over lines chosen one by one, and its result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::SLOTS {

/// A spin: the total stake and the chosen lines as a list text ("1,3,20").
struct NotifySpinContent {
  std::int64_t bm = 0;
  std::string ddc;
};
BOOST_DESCRIBE_STRUCT(NotifySpinContent, (), (bm, ddc))

/// A spin's result: the coins won, the free spins left after it, each reel's ids from the top, and a multiplier for
/// each chosen line in the order of `ddc`.
struct NotifySpinResultContent {
  std::int64_t bm = 0;
  std::string ddc;
  std::int64_t c = 0;
  int scl = 0;
  int fs = 0;
  std::vector<std::string> tr;
  std::string rd;
};
BOOST_DESCRIBE_STRUCT(NotifySpinResultContent, (), (bm, ddc, c, scl, fs, tr, rd))

}  // namespace ZUVI::SLOTS
