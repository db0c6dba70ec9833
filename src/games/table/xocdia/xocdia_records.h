// The coin bowl's commands and records, and its reading of the round's result string.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/table/kit/betting_records.h"
#include "games/table/kit/end_result.h"
#include "games/table/xocdia/rules/xocdia_rules.h"

namespace ZUVI::XARN::XOCDIA {

struct XocDiaCmdIndex {
  static constexpr int XocDiaUserBetCmdIndex = TABLE::CmdIndex::UserBetting;
  static constexpr int XocDiaBetInfoCmdIndex = TABLE::CmdIndex::GetInfoListBet;
  static constexpr int XocDiaStartGameCmdIndex = TABLE::CmdIndex::StartGame;
  static constexpr int XocDiaGameResultCmndIndex = TABLE::CmdIndex::KeyCMD3;
  static constexpr int XocDiaChooseBetRangeDataCmdIndex = TABLE::CmdIndex::ChooseRangeBet;
  static constexpr int XocDiaUserBetResultCmdIndex = TABLE::CmdIndex::UserBetting;
  static constexpr int XocDiaBetInfoResultCmdIndex = TABLE::CmdIndex::GetInfoListBet;
};

namespace Request {
using XocDiaUserBetContent = TABLE::Request::UserBettingContent;
using XocDiaBetInfoContent = TABLE::Request::GetInfoBetContent;
}  // namespace Request

namespace Response {

using XocDiaStartGameInfoContent = TABLE::Response::StartGameContent;
using XocDiaUserBetResultContent = TABLE::Response::UserBetResultContent;
using XocDiaBetInfoResultContent = TABLE::Response::GetListBettingContent;

struct XocDiaGameResultContent {
  std::string md5r;
  int or_ = 0;  ///< Coins showing red, 0 to 4.
  std::string ek;
};
BOOST_DESCRIBE_STRUCT(XocDiaGameResultContent, (), (md5r, or_, ek))

}  // namespace Response

/// One user's line of the result string: the result of the round (above 0 a win) and the items with their coins.
struct XocDiaResultUser {
  std::int64_t userID = 0;
  std::int64_t result = 0;
  std::vector<TABLE::ResultBet> bets;
};

/// The users of the result string, from the text before its first "#"; none when that is missing or empty. A record
/// without a numeric id and result, or a bet that is not "item:coins", is dropped and logged.
std::vector<XocDiaResultUser> ReadResultUsers(std::string_view resultString);
/// The text after the last "#": the match id, as the history shows it.
std::string_view ResultMatchId(std::string_view resultString);

}  // namespace ZUVI::XARN::XOCDIA
