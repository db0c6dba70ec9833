/*
 * Takes decoded server messages for the dice table, keeps the latest of each kind, and passes what
 * changed to the round, the betting manager and the view. Bets and results go through repeat
 * filters first, so that a message delivered twice moves no coins twice. A result is parsed into
 * lastResult before it is acted on, because both the bet history and the reveal read it from
 * there. The filter for bets is emptied when a round starts, the one for starts when a round ends.
 */
#include "games/table/taixiu/taixiu_data.h"

#include "base/log.h"
#include "engine/content/script.h"
#include "games/table/taixiu/taixiu_game_manager.h"
#include "games/table/taixiu/taixiu_panels.h"
#include "games/table/taixiu/taixiu_ui_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TaiXiu {

void TaiXiuDataSlotGame::UpdateGameData(const XarnGameDataContent& data) {
  gameData = data;
  // A text in md5r means a round is already running that the player can only watch, so the key
  // kept from an earlier round is dropped.
  if (data.md5r && !data.md5r->empty()) {
    cmd3Content = {};
    TaiXiuGameManager::instance()->round.Watch();
    TaiXiuUIManager::instance()->UpdateGameData(data.wbt, *data.md5r);
    TaiXiuUIManager::instance()->ShowStatus("");
  }
  // Sent whether or not a round is running; the answer ends up in listUserBetting.
  SendGameRequest(TaiXiuCmdIndex::GetInfoListBet, TaiXiuGetInfoBetContent{});
}

void TaiXiuDataSlotGame::UpdateStartGameContent(const TaiXiuStartGameContent& start) {
  startGameContent = start;
  cmd3Content = {};
  // A bet of the new round may equal one of the last in all compared fields, and would be dropped
  // as a copy if the filter still remembered it.
  echoes.Clear();
  TaiXiuUIManager::instance()->UpdateGameData(start.wbt, start.md5r);
  TaiXiuUIManager::instance()->UpdateRoomInfo(start.wbt);
  TaiXiuUIManager::instance()->ShowStatus("key_taixiu_datvo");
}

void TaiXiuDataSlotGame::UpdateDataUSerBetting(const TaiXiuUserBetResultContent& bet) {
  if (!echoes.First(bet.uid, bet.cid, bet.bco, bet.mco)) {
    Log::Info("A copy of {}'s bet of {} on spot {} was dropped", bet.uid, bet.bco, bet.cid);
    return;
  }
  userBetContent = bet;
  auto& manager = *TaiXiuGameManager::instance();
  if (bet.uid == yourID) {
    manager.delayCreateYourCoinBet(bet.uid, bet.cid, bet.bco);
  } else {
    manager.delayCreateCoinBetOtherUser(bet.uid, bet.cid, bet.bco);
  }
}

void TaiXiuDataSlotGame::UpdateUserJoinRoom(std::int64_t userId) {
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userId);
  if (!user) return;
  // When the roster refuses the user, neither view is touched, so the dialog gets no second line
  // for one player.
  if (!listUsersInRoom.Add({userId, user->Coin(), user->NickName()})) return;
  auto& view = *TaiXiuUIManager::instance();
  view.UpdateUsersOnTable();
  view.AddUserOnlineToDialog(userId, user->NickName(), user->Coin());
}

void TaiXiuDataSlotGame::UpdateUserLeaveRoom(std::int64_t userId) {
  listUsersInRoom.Remove(userId);
  auto& view = *TaiXiuUIManager::instance();
  view.UpdateUsersOnTable();
  view.RemoveUserOnlineToDialog(userId);
}

bool TaiXiuDataSlotGame::UpdateInfoResult(const XarnMathResultInfoContent& result) {
  // The result names no round: its round is the table's match id with the rounds begun since the scene's start. A
  // copy comes in the same round, or after a resume as the same text for the same match.
  const bool newRound = results.First(fmt::format("{}/{}", matchID, TaiXiuGameManager::instance()->round.serial()));
  // Both filters are asked before the test rather than inside it, where a short circuit would keep
  // this result from the second one. For match 812 and serial 3 the first key reads 812/3.
  const bool newText = resultTexts.First(fmt::format("{}/{}", matchID, result.rmi));
  if (!newRound || !newText) {
    Log::Info("A copy of the result of round {} was dropped", matchID);
    return false;
  }
  starts.Forget();
  infoResult = result;
  // Must come before UpdateHistory, which looks up the player's entry in lastResult.
  lastResult = PareDataResult(result.rmi);
  // An unreadable result is still accepted: the reveal runs and the round ends, but
  // UpdateCoinAllUsers finds no entries to show.
  if (lastResult.listResultUserInfo.empty() && !lastResult.listKQLacXiNgau) {
    Log::Warn("The dice table's end result could not be read: {}", result.rmi);
  }
  TaiXiuGameManager::instance()->UpdateHistory();
  return true;
}

void TaiXiuDataSlotGame::UpdateHistory(const TaiXiuHistoryContent& history) {
  historyContent = history;
  if (!statistics.OnHistory(history)) return;
  if (statistics.skipped() > 0)
    Log::Warn("Skipped {} unreadable rounds of the dice table's history", statistics.skipped());
  if (TaiXiuThongKe* panel = TaiXiuThongKe::instance()) panel->UpdateItemFollowData();
}

void TaiXiuDataSlotGame::UpdateDataCMD3(const TaiXiuCmd3Content& reveal) {
  // The round ends: the next start may read as this one's did.
  starts.Forget();
  // UpdateHistory copies md5r and ek from here when the result comes, so the key has to arrive
  // before the result to be in that entry.
  cmd3Content = reveal;
  TaiXiuUIManager::instance()->SetKey(reveal.ek);
}

void TaiXiuDataSlotGame::SetMatchID(std::int64_t id) {
  TaiXiuUIManager::instance()->UpdateTxtIDVan(id);
  // The id is also part of the keys by which UpdateInfoResult recognises a repeated result.
  matchID = id;
}

ZUVI_SCRIPT(TaiXiuDataSlotGame)

}  // namespace ZUVI::XARN::TaiXiu
