// What the client knows of the dice table: the last answer of each kind, the users at the table, and the last result.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/singleton.h"
#include "games/table/kit/repeats.h"
#include "games/table/kit/roster.h"
#include "games/table/kit/round_statistics.h"
#include "games/table/taixiu/taixiu_records.h"
#include "games/table/taixiu/taixiu_result.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::XARN::TaiXiu {

class TaiXiuDataSlotGame : public SingletonBehaviour<TaiXiuDataSlotGame> {
 public:
  void UpdateGameData(const XarnGameDataContent& data);
  void UpdateStartGameContent(const TaiXiuStartGameContent& start);
  void UpdateDataUSerBetting(const TaiXiuUserBetResultContent& bet);
  void UpdateUserJoinRoom(std::int64_t userId);
  void UpdateUserLeaveRoom(std::int64_t userId);
  /// False for a copy of the last result, which changes nothing.
  bool UpdateInfoResult(const XarnMathResultInfoContent& result);
  void UpdateHistory(const TaiXiuHistoryContent& history);
  void UpdateDataCMD3(const TaiXiuCmd3Content& reveal);
  void SetMatchID(std::int64_t matchId);

  XarnGameDataContent gameData;
  TaiXiuStartGameContent startGameContent;
  TaiXiuGetListBettingContent listUserBetting;
  TaiXiuUserBetResultContent userBetContent;
  XarnMathResultInfoContent infoResult;
  TaiXiuHistoryContent historyContent;
  /// Of the running round only: a player who came during a round has no key for it.
  TaiXiuCmd3Content cmd3Content;

  std::int64_t yourID = 0;
  std::int64_t matchID = 0;
  int roomId = -1;
  TABLE::Roster listUsersInRoom;
  TaiXiuEndResult lastResult;
  TABLE::StartOnce starts;
  TABLE::ResultOnce results;
  TABLE::ResultOnce resultTexts;
  TABLE::BetEchoes echoes;
  /// The dice of the server's recent rounds, in its order.
  TABLE::ServerHistory<Dice> statistics{ParseHistoryDice};
  const std::vector<Dice>& listItemResultThongKe() const { return statistics.Rounds(); }
};

}  // namespace ZUVI::XARN::TaiXiu
