// Vazizuz's own records. The spin request, the line wins and the winners' feed are the line slots'
// (games/slots/kit/rules).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::SAMURAI {

namespace SamuraiCmdIndex {
inline constexpr int SamuraiSpinSlotCmdIndex = SLOTS::LineSlotCmd::kSpin;
inline constexpr int SamuraiApplyFirstSlotInfoCmdIndex = SLOTS::LineSlotCmd::kFirstInfo;
inline constexpr int SamuraiSpinSlotResultCmdIndex = SLOTS::LineSlotCmd::kSpinResult;
/// The wheel's stop: a request of no content, answered with where the wheel lands.
inline constexpr int SamuraiChooseItemMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
inline constexpr int SamuraiVinhDanhResultCmdIndex = SLOTS::LineSlotCmd::kHonour;
}  // namespace SamuraiCmdIndex

struct SamuraiInfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;
  std::string ddc;  ///< The lines as a comma list.
};
BOOST_DESCRIBE_STRUCT(SamuraiInfoFreeSpin, (), (fs, bm, ddc))

/// The sword meter.
struct SamuraiInfoMiniGame {
  std::int64_t micoin = 0;
  int migp = 0;
  int migpmx = 0;
};
BOOST_DESCRIBE_STRUCT(SamuraiInfoMiniGame, (), (micoin, migp, migpmx))

struct SamuraiApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  SamuraiInfoFreeSpin ifs;
  SamuraiInfoMiniGame ing;
};
BOOST_DESCRIBE_STRUCT(SamuraiApplyFirstSlotInfoContent, (), (mb, ifs, ing))

struct SamuraiSpinSlotResultContent : SLOTS::SpinResultContent {
  std::vector<std::string> cdl;  ///< The covered cells: "row,reel", both from 0.
  std::int64_t micoin = 0;
  int migp = 0;
  int migpmx = 0;
};
BOOST_DESCRIBE_STRUCT(SamuraiSpinSlotResultContent, (SLOTS::SpinResultContent), (cdl, micoin, migp, migpmx))

struct SamuraiChooseItemMiniGameContent {};
BOOST_DESCRIBE_STRUCT(SamuraiChooseItemMiniGameContent, (), ())

struct SamuraiChooseItemMiniGameResultContent {
  int iid = 0;  ///< The multiplier the wheel lands on.
  std::int64_t wcoin = 0;
};
BOOST_DESCRIBE_STRUCT(SamuraiChooseItemMiniGameResultContent, (), (iid, wcoin))

using SamuraiVinhDanhResultContent = SLOTS::HonourContent;

}  // namespace ZUVI::XARN::SAMURAI
