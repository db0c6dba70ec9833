// The commands and records of Poker on the extension channel and its resumed hand. The sandbox's table uses them too.
// A card is 0..51 (rank = card / 4 from the 2 up to the ace, suit = card % 4). A player number (`pn`) is a player's
// place in the running hand, from 1. Coins are table money. Requests carry "p" before "c".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "xarn/protocol/match_records.h"

namespace ZUVI::XARN::Poker {

namespace Cmd {
inline constexpr int CardList = 0;  ///< A new hand: the own hole cards and every player's number and money.
inline constexpr int Call = 1;
inline constexpr int Raise = 3;
inline constexpr int Check = 4;
inline constexpr int Fold = 5;
inline constexpr int ChangeTurn = 10;
inline constexpr int CardInTable = 26;  ///< Every table card turned so far.
inline constexpr int DonTay = 28;       ///< Money brought to the table.
inline constexpr int LatTay = 29;
inline constexpr int ShowCardAllUser = 30;
inline constexpr int OutGame = 50;
inline constexpr int RoundInfo = 200;  ///< The own options and best hand.
inline constexpr int GroupPotInfo = 201;
}  // namespace Cmd

/// The hands, as the server names them.
enum class CardType {
  UN_KNOWN = 0,
  HIGH_CARD = 1,
  ONE_PAIR = 2,
  TWO_PAIR = 3,
  THREE_OF_A_KIND = 4,
  MINI_STRAIGHT = 5,
  STRAIGHT = 6,
  FLUSH = 7,
  FULL_HOUSE = 8,
  FOUR_OF_A_KIND = 9,
  MINI_STRAIGHT_FLUSH = 10,
  STRAIGHT_FLUSH = 11,
  ROYAL_STRAIGHT_FLUSH = 12,
};

/// The last action a seat shows.
enum class UserAction { FOLD = 0, CHECK = 1, CALL = 2, RAISE = 3, ALL_IN = 4 };

namespace Request {

struct PlayerContent {
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerContent, (), (pn))

struct RaiseContent {
  int cco = 0;
};
BOOST_DESCRIBE_STRUCT(RaiseContent, (), (cco))

struct DonTayContent {
  int c = 0;
};
BOOST_DESCRIBE_STRUCT(DonTayContent, (), (c))

struct EmptyContent {};
BOOST_DESCRIBE_STRUCT(EmptyContent, (), ())

}  // namespace Request

namespace Response {

struct UpdatePlayerInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(UpdatePlayerInfo, (), (pn, uid, pos, c))

struct CardListContent {
  std::vector<UpdatePlayerInfo> upi;
  int dl = 0;
  int smb = 0;
  int bib = 0;
  std::vector<int> lc;
};
BOOST_DESCRIBE_STRUCT(CardListContent, (), (upi, dl, smb, bib, lc))

struct CardInTableContent {
  std::vector<int> lc;
};
BOOST_DESCRIBE_STRUCT(CardInTableContent, (), (lc))

struct DonTayContent {
  std::int64_t uid = 0;
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(DonTayContent, (), (uid, c))

/// A raise or a call: what `pn` put in (`cco`), what he has left (`c`), and whether that was all of it.
struct BetContent {
  int pn = 0;
  std::int64_t cco = 0;
  std::int64_t c = 0;
  bool ita = false;
  bool ibl = false;
};
BOOST_DESCRIBE_STRUCT(BetContent, (), (pn, cco, c, ita, ibl))

struct PlayerContent {
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerContent, (), (pn))

struct OutGameContent {
  int pn = 0;
  int nac = 0;
  int np = 0;
  int cfl = 0;
  int ier = 0;
};
BOOST_DESCRIBE_STRUCT(OutGameContent, (), (pn, nac, np, cfl, ier))

/// Whose turn it is, what he must put in to call, and the seconds left of it (`tor`).
struct ChangeTurnContent {
  int rid = 0;
  int pn = 0;
  std::int64_t cco = 0;
  int tou = 0;
  int tor = 0;
};
BOOST_DESCRIBE_STRUCT(ChangeTurnContent, (), (rid, pn, cco, tou, tor))

/// The own situation: all in, folded, may raise, check or call, the call, the best hand so far and its cards.
struct RoundInfoContent {
  bool ita = false;
  bool ifo = false;
  bool icr = false;
  bool icch = false;
  bool iccl = false;
  std::int64_t cco = 0;
  std::int64_t ncco = 0;
  int ty = 0;
  std::vector<int> ustc;
  std::vector<int> tstc;
};
BOOST_DESCRIBE_STRUCT(RoundInfoContent, (), (ita, ifo, icr, icch, iccl, cco, ncco, ty, ustc, tstc))

struct GroupPotContent {
  std::vector<std::int64_t> pots;
};
BOOST_DESCRIBE_STRUCT(GroupPotContent, (), (pots))

/// One player of a resumed hand: his number, money and cards (none for the others'), and the own options.
struct UpdateUserInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::int64_t c = 0;
  std::optional<std::vector<int>> lc;
  bool ita = false;
  bool ifo = false;
  bool icr = false;
  bool icch = false;
  bool iccl = false;
  std::int64_t cco = 0;
  std::int64_t ncco = 0;
  int ty = 0;
  std::vector<int> ustc;
  std::vector<int> tstc;
};
BOOST_DESCRIBE_STRUCT(UpdateUserInfo, (), (pn, uid, pos, c, lc, ita, ifo, icr, icch, iccl, cco, ncco, ty, ustc, tstc))

/// A resumed hand, and its result when it has one (a list of winners for each pot).
struct ReconnectContent {
  std::vector<UpdateUserInfo> upi;
  int dl = 0;
  int smb = 0;
  int bib = 0;
  std::vector<int> lc;
  std::vector<std::int64_t> pots;
  std::optional<std::vector<std::vector<XarnPokerMatchResultData>>> rd;
};
BOOST_DESCRIBE_STRUCT(ReconnectContent, (), (upi, dl, smb, bib, lc, pots, rd))

}  // namespace Response

}  // namespace ZUVI::XARN::Poker
