// What every betting table exchanges with its Xarn server: the command ids and their records. Requests are sent
// through `SendGameRequest`, which adds the envelope and the "cmd"; answers come back as the "p" of a "pm".
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace ZUVI::XARN::TABLE {

/// The command ids, the same at every betting table.
struct CmdIndex {
  static constexpr int UserBetting = 0;      ///< A bet; and the notice of every bet at the table.
  static constexpr int GetInfoListBet = 1;   ///< The bets of the running round.
  static constexpr int StartGame = 2;        ///< A round opens.
  static constexpr int KeyCMD3 = 3;          ///< The round's key is revealed.
  static constexpr int KeyCMD6 = 6;          ///< Declared by the server, never used.
  static constexpr int KeyCM11 = 11;         ///< Answered, and ignored.
  static constexpr int ChooseRangeBet = 21;  ///< The chip or range that the player picked.
  static constexpr int GetLichSu = 99;       ///< The results of the last rounds.
};

/// The wire carries a stake in 32 bits, so a larger one is refused before it is sent.
inline constexpr std::int64_t kMaxWireStake = 2'147'483'647;

namespace Request {

struct UserBettingContent {
  int cid = 0;           ///< The bet spot.
  std::int64_t bco = 0;  ///< The stake, at most `kMaxWireStake`.
};
BOOST_DESCRIBE_STRUCT(UserBettingContent, (), (cid, bco))

struct GetInfoBetContent {};
BOOST_DESCRIBE_STRUCT(GetInfoBetContent, (), ())

struct ChooseBettingContent {
  int bird = 0;  ///< The range chosen; what each game puts here differs.
};
BOOST_DESCRIBE_STRUCT(ChooseBettingContent, (), (bird))

}  // namespace Request

namespace Response {

struct StartGameContent {
  std::string md5r;  ///< The digest that the round's result is committed to.
  int wbt = 0;       ///< Seconds of betting.
  int ts = 0;
  int mbc = 0;
  int mxbc = 0;
};
BOOST_DESCRIBE_STRUCT(StartGameContent, (), (md5r, wbt, ts, mbc, mxbc))

struct UserBetResultContent {
  std::int64_t uid = 0;
  int cid = 0;
  std::int64_t bco = 0;  ///< This one bet.
  std::int64_t mco = 0;
};
BOOST_DESCRIBE_STRUCT(UserBetResultContent, (), (uid, cid, bco, mco))

struct ItemCuocInfo {
  int cid = 0;
  std::int64_t bco = 0;
};
BOOST_DESCRIBE_STRUCT(ItemCuocInfo, (), (cid, bco))

struct CuocInfo {
  std::int64_t uid = 0;
  std::string nn;
  std::string ep;
  std::int64_t cig = 0;
  std::vector<ItemCuocInfo> cif;
};
BOOST_DESCRIBE_STRUCT(CuocInfo, (), (uid, nn, ep, cig, cif))

struct GetListBettingContent {
  std::vector<CuocInfo> cif;
};
BOOST_DESCRIBE_STRUCT(GetListBettingContent, (), (cif))

struct Cmd3Content {
  std::string ek;    ///< The key.
  std::string md5r;  ///< The digest, again.
  std::string dlnt;
  std::string or_;  ///< Each game reads it its own way, or not at all.
};
BOOST_DESCRIBE_STRUCT(Cmd3Content, (), (ek, md5r, dlnt, or_))

struct HistoryContent {
  std::vector<std::string> l5rr;
};
BOOST_DESCRIBE_STRUCT(HistoryContent, (), (l5rr))

}  // namespace Response
}  // namespace ZUVI::XARN::TABLE
