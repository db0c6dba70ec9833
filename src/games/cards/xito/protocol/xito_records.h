// The commands and records of XiTo on the extension channel, its resumed match and the hidden cards of a result. The
// sandbox's table uses them too, so both ends read and write one declaration. A card is 0..51 (rank = card / 4, the 2
// lowest and the ace highest; suit = card % 4), 52 a card turned down. A player number (`pn`, `np`, `rfp`, `cp`) is a
// player's place in the running match, from 1. Coins are table money: what a player brought to the table.
//
// A player's cards come in the server's order: the first face-up card, the card turned down, then the later ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN::XiTo {

namespace Cmd {
inline constexpr int CardList = 0;  ///< The deal of the first two cards.
inline constexpr int Call = 1;      ///< Answer only: a player followed.
inline constexpr int Raise = 3;
inline constexpr int Check = 4;
inline constexpr int Fold = 5;
inline constexpr int CallAndCheck = 9;   ///< Request only: follow the open bet.
inline constexpr int CallAndRaise = 10;  ///< Request only: follow the open bet and raise on it.
inline constexpr int NextCard = 26;
inline constexpr int DonTay = 28;  ///< Bring money to the table.
inline constexpr int LatTay = 29;  ///< Show the cards; no answer is read.
inline constexpr int ShowCardAllUser = 30;
inline constexpr int OutGame = 50;
}  // namespace Cmd

/// What the player to act may do (`nac`).
namespace Action {
inline constexpr int EndRound = 53;
inline constexpr int EndMatch = 54;
inline constexpr int RaiseOrCheck = 90;  ///< Nothing to follow: check or raise.
inline constexpr int FollowOrFold = 91;  ///< A bet is open: follow, raise on it or fold.
inline constexpr int NoAction = 92;
}  // namespace Action

/// The hands, as the server names them; the client only marks their cards.
enum class CardType {
  UP_BAI = 0,  ///< Folded.
  MAU_THAU = 1,
  DZACH = 2,
  THU = 3,
  SAM_CO = 4,
  SANH = 5,
  THUNG = 6,
  CU_LU = 7,
  TU_QUY = 8,
  THUNG_PHA_SANH = 9,
  KO_KET_QUA = 10,
  THOAT = 11,
};

inline constexpr int kBack = 52;

namespace Request {

struct PlayerContent {
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerContent, (), (pn))

/// A raise, alone or on a followed bet. `st` is always empty, and always written.
struct RaiseContent {
  int pn = 0;
  int rac = 0;
  std::string st{};
};
BOOST_DESCRIBE_STRUCT(RaiseContent, (), (pn, rac, st))

struct DonTayContent {
  std::int64_t uid = 0;
  int dtc = 0;
};
BOOST_DESCRIBE_STRUCT(DonTayContent, (), (uid, dtc))

struct OutGameContent {};
BOOST_DESCRIBE_STRUCT(OutGameContent, (), ())

}  // namespace Request

namespace Response {

struct UpdatePlayerInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(UpdatePlayerInfo, (), (pn, uid, pos, c))

/// Two cards for each player still in, by player number: [up, down].
struct CardListContent {
  std::vector<std::vector<int>> lc;
  std::vector<UpdatePlayerInfo> upi;
  int rfp = 0;
  int dto = 0;
  int pgf = 0;
};
BOOST_DESCRIBE_STRUCT(CardListContent, (), (lc, upi, rfp, dto, pgf))

/// One more card for each player still in, by player number; `rfp` acts first. With `jouhc` nobody can bet.
struct NextCardContent {
  std::vector<int> lc;
  int rfp = 0;
  int pgf = 0;
  bool jouhc = false;
};
BOOST_DESCRIBE_STRUCT(NextCardContent, (), (lc, rfp, pgf, jouhc))

/// A raise or a check by `pn`; `np` acts next, `cfl` is what he must put in to follow.
struct ActionContent {
  int pn = 0;
  int rac = 0;
  int nac = 0;
  int np = 0;
  int cfl = 0;
  int rob = 0;
};
BOOST_DESCRIBE_STRUCT(ActionContent, (), (pn, rac, nac, np, cfl, rob))

struct CallContent {
  int pn = 0;
  int ucc = 0;
  int nac = 0;
  int np = 0;
  int ccn = 0;
};
BOOST_DESCRIBE_STRUCT(CallContent, (), (pn, ucc, nac, np, ccn))

struct DonTayContent {
  std::int64_t uid = 0;
  std::int64_t cdt = 0;
  std::int64_t crt = 0;  ///< The table money after it.
};
BOOST_DESCRIBE_STRUCT(DonTayContent, (), (uid, cdt, crt))

/// A player left the match; with `ier` no turn follows.
struct OutGameContent {
  int pn = 0;
  int nac = 0;
  int np = 0;
  int cfl = 0;
  bool ier = false;
};
BOOST_DESCRIBE_STRUCT(OutGameContent, (), (pn, nac, np, cfl, ier))

struct MatchData {
  int pst = 0;  ///< 0: in the match.
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::string name{};
  std::int64_t c = 0;
  std::vector<int> dc;
  int cfl = 0;
};
BOOST_DESCRIBE_STRUCT(MatchData, (), (pst, pn, uid, pos, name, c, dc, cfl))

struct GroupCoinData {
  int gci = 0;
  std::vector<int> lpn;
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(GroupCoinData, (), (gci, lpn, c))

struct DataAllUser {
  std::vector<MatchData> mt;
  std::vector<GroupCoinData> gdt;
};
BOOST_DESCRIBE_STRUCT(DataAllUser, (), (mt, gdt))

/// The resuming player: his cards, whose turn it is, and what he may do when it is his.
struct MyData {
  int pst = 0;
  std::vector<int> dc;
  int cp = 0;
  int nac = 0;
  int cfl = 0;
};
BOOST_DESCRIBE_STRUCT(MyData, (), (pst, dc, cp, nac, cfl))

/// With `iem` the match is over for the player, and nothing is restored.
struct ReconnectContent {
  bool iem = false;
  std::vector<MatchData> mt;
  std::vector<GroupCoinData> gdt;
  DataAllUser dau{};
  MyData md{};
};
BOOST_DESCRIBE_STRUCT(ReconnectContent, (), (iem, mt, gdt, dau, md))

/// The hidden card of each listed player, in the third "#" part of a result entry.
struct ResultCards {
  std::vector<int> lc;
  std::vector<int> lpn;
};
BOOST_DESCRIBE_STRUCT(ResultCards, (), (lc, lpn))

}  // namespace Response

}  // namespace ZUVI::XARN::XiTo
