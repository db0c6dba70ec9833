// The commands of LockItLink, the hold-and-respin machine of five reels of three: the spin and its result, the entry
// information, the bonus round's start and each of its respins, as they stand on the wire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::XARN::LOCKITLINK {

namespace LockItLinkCmd {
inline constexpr int kSpin = 2;
inline constexpr int kFirstInfo = 7;
inline constexpr int kSpinResult = 9;
inline constexpr int kBonusStart = 20;  ///< The request and its answer.
inline constexpr int kRespin = 21;      ///< The request and its answer.
inline constexpr int kHonour = 22;
}  // namespace LockItLinkCmd

/// A spin: the bet amount, one entry of the bet list. The body carries it once more beside "c" as "BetMoney".
struct LockItLinkSpinContent {
  std::int64_t bm = 0;
};
BOOST_DESCRIBE_STRUCT(LockItLinkSpinContent, (), (bm))
inline constexpr char kBetMoneyKey[] = "BetMoney";

struct LockItLinkBonusRequestContent {};
BOOST_DESCRIBE_STRUCT(LockItLinkBonusRequestContent, (), ())

/// The player's last spin: the lines as a comma list, the bet amount and the free spins still owed.
struct LockItLinkSpinInfo {
  std::string ddc;
  std::int64_t bm = 0;
  int fs = 0;
};
BOOST_DESCRIBE_STRUCT(LockItLinkSpinInfo, (), (ddc, bm, fs))

struct LockItLinkFirstInfoContent {
  std::int64_t mb = 0;
  std::int64_t mib = 0;
  std::optional<LockItLinkSpinInfo> ifs;
};
BOOST_DESCRIBE_STRUCT(LockItLinkFirstInfoContent, (), (mb, mib, ifs))

/// One spin's result: the symbols ("tr") and the values of its hearts ("drws"), one text of three numbers a reel; its
/// winning lines by symbol; the free spins left after it and the respins of a bonus round that it opens ("migp").
struct LockItLinkSpinResultContent {
  std::int64_t bm = 0;
  std::string ddc;
  std::int64_t c = 0;
  int scl = 0;
  int bnl = 0;
  int fs = 0;
  int migp = 0;
  std::vector<int> fwc;
  std::vector<SLOTS::ResultWin> rd;
  std::vector<std::string> tr;
  std::vector<std::string> drws;
};
BOOST_DESCRIBE_STRUCT(LockItLinkSpinResultContent, (), (bm, ddc, c, scl, bnl, fs, migp, fwc, rd, tr, drws))

/// The bonus round opened: the hearts locked ("btr", 1 or more a locked symbol's id), their values, the respins.
struct LockItLinkBonusStartContent {
  std::int64_t bm = 0;
  int migp = 0;
  int migpmx = 0;
  std::vector<std::string> btr;
  std::vector<std::vector<std::string>> rd;
  std::vector<std::string> drws;
};
BOOST_DESCRIBE_STRUCT(LockItLinkBonusStartContent, (), (bm, migp, migpmx, btr, rd, drws))

/// One respin of the round. A win above nothing ends it.
struct LockItLinkRespinContent {
  std::int64_t c = 0;
  std::int64_t bm = 0;
  int migp = 0;
  int migpmx = 0;
  std::vector<std::string> tr;
  std::vector<std::string> btr;
  std::vector<std::vector<std::string>> rd;
  std::vector<std::string> drws;
};
BOOST_DESCRIBE_STRUCT(LockItLinkRespinContent, (), (c, bm, migp, migpmx, tr, btr, rd, drws))

}  // namespace ZUVI::XARN::LOCKITLINK
