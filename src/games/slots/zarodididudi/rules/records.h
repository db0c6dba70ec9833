// ZarodIdidudi's own records. The spin request, the line wins and the winners' feed are the line slots'
// (games/slots/kit/rules).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::ZARODIDIDUDI {

namespace ZarodIdidudiCmdIndex {
inline constexpr int ZarodIdidudiSpinSlotCmdIndex = SLOTS::LineSlotCmd::kSpin;
inline constexpr int ZarodIdidudiApplyFirstSlotInfoCmdIndex = SLOTS::LineSlotCmd::kFirstInfo;
inline constexpr int ZarodIdidudiSpinSlotResultCmdIndex = SLOTS::LineSlotCmd::kSpinResult;
inline constexpr int ZarodIdidudiStartMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusStart;
inline constexpr int ZarodIdidudiChooseItemMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
inline constexpr int ZarodIdidudiVinhDanhResultCmdIndex = SLOTS::LineSlotCmd::kHonour;
/// The answer to the choice comes back under the same id.
inline constexpr int ZarodIdidudiChooseFreeSpinTypeCmdIndex = 23;
}  // namespace ZarodIdidudiCmdIndex

namespace ZarodIdidudiFreeSpinType {
inline constexpr int FREE_SPIN_TYPE_NONE = -1;
inline constexpr int FREE_SPIN_TYPE_CHOOSE = 0;  ///< The player must choose a type.
}  // namespace ZarodIdidudiFreeSpinType

/// The free spins that the server still holds for the player.
struct ZarodIdidudiInfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;
  std::string ddc;  ///< The value of their bet level, or empty.
  int fstyp = ZarodIdidudiFreeSpinType::FREE_SPIN_TYPE_NONE;
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiInfoFreeSpin, (), (fs, bm, ddc, fstyp))

struct ZarodIdidudiApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  ZarodIdidudiInfoFreeSpin ifs;
  std::vector<int> ing;  ///< The jackpot kinds' item ids, which are their prizes' multipliers too, in display order.
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiApplyFirstSlotInfoContent, (), (mb, ifs, ing))

struct ZarodIdidudiSpinSlotResultContent : SLOTS::SpinResultContent {
  int bnl = 0;  ///< Bonus symbols.
  int row = 0;
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiSpinSlotResultContent, (SLOTS::SpinResultContent), (bnl, row))

struct ZarodIdidudiStartMiniGameResultContent {
  std::int64_t micoin = 0;  ///< The coin pick's base amount.
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiStartMiniGameResultContent, (), (micoin))

struct ZarodIdidudiChooseItemMiniGameContent {
  int itx = 0;
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiChooseItemMiniGameContent, (), (itx))

struct ZarodIdidudiChooseItemMiniGameResultContent {
  int itx = 0;
  int iid = 0;             ///< The jackpot kind the coin showed.
  std::int64_t wcoin = 0;  ///< 1 or more only on the answer that ends the pick.
  std::vector<int> rd;     ///< What each of the twelve coins holds.
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiChooseItemMiniGameResultContent, (), (itx, iid, wcoin, rd))

struct ZarodIdidudiChooseTypeFreeSpinContent {
  int fstyp = ZarodIdidudiFreeSpinType::FREE_SPIN_TYPE_NONE;
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiChooseTypeFreeSpinContent, (), (fstyp))

struct ZarodIdidudiChooseFreeSpinTypeResultContent {
  int fstyp = ZarodIdidudiFreeSpinType::FREE_SPIN_TYPE_NONE;
  int fs = 0;
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiChooseFreeSpinTypeResultContent, (), (fstyp, fs))

}  // namespace ZUVI::XARN::ZARODIDIDUDI
