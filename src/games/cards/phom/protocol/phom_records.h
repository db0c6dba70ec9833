// The commands and records of Phom on the extension channel, and its resumed match. The sandbox's table uses them
// too, so both ends read and write one declaration. A card is 0..51 (rank = card / 4, the Ace lowest; suit =
// card % 4); in the melds of a resumed match a value of 52 or more is a card that the receiver may not see. A play
// number (`pn`, `np`, `prp`, `cp`, `pgf`, `sta`, `nch`) is a player's place in the current match, from 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "xarn/protocol/extension_records.h"
#include "xarn/protocol/match_records.h"

namespace ZUVI::CARDS::PHOM {

namespace Cmd {
inline constexpr int DealCards = 0;
inline constexpr int PlayCards = 2;
inline constexpr int GetPhom = 3;  ///< Eat the last discard into a meld.
inline constexpr int HaPhom = 4;   ///< Lay melds down.
inline constexpr int ChangePhom = 5;
inline constexpr int GetCard = 6;
/// Send cards to laid melds; the same id with no keys passes on sending.
inline constexpr int SendCardToPhom = 7;
inline constexpr int InfoCutTwo = 8;
inline constexpr int ChangeTurn = 10;
inline constexpr int AnnouceSam = 11;
inline constexpr int RemainCards = 12;
inline constexpr int RequestU = 15;
inline constexpr int InfoUsersU = 16;
inline constexpr int UserQuitGame = 50;
inline constexpr int UserU = 53;
inline constexpr int PlayCardFail = 54;
inline constexpr int ChangePhomFail = 55;
/// The answer to a pass on sending; the pass itself goes out as `SendCardToPhom`.
inline constexpr int PassSendCardToPhom = 91;
}  // namespace Cmd

// ---------------------------------------------------------------------------------------------------- Nested

/// A meld on the table: its id, its cards and the card that was eaten into it.
struct PhomPhom {
  int id = 0;
  std::vector<int> lc;
  int pn = 0;
  int eac = 0;
  std::vector<int> ac;
  bool il = false;
};
BOOST_DESCRIBE_STRUCT(PhomPhom, (), (id, lc, pn, eac, ac, il))

/// Cards that go to one laid meld.
struct CardSendPhom {
  std::vector<int> lc;
  int ph = 0;  ///< The meld's id.
};
BOOST_DESCRIBE_STRUCT(CardSendPhom, (), (lc, ph))

struct PhomUpdatePlayerInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
};
BOOST_DESCRIBE_STRUCT(PhomUpdatePlayerInfo, (), (pn, uid, pos))

struct PhomCardOfUser {
  std::vector<int> cr;
  std::vector<PhomPhom> pl;
};
BOOST_DESCRIBE_STRUCT(PhomCardOfUser, (), (cr, pl))

// ---------------------------------------------------------------------------------------------------- Requests

namespace Request {

struct PlayCardsContent {
  int c = 0;
};
BOOST_DESCRIBE_STRUCT(PlayCardsContent, (), (c))

struct GetCardContent {
  int crt = -1;
};
BOOST_DESCRIBE_STRUCT(GetCardContent, (), (crt))

struct GetPhomContent {
  std::string st;
  int c = 0;            ///< The discard.
  int prp = 0;          ///< Who discarded it.
  int pn = 0;           ///< The player after him, who eats.
  std::vector<int> lc;  ///< The hand's cards of the meld, without the discard.
};
BOOST_DESCRIBE_STRUCT(GetPhomContent, (), (st, c, prp, pn, lc))

struct HaPhomContent {
  std::vector<int> lc;  ///< Every card laid down, all melds in one list; empty when there is none.
};
BOOST_DESCRIBE_STRUCT(HaPhomContent, (), (lc))

struct DoiPhomContent {
  std::vector<int> lc;  ///< The meld as it is to be, its eaten card included.
  int id = 0;
  std::string st;
};
BOOST_DESCRIBE_STRUCT(DoiPhomContent, (), (lc, id, st))

struct SendCardToPhomContent {
  std::vector<CardSendPhom> pl;
};
BOOST_DESCRIBE_STRUCT(SendCardToPhomContent, (), (pl))

/// Passing on sending, and U: no keys besides the command.
struct EmptyContent {};
BOOST_DESCRIBE_STRUCT(EmptyContent, (), ())

}  // namespace Request

// ---------------------------------------------------------------------------------------------------- Answers

