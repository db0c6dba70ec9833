// ReviRod's own records. The spin request, the line wins and the winners' feed are the line slots'
// (games/slots/kit/rules).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::REVIROD {

namespace ReviRodCmdIndex {
inline constexpr int ReviRodSpinSlotCmdIndex = SLOTS::LineSlotCmd::kSpin;
inline constexpr int ReviRodApplyFirstSlotInfoCmdIndex = SLOTS::LineSlotCmd::kFirstInfo;
inline constexpr int ReviRodSpinSlotResultCmdIndex = SLOTS::LineSlotCmd::kSpinResult;
inline constexpr int ReviRodStartMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusStart;
inline constexpr int ReviRodStartMiniGameResultCmdIndex = SLOTS::LineSlotCmd::kBonusStart;
inline constexpr int ReviRodChooseItemMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
inline constexpr int ReviRodChooseItemMiniGameResultCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
inline constexpr int ReviRodVinhDanhResultCmdIndex = SLOTS::LineSlotCmd::kHonour;
}  // namespace ReviRodCmdIndex

/// The free spins that the server still holds for the player.
struct ReviRodInfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;  ///< Their total bet.
  std::string ddc;      ///< Their lines as a comma list: the count of entries is the number of lines.
};
BOOST_DESCRIBE_STRUCT(ReviRodInfoFreeSpin, (), (fs, bm, ddc))

/// The beasts' meter.
struct ReviRodInfoMiniGame {
  std::int64_t micoin = 0;  ///< The coin board's base amount.
  int migp = 0;             ///< Points collected.
  int migpmx = 0;           ///< Points that open the coin board; 0 while the server has none.
};
BOOST_DESCRIBE_STRUCT(ReviRodInfoMiniGame, (), (micoin, migp, migpmx))

struct ReviRodApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  ReviRodInfoFreeSpin ifs;
  ReviRodInfoMiniGame ing;
};
BOOST_DESCRIBE_STRUCT(ReviRodApplyFirstSlotInfoContent, (), (mb, ifs, ing))

struct ReviRodSpinSlotResultContent : SLOTS::SpinResultContent {
  std::int64_t micoin = 0;
  int migp = 0;
  int migpmx = 0;
};
BOOST_DESCRIBE_STRUCT(ReviRodSpinSlotResultContent, (SLOTS::SpinResultContent), (micoin, migp, migpmx))

/// The coin board's prize table: each prize is the base amount times a multiplier.
struct ReviRodStartMiniGameResultContent {
  std::vector<int> mirg;
  std::int64_t micoin = 0;
};
BOOST_DESCRIBE_STRUCT(ReviRodStartMiniGameResultContent, (), (mirg, micoin))

struct ReviRodChooseItemMiniGameContent {
  int itx = 0;  ///< The coin picked.
};
BOOST_DESCRIBE_STRUCT(ReviRodChooseItemMiniGameContent, (), (itx))

struct ReviRodChooseItemMiniGameResultContent {
  int itx = 0;
  int iid = 0;             ///< The kind the coin showed, 1 to 5.
  std::int64_t wcoin = 0;  ///< Above 0 only on the answer that ends the board.
};
BOOST_DESCRIBE_STRUCT(ReviRodChooseItemMiniGameResultContent, (), (itx, iid, wcoin))

using ReviRodVinhDanhResultContent = SLOTS::HonourContent;

}  // namespace ZUVI::XARN::REVIROD
