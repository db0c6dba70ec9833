// A card match as it stands when a player walks in ("gd"), and Poker's result ("em"). `pn` is a player's number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN {

// Each game has its own player record because the keys differ in spelling and not just in number,
// so the structs can't be merged without breaking the parsing.
struct XarnMatchDataMB {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  // JSON keys are case-sensitive: this is "Name", but "name" in the TL and XiTo records.
  std::string Name;
  int st = 0;
};
BOOST_DESCRIBE_STRUCT(XarnMatchDataMB, (), (pn, uid, pos, Name, st))

struct XarnMBMidGameDataContent {
  // The list's key varies as well: `md` here, `mt` for TL, SL and XiTo, and `upi` for Lieng and
  // Phom.
  std::vector<XarnMatchDataMB> md;
};
BOOST_DESCRIBE_STRUCT(XarnMBMidGameDataContent, (), (md))

struct XarnMatchDataTL {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::string name;
  int fr = 0;
  // A count only; this record has no list that would say which cards they are.
  int nuc = 0;  ///< Cards in hand.
  int pst = 0;
};
BOOST_DESCRIBE_STRUCT(XarnMatchDataTL, (), (pn, uid, pos, name, fr, nuc, pst))

struct XarnTLMidGameDataContent {
  std::vector<XarnMatchDataTL> mt;
};
BOOST_DESCRIBE_STRUCT(XarnTLMidGameDataContent, (), (mt))

struct XarnMatchDataSL {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::string Name;
  // Spelled `pst` as in TL, where the otherwise equal MB record has `st`.
  int pst = 0;
};
BOOST_DESCRIBE_STRUCT(XarnMatchDataSL, (), (pn, uid, pos, Name, pst))

struct XarnSLMidGameDataContent {
  std::vector<XarnMatchDataSL> mt;
};
BOOST_DESCRIBE_STRUCT(XarnSLMidGameDataContent, (), (mt))

struct XarnLiengUserPlayerInfo {
  int pn = 0;
  // A 64-bit integer just like `c`, so CoinsFit would check it as coins; name `uid` among its
  // exceptions, which hold at any depth.
  std::int64_t uid = 0;
  int pos = 0;
  std::string Name;
  std::int64_t c = 0;
  int st = 0;
  int cfl = 0;
};
BOOST_DESCRIBE_STRUCT(XarnLiengUserPlayerInfo, (), (pn, uid, pos, Name, c, st, cfl))

struct XarnLiengGroupCoinDataInfo {
  // The same keys and types as in XarnXiToGroupCoinData.
  int gci = 0;
  std::vector<int> lpn;
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(XarnLiengGroupCoinDataInfo, (), (gci, lpn, c))

struct XarnLiengMidGameDataContent {
  std::vector<XarnLiengUserPlayerInfo> upi;
  std::vector<XarnLiengGroupCoinDataInfo> gdt;
};
BOOST_DESCRIBE_STRUCT(XarnLiengMidGameDataContent, (), (upi, gdt))

struct XarnMatchDataXiTo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::string name;
  std::int64_t c = 0;
  // A list per player, which the Lieng record doesn't have; that one has `st` instead.
  std::vector<int> dc;
  int cfl = 0;
};
BOOST_DESCRIBE_STRUCT(XarnMatchDataXiTo, (), (pn, uid, pos, name, c, dc, cfl))

struct XarnXiToGroupCoinData {
  int gci = 0;
  std::vector<int> lpn;
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(XarnXiToGroupCoinData, (), (gci, lpn, c))

struct XarnXiToMidGameDataContent {
  std::vector<XarnMatchDataXiTo> mt;
  std::vector<XarnXiToGroupCoinData> gdt;
};
BOOST_DESCRIBE_STRUCT(XarnXiToMidGameDataContent, (), (mt, gdt))

struct XarnPhomDataPhom {
  std::vector<int> ac;
  bool il = false;
  int eac = 0;
  std::vector<int> lc;
  int id = 0;
  // Each entry carries a player's number of its own, besides the one of the XarnMathDataPhom that
  // holds it.
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(XarnPhomDataPhom, (), (ac, il, eac, lc, id, pn))

struct XarnMathDataPhom {
  std::int64_t uid = 0;
  int pos = 0;
  std::vector<int> csd;
  bool ul = false;
  // Nested two deep: upi[i].pl[j] is one entry, with further lists of its own.
  std::vector<XarnPhomDataPhom> pl;
  bool idowned = false;
  int pn = 0;
  std::string Name;
  std::vector<int> cr;
};
BOOST_DESCRIBE_STRUCT(XarnMathDataPhom, (), (uid, pos, csd, ul, pl, idowned, pn, Name, cr))

struct XarnMathDataPhomContent {
  int rct = 0;
  int nch = 0;
  int ri = 0;
  std::vector<XarnMathDataPhom> upi;
};
BOOST_DESCRIBE_STRUCT(XarnMathDataPhomContent, (), (rct, nch, ri, upi))

struct XarnPokerMatchResultData {
  int pn = 0;
  int ty = 0;
  // CoinsFit refuses a negative amount here; SignedAmountsFit is the check that admits one.
  std::int64_t wcoin = 0;
  std::vector<std::int64_t> pots;
  std::vector<int> lc;
  std::vector<int> ustc;
  std::vector<int> tstc;
};
BOOST_DESCRIBE_STRUCT(XarnPokerMatchResultData, (), (pn, ty, wcoin, pots, lc, ustc, tstc))

struct XarnPokerMatchResultInfoContent {
  bool suc = false;
  std::string mess;
  // Minus one until the frame sets it, as in XarnMathResultInfoContent.
  std::int64_t du = -1;
  // A list of lists, whose rows are objects read by key, unlike the positional rows of
  // XarnMathResultInfoContent. HoldToBounds limits each list by itself, so 500 inner lists of 500
  // rows would still pass.
  std::vector<std::vector<XarnPokerMatchResultData>> rd;
  std::string rmi;
};
BOOST_DESCRIBE_STRUCT(XarnPokerMatchResultInfoContent, (), (suc, mess, du, rd, rmi))

}  // namespace ZUVI::XARN
