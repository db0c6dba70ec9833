// ZuvIzov's own records. The spin request and the winners' feed are the line slots' (games/slots/kit/rules).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::ZUVIZOV {

namespace ZuvIzovCmdIndex {
inline constexpr int ZuvIzovSpinSlotCmdIndex = SLOTS::LineSlotCmd::kSpin;
inline constexpr int ZuvIzovApplyFirstSlotInfoCmdIndex = SLOTS::LineSlotCmd::kFirstInfo;
inline constexpr int ZuvIzovSpinSlotResultCmdIndex = SLOTS::LineSlotCmd::kSpinResult;
/// The answer to the choice comes back under the same id.
inline constexpr int ZuvIzovChooseTypeFreeSpinCmdIndex = 20;
inline constexpr int ZuvIzovChooseItemMiniGameCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
inline constexpr int ZuvIzovChooseItemMiniGameResultCmdIndex = SLOTS::LineSlotCmd::kBonusPick;
inline constexpr int ZuvIzovVinhDanhResultCmdIndex = SLOTS::LineSlotCmd::kHonour;
}  // namespace ZuvIzovCmdIndex

/// The free spins that the server still holds for the player.
struct ZuvIzovInfoFreeSpin {
  int fstyp = -1;  ///< Below 0: none; 0: waiting for a choice of type; above: the type chosen.
  int fs = 0;
  std::int64_t bm = 0;  ///< Their total bet.
  std::string ddc;      ///< Their lines as a comma list: the count of entries is the number of lines.
};
BOOST_DESCRIBE_STRUCT(ZuvIzovInfoFreeSpin, (), (fstyp, fs, bm, ddc))

/// The red-envelope counter.
struct ZuvIzovInfoMiniGame {
  std::int64_t micoin = 0;  ///< The pot.
  int migp = 0;             ///< Points collected.
  int migpmx = 0;           ///< Points that open the game.
};
BOOST_DESCRIBE_STRUCT(ZuvIzovInfoMiniGame, (), (micoin, migp, migpmx))

struct ZuvIzovApplyFirstSlotInfoContent {
  std::int64_t mb = 0;
  ZuvIzovInfoFreeSpin ifs;
  ZuvIzovInfoMiniGame ing;
};
BOOST_DESCRIBE_STRUCT(ZuvIzovApplyFirstSlotInfoContent, (), (mb, ifs, ing))

struct ZuvIzovSpinSlotResultContent : SLOTS::SpinResultContent {
  /// During free spins, the reels before some of their cells turned wild.
  std::optional<std::vector<std::string>> trr;
  std::int64_t micoin = 0;
  int migp = 0;
  int migpmx = 0;
};
BOOST_DESCRIBE_STRUCT(ZuvIzovSpinSlotResultContent, (SLOTS::SpinResultContent), (trr, micoin, migp, migpmx))

struct ZuvIzovChooseTypeFreeSpinContent {
  int fstyp = 0;
};
BOOST_DESCRIBE_STRUCT(ZuvIzovChooseTypeFreeSpinContent, (), (fstyp))

struct ZuvIzovTypeChooseFreeSpinResultContent {
  int fstyp = 0;
  int fs = 0;  ///< Free spins granted.
};
BOOST_DESCRIBE_STRUCT(ZuvIzovTypeChooseFreeSpinResultContent, (), (fstyp, fs))

struct ZuvIzovChooseItemMiniGameContent {
  int giidx = 0;  ///< The envelope picked.
};
BOOST_DESCRIBE_STRUCT(ZuvIzovChooseItemMiniGameContent, (), (giidx))

struct ZuvIzovChooseItemMiniGameResultContent {
  int girev = 0;  ///< The envelope picked.
  std::int64_t c = 0;
  std::vector<int> rd;  ///< What each envelope held, by envelope.
};
BOOST_DESCRIBE_STRUCT(ZuvIzovChooseItemMiniGameResultContent, (), (girev, c, rd))

using ZuvIzovVinhDanhResultContent = SLOTS::HonourContent;

}  // namespace ZUVI::XARN::ZUVIZOV
