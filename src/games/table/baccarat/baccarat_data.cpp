#include "games/table/baccarat/baccarat_data.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "engine/content/script.h"
#include "games/table/baccarat/baccarat_chips.h"
#include "games/table/baccarat/baccarat_game_play.h"
#include "games/table/baccarat/baccarat_popups.h"
#include "games/table/baccarat/baccarat_room_manager.h"
#include "games/table/kit/end_result.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Baccarat {
namespace {

BaccaratRoomManager* Room() { return BaccaratRoomManager::instance(); }
BaccaratGamePlay* Play() { return BaccaratGamePlay::instance(); }
constexpr std::size_t kSeatedFromList = 6;

}  // namespace

std::optional<ResultEndMatch> ParseEndMatch(std::string_view rmi) {
  const std::vector<std::string_view> parts = TABLE::Split(rmi, TABLE::EndResultText::kParts);
  ResultEndMatch result;
  if (!parts[0].empty()) {
    // Each entry is one player's; one whose fields are all empty stands for nobody, with nothing won or returned.
    for (const std::string_view entry : TABLE::Split(parts[0], TABLE::EndResultText::kPlayers)) {
      const std::vector<std::string_view> fields = TABLE::Split(entry, TABLE::EndResultText::kFields);
      if (std::ranges::all_of(fields, [](std::string_view field) { return field.empty(); })) {
        result.listContent.emplace_back();
        continue;
      }
      std::vector<TABLE::ResultUserInfo> player = TABLE::ParseResultPlayers(entry);
      if (player.size() != 1) return std::nullopt;
      result.listContent.push_back(std::move(player.front()));
    }
  }
  if (parts.size() > 1) result.gido1 = parts[1];
  if (parts.size() > 2) result.gido2 = parts[2];
  if (parts.size() > 3) {
    const std::optional<std::int64_t> match = TABLE::ParseInteger(parts[3]);
    if (!match) return std::nullopt;
    result.matchid = *match;
  }
  return result;
}

void BaccaratDataGame::UpdateGameData(const XarnGameDataContent& data) {
  dataGame = data;
  if (BaccaratPopupManager* popups = BaccaratPopupManager::instance()) popups->ShowPopupBetRange();
  // The table's state names every bet already made: it replaces what lies on the table for the users it lists,
  // the chips of their bet confirmations too, rather than adding to it.
  if (Play()) {
    Play()->ClearJoinedChips();
    for (const XarnGameDataCuocInfo& user : data.cif) Play()->ClearChipsOf(user.uid);
    for (const XarnGameDataCuocInfo& user : data.cif) {
      for (const XarnGameDataCuocDetail& bet : user.cif) Play()->instanceJoinMidGame(user.uid, bet.cid, bet.bco);
    }
  }
  if (!Room()) return;
  if (data.wbt > 0) Room()->StartCountDownTime(static_cast<float>(data.wbt));
  // A state that says nothing of the digest leaves the digest and the key as they stand.
  if (data.md5r) {
    Room()->UpdateMd5(*data.md5r);
    Room()->UpdateKey("");
  }
}

void BaccaratDataGame::UpdateDataStartGame(const BaccaratStartGameContent& data) {
  // A copy of the start of the round that runs would open it again, sweeping its bets off the table.
  if (!starts.First(json::Serialize(data))) return Log::Info("Baccarat: a copy of a round's start was dropped");
  // A round whose cards never come must not deal the last round's again.
  dataResultCards.reset();
  listIdBetWin.clear();
  echoes.Clear();
  if (Room() && data.wbt > 0) Room()->StartCountDownTime(static_cast<float>(data.wbt));
  if (Play()) Play()->StartNewMatch();
  if (!Room()) return;
  if (!data.md5r || !data.md5r->empty()) {
    Room()->UpdateMd5(data.md5r.value_or(""));
    Room()->UpdateKey("");
  }
}

void BaccaratDataGame::UpdateDataUserBetting(const BaccaratBettingContent& data) {
  if (!echoes.First(data.uid, data.cid, data.bco, data.mco)) {
    return Log::Info("Baccarat: a copy of {}'s bet of {} on area {} was dropped", data.uid, data.bco, data.cid);
  }
  if (Play()) Play()->OnReceiveBet(data.uid, data.cid, data.bco, data.mco);
}

void BaccaratDataGame::UpdateDataResultCard(const BaccaratResultCardsMatchContent& data) {
  starts.Forget();
  dataResultCards = data;
  if (data.or_ && !data.or_->empty()) listIdBetWin = ParseAreas(*data.or_);
  const bool digest = !data.md5r || !data.md5r->empty();
  const bool key = !data.ek || !data.ek->empty();
  if (Room() && digest && key) {
    Room()->UpdateMd5(data.md5r.value_or(""));
    Room()->UpdateKey(data.ek.value_or(""));
  }
}

void BaccaratDataGame::UpdateDataResultMatch(const XarnMathResultInfoContent& data) {
  std::optional<ResultEndMatch> parsed = ParseEndMatch(data.rmi);
  // The settlement names its match; one that cannot be read is known by its text.
  if (!results.First(parsed && parsed->matchid > 0 ? std::to_string(parsed->matchid) : data.rmi)) {
    return Log::Info("Baccarat: a copy of a settlement was dropped: {}", data.rmi);
  }
  starts.Forget();
  if (parsed) {
    resultEndMatchPared = std::move(parsed);
  } else {
    Log::Warn("Baccarat: a settlement that cannot be read was dropped: {}", data.rmi);
    resultEndMatchPared.reset();
  }
  if (Play()) Play()->DealCardAndShowResult();
}

void BaccaratDataGame::UpdateUserJoinRoom(std::int64_t userID) {
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userID);
  if (!user || !listUsersInRoom.Add({userID, user->Coin(), user->NickName()})) return;
  if (listUsersInRoom.size() <= kSeatedFromList && Room()) Room()->CreateChair(user->NickName(), user->Coin(), userID);
}

void BaccaratDataGame::UpdateUserLeaveRoom(std::int64_t userID) {
  listUsersInRoom.Remove(userID);
  if (Room()) Room()->RemoveChair(userID);
}

void BaccaratDataGame::ClearUsers() { listUsersInRoom = TABLE::Roster(TABLE::Roster::Order::Arrival); }

void BaccaratDataGame::UpdateDataGetAllUserLobby(const XarnGetAllUserLobbyContent& content) {
  dataGetAlluserLobby = content;
  if (Room()) Room()->CreteUserInviteLobby();
}

void BaccaratDataGame::UpdateDatainviteReceive(const XarnInviteContent& content) { invitedRoomId = content.rid; }

void BaccaratDataGame::AddMsgIformation(const std::string& msg) {
  listTextInfomation.push_back(msg);
  if (BaccaratPopupManager* popups = BaccaratPopupManager::instance()) popups->ShowNotice();
}

ZUVI_SCRIPT(BaccaratDataGame)

}  // namespace ZUVI::XARN::Baccarat
