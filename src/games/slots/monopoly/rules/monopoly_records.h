// The commands of Monopoly, the board machine of five reels of four: the spin and its result with its money board,
// the entry information, the prize strip, the utility bonus and its hand picks, the money cards before a free spin
// and the draw of extra free spins, as they stand on the wire.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::MONOPOLY {

namespace MonopolyCmd {
inline constexpr int kSpin = 2;
inline constexpr int kFirstInfo = 7;
inline constexpr int kSpinResult = 9;
inline constexpr int kPrizeStrip = 21;  ///< The request and its answer.
inline constexpr int kHonour = 22;
inline constexpr int kUtility = 23;
inline constexpr int kPickHand = 24;  ///< The request names no hand: the server alone decides.
inline constexpr int kMoneyCard = 25;
inline constexpr int kExtraSpins = 26;
}  // namespace MonopolyCmd

/// The feature that a result names next.
namespace Feature {
inline constexpr int kPrizeStrip = 9;
inline constexpr int kUtility = 10;
inline constexpr int kFreeSpins = 11;
inline constexpr int kExtraSpins = 12;
}  // namespace Feature

/// A spin: its stake. The body carries it once more beside "c" and "p" as "BetMoney".
struct MonopolySpinContent {
  std::int64_t bm = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolySpinContent, (), (bm))
inline constexpr char kBetMoneyKey[] = "BetMoney";

/// The money card turned, 0 to 4; carried once more beside "c" and "p" as "ItemMoneySelected".
struct MonopolyMoneyCardContent {
  int itx = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyMoneyCardContent, (), (itx))
inline constexpr char kItemMoneyKey[] = "ItemMoneySelected";

struct MonopolyEmptyContent {};
BOOST_DESCRIBE_STRUCT(MonopolyEmptyContent, (), ())

struct MonopolySpinInfo {
  int fs = 0;
  int exfs = 0;
  int itx = 0;
  std::vector<int> rd;
  std::int64_t bm = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolySpinInfo, (), (fs, exfs, itx, rd, bm))

struct MonopolyFirstInfoContent {
  std::int64_t mb = 0;
  std::int64_t mib = 0;
  std::optional<MonopolySpinInfo> ifs;
};
BOOST_DESCRIBE_STRUCT(MonopolyFirstInfoContent, (), (mb, mib, ifs))

/// One spin's result: the symbols ("tr") and the money board ("ttr"), one text of four numbers a reel; the money
/// collected at this bet by kind ("ttc"); the feature it opens ("bgcp").
struct MonopolySpinResultContent {
  std::vector<std::string> tr;
  std::int64_t bm = 0;
  std::string ddc;
  std::int64_t c = 0;
  std::vector<SLOTS::ResultWin> rd;
  std::vector<std::string> ttr;
  std::map<int, std::int64_t> ttc;
  int bgcp = 0;
  int scl = 0;
  int fs = 0;
  int exfs = 0;
  int tpfs = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolySpinResultContent, (), (tr, bm, ddc, c, rd, ttr, ttc, bgcp, scl, fs, exfs, tpfs))

struct MonopolyPrizeStripContent {
  int sbid = 0;
  std::int64_t wcoin = 0;
  int bgcp = 0;
  int fs = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyPrizeStripContent, (), (sbid, wcoin, bgcp, fs))

struct MonopolyUtilityContent {
  std::int64_t micoin = 0;
  std::vector<std::int64_t> wcoins;
};
BOOST_DESCRIBE_STRUCT(MonopolyUtilityContent, (), (micoin, wcoins))

struct MonopolyPickHandContent {
  int sbid = 0;
  int spii = 0;
  std::int64_t micoin = 0;
  int bgcp = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyPickHandContent, (), (sbid, spii, micoin, bgcp))

struct MonopolyMoneyCardsContent {
  int itx = 0;
  std::vector<int> rd;
};
BOOST_DESCRIBE_STRUCT(MonopolyMoneyCardsContent, (), (itx, rd))

struct MonopolyExtraSpinsContent {
  int sbid = 0;
  int bgcp = 0;
  int fs = 0;
  int exfs = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyExtraSpinsContent, (), (sbid, bgcp, fs, exfs))

}  // namespace ZUVI::XARN::MONOPOLY
