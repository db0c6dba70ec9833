// The commands and records of the shedding games (TienLen, BigTwo) on the extension channel, and their resumed
// match. The sandbox's tables use them too, so both ends read and write one declaration.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::CARDS::SHEDDING {

namespace Cmd {
inline constexpr int JoinLobby = 50;
inline constexpr int ReceiveCardList = 0;
inline constexpr int ReceiveAutoWin = 1;
inline constexpr int PlayCard = 2;
inline constexpr int ReceivePlayCardsResult = 2;
inline constexpr int PassTurn = 3;
inline constexpr int ReceivePassTurnResult = 3;
inline constexpr int ReceiveNextPlayer = 4;
inline constexpr int ReceiveUserCardLeft = 7;
inline constexpr int ReceiveEndOfTurnResult = 8;
inline constexpr int ReceiveChangeTurn = 10;
inline constexpr int GetTurn = 101;
inline constexpr int ReceiveGetTurn = 101;
inline constexpr int ReceiveGetTurnFourPairs = 202;
}  // namespace Cmd

namespace Request {

struct PlayCardContent {
  std::vector<int> c;  ///< In the order the player chose them.
  int pn = 0;
  std::string st;  ///< The device's local date and time.
};
BOOST_DESCRIBE_STRUCT(PlayCardContent, (), (c, pn, st))

struct PassTurnContent {
  int pn = 0;
  std::string st;
};
BOOST_DESCRIBE_STRUCT(PassTurnContent, (), (pn, st))

struct GetTurnContent {};
BOOST_DESCRIBE_STRUCT(GetTurnContent, (), ())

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

struct JoinLobbyContent {
  std::string gr;
};
BOOST_DESCRIBE_STRUCT(JoinLobbyContent, (), (gr))

struct ReceiveCardListContent {
  int pgf = 0;  ///< Who plays first.
  int cfp = 0;
  bool aw = false;
  std::vector<PlayerInfo> upi;
  std::vector<int> lc;  ///< The own cards.
};
BOOST_DESCRIBE_STRUCT(ReceiveCardListContent, (), (pgf, cfp, aw, upi, lc))

struct ReceivePlayCardsResultContent {
  int pn = 0;
  std::vector<int> lc;
  std::optional<std::string> em;  ///< Present, even empty, when the play was refused.
  bool ib = false;                ///< The player has one card left.
};
BOOST_DESCRIBE_STRUCT(ReceivePlayCardsResultContent, (), (pn, lc, em, ib))

struct ReceivePassTurnResultContent {
  int pn = 0;
  int np = 0;
  bool ier = false;
};
BOOST_DESCRIBE_STRUCT(ReceivePassTurnResultContent, (), (pn, np, ier))

struct ReceiveChangeTurnContent {
  int pn = 0;
  bool ier = false;  ///< The round ended: this player leads.
  bool iir = false;
  int cmo = 0;
};
BOOST_DESCRIBE_STRUCT(ReceiveChangeTurnContent, (), (pn, ier, iir, cmo))

struct ReceiveAutoWinContent {
  std::vector<ListAutoWin> li;
};
BOOST_DESCRIBE_STRUCT(ReceiveAutoWinContent, (), (li))

struct ReceiveGetTurnFourPairsContent {};
BOOST_DESCRIBE_STRUCT(ReceiveGetTurnFourPairsContent, (), ())

struct ReceiveGetTurnContent {
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(ReceiveGetTurnContent, (), (pn))

struct ReceiveEndOfTurnResultContent {
  int cuter = 0;  ///< The seat that cut.
  int cutee = 0;  ///< The seat that was cut.
  std::int64_t clo = 0;
  std::int64_t cwi = 0;
};
BOOST_DESCRIBE_STRUCT(ReceiveEndOfTurnResultContent, (), (cuter, cutee, clo, cwi))

struct ReceiveUserCardLeftContent {
  std::vector<std::vector<int>> lc;  ///< Element i: what player number i + 1 still holds.
};
BOOST_DESCRIBE_STRUCT(ReceiveUserCardLeftContent, (), (lc))

struct ReceiveNextPlayerContent {
  int np = 0;
  bool iir = false;  ///< Only then does it count.
  bool ier = false;
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(ReceiveNextPlayerContent, (), (np, iir, ier, pn))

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

struct RecResult {
  int pn = 0;
  int ty = 0;
  int fr = 0;
};
BOOST_DESCRIBE_STRUCT(RecResult, (), (pn, ty, fr))

struct RecMatchData {
  std::optional<std::vector<XarnRecUpdatePlayerInfo>> upi;
  std::string lc;  ///< The cards on the table, joined by ",".
  bool dl = false;
  std::vector<RecResult> rs;
  int cp = 0;  ///< Whose turn it is.
  int pn = 0;
  bool ier = false;
  bool iir = false;
  int tor = 0;  ///< Milliseconds left of the turn.
  /// Present when there is no match to restore.
  std::optional<std::vector<XarnRecUpdatePlayerInfo>> mt;
};
BOOST_DESCRIBE_STRUCT(RecMatchData, (), (upi, lc, dl, rs, cp, pn, ier, iir, tor, mt))

struct RecContent {
  std::optional<RecMatchData> mt;
  bool isp = false;
};
BOOST_DESCRIBE_STRUCT(RecContent, (), (mt, isp))

}  // namespace Response

}  // namespace ZUVI::CARDS::SHEDDING
