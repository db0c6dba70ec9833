// The card table's one model: every message of the server is stored here and handed on, in the order it came, to the
// table, the deal and the popups. It decides nothing about the round.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/table/baccarat/baccarat_records.h"
#include "games/table/kit/end_result.h"
#include "games/table/kit/repeats.h"
#include "games/table/kit/roster.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::XARN::Baccarat {

/// The settlement text: the players, two texts the server adds, and the match id.
struct ResultEndMatch {
  std::vector<TABLE::ResultUserInfo> listContent;
  std::string gido1;
  std::string gido2;
  std::int64_t matchid = 0;
};
/// Nothing when the players' part holds an entry that cannot be read: a settlement is taken whole or not at all.
std::optional<ResultEndMatch> ParseEndMatch(std::string_view rmi);

class BaccaratDataGame : public SingletonBehaviour<BaccaratDataGame> {
 public:
  void UpdateGameData(const XarnGameDataContent& data);
  void UpdateDataStartGame(const BaccaratStartGameContent& data);
  void UpdateDataUserBetting(const BaccaratBettingContent& data);
  void UpdateDataListInfoUser(const BaccaratListInfoBetContent& data) { dataListUsserInfo = data; }
  void UpdateDataResultCard(const BaccaratResultCardsMatchContent& data);
  void UpdateDataResultMatch(const XarnMathResultInfoContent& data);
  void UpdateUserJoinRoom(std::int64_t userID);
  void UpdateUserLeaveRoom(std::int64_t userID);
  /// The player's own join: the users of the room it left are gone.
  void ClearUsers();
  void UpdateDataGetAllUserLobby(const XarnGetAllUserLobbyContent& content);
  void UpdateDatainviteReceive(const XarnInviteContent& content);
  void AddMsgIformation(const std::string& msg);

  std::optional<XarnGameDataContent> dataGame;
  /// The cards of this round; none until its command 3 came.
  std::optional<BaccaratResultCardsMatchContent> dataResultCards;
  std::vector<int> listIdBetWin;
  std::optional<ResultEndMatch> resultEndMatchPared;
  std::optional<XarnGetAllUserLobbyContent> dataGetAlluserLobby;
  BaccaratListInfoBetContent dataListUsserInfo;
  /// A received invitation's room; the table's own room is not changed by an invitation the player never saw.
  int invitedRoomId = -1;
  std::int64_t UserID = 0;
  /// The users of the room in the order they came, each once.
  TABLE::Roster listUsersInRoom{TABLE::Roster::Order::Arrival};
  std::vector<std::string> listTextInfomation;
  std::string groupIDLobby;
  TABLE::StartOnce starts;
  TABLE::ResultOnce results;
  TABLE::BetEchoes echoes;
};

}  // namespace ZUVI::XARN::Baccarat
