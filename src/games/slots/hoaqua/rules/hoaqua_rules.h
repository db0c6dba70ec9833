// HoaQua, the fruit machine of three reels and five lines chosen one by one: its commands and records, its symbols,
// its lines and what three of a kind pay on a line, which the server's multipliers name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/lines.h"
#include "games/slots/kit/rules/records.h"
#include "games/slots/notify/rules/notify_records.h"

namespace ZUVI::XARN::HOAQUA {

inline constexpr int kReels = 3;
inline constexpr int kRows = 3;
inline constexpr int kLines = 5;

/// The symbols by their server ids; a board holds the id less one.
enum class SlotItemType { WILD = 1, RED_BAR, YELLOW_BAR, WATER_MOLON, GRAPES, CHERRY, BLUE_BAR };
inline constexpr int kFirstId = 1;
inline constexpr int kLastId = 7;

using HoaQuaSpinSlotContent = SLOTS::NotifySpinContent;

/// The first info of a visit: the largest bet per line.
struct HoaQuaApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
};
BOOST_DESCRIBE_STRUCT(HoaQuaApplyFirstSlotInfoContent, (), (mb))

/// A spin's result: the coins won, each reel's three ids from the top, and a multiplier for each chosen line.
using HoaQuaSpinSlotResultContent = SLOTS::NotifySpinResultContent;

SLOTS::LineRules HoaQuaLineRules();
/// Three of a kind on a line; the wild stands in for any fruit or bar.
const SLOTS::PayTable& HoaQuaPayTable();

}  // namespace ZUVI::XARN::HOAQUA
