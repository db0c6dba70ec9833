// RazOvur's commands and records on the extension channel, the resumed match, and the showdown text of a result:
// "head@" then one entry a player, "@" between entries, "_" between an entry's fields. The sandbox's table speaks
// them too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::XARN::RazOvur {

namespace Cmd {
inline constexpr int Deal = 0;
inline constexpr int BinhDone = 1;
inline constexpr int BinhLai = 2;
inline constexpr int Special = 3;
inline constexpr int ViewAll = 4;
inline constexpr int DealComplete = 5;
inline constexpr int SwapListCard = 8;
}  // namespace Cmd

/// An arrangement: positions 0-2 the top row, 3-7 the middle, 8-12 the bottom.
inline constexpr std::size_t kHandSize = 13;

namespace Request {

struct RazOvurSwapListCardContent {
  int pn = 0;
  std::string c;  ///< "0,1,2-3,4,5,6,7-8,9,10,11,12".
  int sc = 0;     ///< The panel's swap counter before this send.
};
BOOST_DESCRIBE_STRUCT(RazOvurSwapListCardContent, (), (pn, c, sc))

struct RazOvurBinhDoneContent {
  std::string st;
  int pn = 0;
  std::vector<int> c;
};
BOOST_DESCRIBE_STRUCT(RazOvurBinhDoneContent, (), (st, pn, c))

struct RazOvurBinhLaiContent {
  int pn = 0;
  std::string st;
};
BOOST_DESCRIBE_STRUCT(RazOvurBinhLaiContent, (), (pn, st))

struct RazOvurSendDealCardCompleteContent {};
BOOST_DESCRIBE_STRUCT(RazOvurSendDealCardCompleteContent, (), ())

}  // namespace Request

namespace Response {

struct RazOvurUpdatePlayerInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
};
BOOST_DESCRIBE_STRUCT(RazOvurUpdatePlayerInfo, (), (pn, uid, pos))

struct RazOvurListBinhSan {
  std::vector<int> bst;  ///< The types of the top, middle and bottom rows.
  std::vector<int> lc;
};
BOOST_DESCRIBE_STRUCT(RazOvurListBinhSan, (), (bst, lc))

struct RazOvurdistributecardsContent {
  std::vector<RazOvurUpdatePlayerInfo> upi;
  std::vector<int> lc;
  int mbt = 0;  ///< The special hand dealt: 0 none, 10 to 18.
  std::vector<RazOvurListBinhSan> bsl;
};
BOOST_DESCRIBE_STRUCT(RazOvurdistributecardsContent, (), (upi, lc, mbt, bsl))

/// The answer to done, and to re-arrange (whose `em` means nothing).
struct RazOvurBinhDoneContent {
  int pn = 0;
  std::optional<std::string> em;  ///< Present, even empty, when the arrangement was refused.
};
BOOST_DESCRIBE_STRUCT(RazOvurBinhDoneContent, (), (pn, em))

struct RazOvurSwapListCardsContent {
  int sc = 0;
};
BOOST_DESCRIBE_STRUCT(RazOvurSwapListCardsContent, (), (sc))

/// One row a player: item 1 the total, 4 the aces, 5 the scoop, 6 to 8 the rows, 9 the nickname.
struct RazOvurViewAllContent {
  std::vector<std::vector<std::string>> rs;
  std::vector<std::vector<int>> lc;
  std::vector<bool> rul;  ///< Row i's player had finished arranging.
};
BOOST_DESCRIBE_STRUCT(RazOvurViewAllContent, (), (rs, lc, rul))

struct XarnRecUpdatePlayerInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::string Name;
  int fr = 0;
  int nuc = 0;
  std::string c;
  int st = 0;  ///< 1: done.
};
BOOST_DESCRIBE_STRUCT(XarnRecUpdatePlayerInfo, (), (pn, uid, pos, Name, fr, nuc, c, st))

struct XarnMBRecPlayerList {
  std::vector<XarnRecUpdatePlayerInfo> md;
};
BOOST_DESCRIBE_STRUCT(XarnMBRecPlayerList, (), (md))

struct XarnMBRecMatchData {
  int RoomID = 0;
  std::vector<int> MyCards;
  int RazOvurType = 0;
  int IsReady = 0;
  int RemainTime = 0;  ///< Milliseconds of arranging left.
  XarnMBRecPlayerList PlayerList;
  XarnMathResultInfoContent DataResult;
  RazOvurViewAllContent ResultMatch;
  bool dl = false;
};
BOOST_DESCRIBE_STRUCT(XarnMBRecMatchData, (),
                      (RoomID, MyCards, RazOvurType, IsReady, RemainTime, PlayerList, DataResult, ResultMatch, dl))

}  // namespace Response

/// One player's entry of the showdown text.
struct ShowdownEntry {
  std::int64_t userId = 0;
  std::vector<int> fullCard;  ///< In row order.
  int diemchitong = 0;
  int diemchi1 = 0;
  int diemchi2 = 0;
  int diemchi3 = 0;
  int diemChiAch = 0;
  int diemchitong2 = 0;
  int razovurtype = 0;  ///< 10 to 18 for a special hand.
  int diemchitong3 = 0;
  std::string trangthai;  ///< "T" shows no rows.
};

/// The entries after the head; a field that is no number reads as 0, a card that is none is left out.
std::vector<ShowdownEntry> ParseShowdown(std::string_view rmi);
std::string WriteShowdown(const std::vector<ShowdownEntry>& entries);
/// The order of the panel as the swap request carries it.
std::string SwapText(const std::vector<int>& cards);

}  // namespace ZUVI::XARN::RazOvur