namespace Response {

struct DealCardsContent {
  int pgf = 0;  ///< Who starts, by discarding.
  bool aw = false;
  std::vector<int> lc;  ///< The receiver's hand; none for a watcher.
  std::vector<PhomUpdatePlayerInfo> upi;
  bool pst = false;
};
BOOST_DESCRIBE_STRUCT(DealCardsContent, (), (pgf, aw, lc, upi, pst))

struct ChangeTurnContent {
  int pn = 0;
  bool ier = false;
  bool iir = false;
};
BOOST_DESCRIBE_STRUCT(ChangeTurnContent, (), (pn, ier, iir))

struct PlayCardsContent {
  std::string em;  ///< Empty when the play was accepted.
  int np = 0;
  bool nch = false;
  int c = 0;
  int na = 0;
  int pn = 0;
  bool vhp = false;  ///< The lay-down round has begun.
};
BOOST_DESCRIBE_STRUCT(PlayCardsContent, (), (em, np, nch, c, na, pn, vhp))

struct GetCardContent {
  int rct = 0;  ///< Left in the deck.
  int c = 0;
  int na = 0;
  int pn = 0;
  std::string em;
};
BOOST_DESCRIBE_STRUCT(GetCardContent, (), (rct, c, na, pn, em))

struct GetPhomContent {
  int sta = 0;
  int np = 0;
  int crv = 0;
  int ag = 0;
  int psk = 0;
  int ak = 0;
  int akv = 0;
  int mcd = 0;
  bool ich = false;
  int na = 0;
  PhomPhom ph;
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(GetPhomContent, (), (sta, np, crv, ag, psk, ak, akv, mcd, ich, na, ph, pn))

struct HaPhomContent {
  int pn = 0;
  std::vector<PhomPhom> ph;
  int na = 0;
  int np = 0;
  bool end = false;              ///< The match ends here; the turn is not passed on.
  std::vector<CardSendPhom> pl;  ///< What the receiver may send.
  std::string em;
};
BOOST_DESCRIBE_STRUCT(HaPhomContent, (), (pn, ph, na, np, end, pl, em))

struct DoiPhomContent {
  int pn = 0;
  PhomPhom ph;   ///< The meld after the swap.
  PhomPhom phc;  ///< Before it: position by position, the card that went back to the hand.
  bool vhp = false;
  std::vector<PhomPhom> lpa;
  std::string em;
};
BOOST_DESCRIBE_STRUCT(DoiPhomContent, (), (pn, ph, phc, vhp, lpa, em))

struct SendCardToPhomContent {
  std::vector<CardSendPhom> pl;
  int pn = 0;
  int na = 0;
  int np = 0;
  bool end = false;
};
BOOST_DESCRIBE_STRUCT(SendCardToPhomContent, (), (pl, pn, na, np, end))

struct PassSendCardToPhomContent {
  int pn = 0;
  int na = 0;
  int np = 0;
  bool end = false;
};
BOOST_DESCRIBE_STRUCT(PassSendCardToPhomContent, (), (pn, na, np, end))

struct RemainCardsContent {
  std::vector<PhomCardOfUser> lc;  ///< Entry i: play number i + 1.
};
BOOST_DESCRIBE_STRUCT(RemainCardsContent, (), (lc))

struct InfoUsersUContent {
  int pn = 0;
  bool pst = false;
};
BOOST_DESCRIBE_STRUCT(InfoUsersUContent, (), (pn, pst))

struct UserUContent {
  int ty = 0;
  int pn = 0;
  std::vector<std::vector<int>> pl;  ///< The U player's melds.
  int nu = 0;
};
BOOST_DESCRIBE_STRUCT(UserUContent, (), (ty, pn, pl, nu))

struct QuitGameContent {
  int pn = 0;
  int na = 0;
  int np = 0;
  int sta = 0;  ///< Who now carries the starter's mark.
};
BOOST_DESCRIBE_STRUCT(QuitGameContent, (), (pn, na, np, sta))

struct ChangePhomFailContent {
  std::vector<std::vector<int>> lc;
};
BOOST_DESCRIBE_STRUCT(ChangePhomFailContent, (), (lc))

struct PlayCardFailContent {
  int pn = 0;
  int csd = 0;
  int ty = 0;
  int c = 0;
  int pp = 0;
  bool idowned = false;
};
BOOST_DESCRIBE_STRUCT(PlayCardFailContent, (), (pn, csd, ty, c, pp, idowned))

/// The running match of a resumed session.
struct ReconnectMatchData {
  int rct = 0;
  int nch = 0;
  int na = 0;
  int ri = 0;
  std::vector<std::vector<int>> lpcd;
  std::vector<std::vector<int>> lpgn;
  int lcard = -1;  ///< The last discard, which may be eaten.
  int cp = 0;      ///< Whose turn it is.
  bool hu = false;
  std::vector<XARN::XarnMathDataPhom> upi;
  int prp = 0;
  int tor = 0;  ///< Milliseconds left of the turn.
};
BOOST_DESCRIBE_STRUCT(ReconnectMatchData, (), (rct, nch, na, ri, lpcd, lpgn, lcard, cp, hu, upi, prp, tor))

struct ReconnectDataContent {
  std::int64_t uid = 0;
  bool isp = false;
  std::optional<ReconnectMatchData> mt;
  std::optional<XARN::XarnMathResultInfoContent> DataResult;
};
BOOST_DESCRIBE_STRUCT(ReconnectDataContent, (), (uid, isp, mt, DataResult))

}  // namespace Response

}  // namespace ZUVI::CARDS::PHOM
