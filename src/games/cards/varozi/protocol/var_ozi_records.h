// VarOzi's commands and records where they are not the shedding games' own: the play and the pass without a player
// number, the announcement that the player goes out first, and the resumed match. Deal, turn, play, cut and the cards
// left are the shedding records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN::VAROZI {

namespace Cmd {
/// The offer to go out first, and who took it; the other commands are the shedding games' own.
inline constexpr int AnnouceSam = 11;
}  // namespace Cmd

/// The kinds of an instant win, as a result names them.
enum class AutoWinType {
  None = 0,
  SamGiauSamNgheo = 1,
  NamDoi = 2,
  AllCardSameColor = 4,
  TuQuy2 = 5,
  SanhRong = 6,
  AnTrang = 7
};

/// The fields of one player's line of the result text, joined by ",".
namespace ResultField {
inline constexpr std::size_t userid = 0;
inline constexpr std::size_t nickname = 1;
inline constexpr std::size_t listFullCards = 2;  ///< Card indices joined by ":".
inline constexpr std::size_t autoWinType = 3;
inline constexpr std::size_t numHeo = 4;
inline constexpr std::size_t numTuQuy = 5;
inline constexpr std::size_t playerNo = 6;
inline constexpr std::size_t playerRank = 7;  ///< 1 for the winner.
inline constexpr std::size_t cardSize = 8;
inline constexpr std::size_t biDen = 9;  ///< Non-zero: this player pays for the others.
inline constexpr std::size_t chatHeo = 10;
inline constexpr std::size_t chatTuQuy = 11;
inline constexpr std::size_t playerCoin = 12;
inline constexpr std::size_t playerID = 13;
inline constexpr std::size_t isLeft = 14;  ///< "true" or "false", maybe followed by "@" and more.
inline constexpr std::size_t winCoin = 15;
inline constexpr std::size_t count = 16;
}  // namespace ResultField

namespace Request {

struct VarOziRequestPlayCardsContent {
  std::vector<int> c;  ///< In the order of the hand.
  std::string st;      ///< Always empty.
};
BOOST_DESCRIBE_STRUCT(VarOziRequestPlayCardsContent, (), (c, st))

struct VarOziRequestPassTurnContent {
  std::string st;
};
BOOST_DESCRIBE_STRUCT(VarOziRequestPassTurnContent, (), (st))

struct VarOziRequestAnnouceSamContent {
  bool is = false;  ///< True announces, false declines.
};
BOOST_DESCRIBE_STRUCT(VarOziRequestAnnouceSamContent, (), (is))

}  // namespace Request

namespace Response {

struct VarOziResponseAnnouceSamContent {
  int pn = 0;
};
BOOST_DESCRIBE_STRUCT(VarOziResponseAnnouceSamContent, (), (pn))

struct XarnRecUpdatePlayerInfo {
  int pn = 0;
  std::int64_t uid = 0;
  int pos = 0;
  std::string Name;
  int fr = 0;
  int nuc = 0;  ///< Cards held.
  std::string c;
  int pst = 0;
};
BOOST_DESCRIBE_STRUCT(XarnRecUpdatePlayerInfo, (), (pn, uid, pos, Name, fr, nuc, c, pst))

struct XarnSLRecContent {
  int cpn = 0;       ///< Whose turn it is.
  bool iem = false;  ///< No match to rebuild.
  std::string st;
  std::vector<int> c;  ///< The own cards.
  std::vector<XarnRecUpdatePlayerInfo> mt;
  std::vector<int> ldc;  ///< The last play on the table.
  int to = 0;            ///< Milliseconds left of the turn.
  int ppn = 0;           ///< Who made the last play.
  int hus = 0;           ///< Who announced; below 1 nobody.
};
BOOST_DESCRIBE_STRUCT(XarnSLRecContent, (), (cpn, iem, st, c, mt, ldc, to, ppn, hus))

}  // namespace Response

}  // namespace ZUVI::XARN::VAROZI
