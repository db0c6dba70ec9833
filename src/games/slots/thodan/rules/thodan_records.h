// ThoDan's records: a spin is a coin times a column level; its answer carries the star meter, and the statue board
// has its own start and picks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::THODAN {

namespace ThoDanCmdIndex {
inline constexpr int ThoDanMatchID = 1;
inline constexpr int ThoDanSpinSlotCmdIndex = SLOTS::LineSlotCmd::kSpin;
inline constexpr int ThoDanApplyFirstSlotInfoCmdIndex = SLOTS::LineSlotCmd::kFirstInfo;
inline constexpr int ThoDanSpinSlotResultCmdIndex = SLOTS::LineSlotCmd::kSpinResult;
inline constexpr int ThoDanStartMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusStart;
inline constexpr int ThoDanChooseItemMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
inline constexpr int ThoDanVinhDanhResultCmdIndex = SLOTS::LineSlotCmd::kHonour;
}  // namespace ThoDanCmdIndex

struct ThoDanSpinSlotContent {
  std::int64_t bm = 0;  ///< The coin times the column level's multiplier.
  int ddc = 1;          ///< The column level, from 1.
};
BOOST_DESCRIBE_STRUCT(ThoDanSpinSlotContent, (), (bm, ddc))

struct ThoDanInfoFreeSpin {
  int fs = 0;
  std::int64_t bm = 0;
  std::string ddc;  ///< The column level from 1, as a decimal text.
};
BOOST_DESCRIBE_STRUCT(ThoDanInfoFreeSpin, (), (fs, bm, ddc))

/// The star meter: the coins it has gathered, its stars, and the stars that open the statue board.
struct ThoDanInfoMiniGame {
  std::int64_t micoin = 0;
  int migp = 0;
  int migpmx = 0;
};
BOOST_DESCRIBE_STRUCT(ThoDanInfoMiniGame, (), (micoin, migp, migpmx))

struct ThoDanApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  std::optional<ThoDanInfoFreeSpin> ifs;
  std::optional<ThoDanInfoMiniGame> ing;
};
BOOST_DESCRIBE_STRUCT(ThoDanApplyFirstSlotInfoContent, (), (mb, ifs, ing))

/// What one symbol won over its ways.
struct ThoDanResultWin {
  int sbid = 0;
  std::int64_t wcoin = 0;
};
BOOST_DESCRIBE_STRUCT(ThoDanResultWin, (), (sbid, wcoin))

struct ThoDanSpinSlotResultContent {
  std::int64_t bm = 0;
  int ddc = 1;
  int migpmx = 0;
  int migp = 0;
  std::int64_t micoin = 0;
  std::int64_t c = 0;
  int scl = 0;
  int fs = 0;
  std::vector<std::string> tr;
  std::vector<ThoDanResultWin> rd;
};
BOOST_DESCRIBE_STRUCT(ThoDanSpinSlotResultContent, (), (bm, ddc, migpmx, migp, micoin, c, scl, fs, tr, rd))

struct ThoDanStartMiniGameResultContent {
  std::vector<std::string> rd;  ///< The board, one text a column, its rows' item codes top first.
  std::int64_t micoin = 0;
};
BOOST_DESCRIBE_STRUCT(ThoDanStartMiniGameResultContent, (), (rd, micoin))

struct ThoDanChooseItemMiniGameContent {
  int itx = 0;
};
BOOST_DESCRIBE_STRUCT(ThoDanChooseItemMiniGameContent, (), (itx))

struct ThoDanChooseItemMiniGameResultContent {
  int itx = 0;
  int iid = 0;  ///< The picked button's arrow, which is the statue's step.
  int rtw = 0;
  std::int64_t wcoin = 0;
  int fs = 0;
  std::vector<int> rd;  ///< The three buttons' arrows.
  bool ied = false;     ///< The last pick.
};
BOOST_DESCRIBE_STRUCT(ThoDanChooseItemMiniGameResultContent, (), (itx, iid, rtw, wcoin, fs, rd, ied))

}  // namespace ZUVI::XARN::THODAN
