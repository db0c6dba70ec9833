// TienLen's own commands and records on the extension channel, and its reconnect record. The sandbox's table uses
// them too, so both ends read and write one declaration.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN::TienLen {

namespace TienLenCmdIndex {
inline constexpr int TienLenJoinLobbyCmdIndex = 50;
inline constexpr int TienLenReceiveCardListCmdIndex = 0;
inline constexpr int TienLenReceiveAutoWinCmdIndex = 1;
inline constexpr int TienLenPlayCardCmdIndex = 2;
inline constexpr int TienLenReceivePlayCardsResultCmdIndex = 2;
inline constexpr int TienLenPassTurnCmdIndex = 3;
inline constexpr int TienLenReceivePassTurnResultCmdIndex = 3;
inline constexpr int TienLenReceiveNextPlayerCmdIndex = 4;
inline constexpr int TienLenReceiveUserCardLeftCmdIndex = 7;
inline constexpr int TienLenReceiveEndOfTurnResult = 8;
inline constexpr int TienLenReceiveChangeTurnCmdIndex = 10;
inline constexpr int TienLenGetTurnCmdIndex = 101;
inline constexpr int TienLenReceiveGetTurnCmdIndex = 101;
inline constexpr int TienLenReCeiveGetTurnFourPairsCmdIndex = 202;
}  // namespace TienLenCmdIndex

namespace Request {

struct TienLenPlayCardContent {
  std::vector<int> c;  ///< In the order the player chose them.
  int pn = 0;
  std::string st;  ///< The device's local date and time.
};
BOOST_DESCRIBE_STRUCT(TienLenPlayCardContent, (), (c, pn, st))

struct TienLenPassTurnContent {
  int pn = 0;
  std::string st;
};
BOOST_DESCRIBE_STRUCT(TienLenPassTurnContent, (), (pn, st))

struct TienLenGetTurnContent {};
BOOST_DESCRIBE_STRUCT(TienLenGetTurnContent, (), ())

}  // namespace Request

namespace Response {

struct PlayerInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerInfo, (), (pn, uid, pos))

struct ListAutoWin {
  int pn = 0;
  int awk = 0;  ///< The kind of instant win.
};
BOOST_DESCRIBE_STRUCT(ListAutoWin, (), (pn, awk))

struct TienLenJoinLobbyContent {
  std::string gr;
};
BOOST_DESCRIBE_STRUCT(TienLenJoinLobbyContent, (), (gr))

struct TienLenReceiveCardListContent {
  int pgf = 0;  ///< Who plays first.
  int cfp = 0;
  bool aw = false;
  std::vector<PlayerInfo> upi;
  std::vector<int> lc;  ///< The own cards.
};
BOOST_DESCRIBE_STRUCT(TienLenReceiveCardListContent, (), (pgf, cfp, aw, upi, lc))

struct TienLenReceivePlayCardsResultContent {
  int pn = 0;
  std::vector<int> lc;
  std::optional<std::string> em;  ///< Present, even empty, when the play was refused.
};
BOOST_DESCRIBE_STRUCT(TienLenReceivePlayCardsResultContent, (), (pn, lc, em))

struct TienLenReceivePassTurnResultContent {
  int pn = 0;
  int np = 0;
  bool ier = false;
};
BOOST_DESCRIBE_STRUCT(TienLenReceivePassTurnResultContent, (), (pn, np, ier))

struct TienLenReceiveChangeTurnContent {
  int pn = 0;
  bool ier = false;  ///< The round ended: this player leads.
  bool iir = false;
  int cmo = 0;
};
BOOST_DESCRIBE_STRUCT(TienLenReceiveChangeTurnContent, (), (pn, ier, iir, cmo))

struct TienLenReceiveAutoWinContent {
  std::vector<ListAutoWin> li;
};
BOOST_DESCRIBE_STRUCT(TienLenReceiveAutoWinContent, (), (li))

struct TienLenReceiveGetTurnFourPairsContent {};
BOOST_DESCRIBE_STRUCT(TienLenReceiveGetTurnFourPairsContent, (), ())

struct TienLenReceiveGetTurnContent {
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(TienLenReceiveGetTurnContent, (), (pn))

struct TienLenReceiveEndOfTurnResultContent {
  int cuter = 0;  ///< The seat that cut.
  int cutee = 0;  ///< The seat that was cut.
  std::int64_t clo = 0;
  std::int64_t cwi = 0;
};
BOOST_DESCRIBE_STRUCT(TienLenReceiveEndOfTurnResultContent, (), (cuter, cutee, clo, cwi))

struct TienLenReceiveUserCardLeftContent {
  std::vector<std::vector<int>> lc;  ///< Element i: what player number i + 1 still holds.
};
BOOST_DESCRIBE_STRUCT(TienLenReceiveUserCardLeftContent, (), (lc))

struct TienLenReceiveNextPlayerContent {
  int np = 0;
  bool iir = false;  ///< Only then does it count.
  bool ier = false;
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(TienLenReceiveNextPlayerContent, (), (np, iir, ier, pn))

struct XarnRecUpdatePlayerInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::string Name;
  int fr = 0;
  int nuc = 0;  ///< Cards held.
  std::vector<int> c;
  int pst = 0;  ///< 0 for one who plays.
};
BOOST_DESCRIBE_STRUCT(XarnRecUpdatePlayerInfo, (), (pn, uid, pos, Name, fr, nuc, c, pst))

struct XarnTLRecResult {
  int pn = 0;
  int ty = 0;
  int fr = 0;
};
BOOST_DESCRIBE_STRUCT(XarnTLRecResult, (), (pn, ty, fr))

struct XarnTLRecMatchData {
  std::optional<std::vector<XarnRecUpdatePlayerInfo>> upi;
  std::string lc;  ///< The cards on the table, joined by ",".
  bool dl = false;
  std::vector<XarnTLRecResult> rs;
  int cp = 0;  ///< Whose turn it is.
  int pn = 0;
  bool ier = false;
  bool iir = false;
  int tor = 0;  ///< Milliseconds left of the turn.
  /// Present when there is no match to restore.
  std::optional<std::vector<XarnRecUpdatePlayerInfo>> mt;
};
BOOST_DESCRIBE_STRUCT(XarnTLRecMatchData, (), (upi, lc, dl, rs, cp, pn, ier, iir, tor, mt))

struct XarnTLRecContent {
  std::optional<XarnTLRecMatchData> mt;
  bool isp = false;
};
BOOST_DESCRIBE_STRUCT(XarnTLRecContent, (), (mt, isp))

}  // namespace Response

}  // namespace ZUVI::XARN::TienLen
