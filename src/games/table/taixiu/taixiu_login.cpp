/*
 * Connects the server session to the dice table by passing commands and session events on to the
 * data singleton, the game manager or the view. The command handlers are registered when the
 * component is created, before the session is added. Starts and end results are checked for copies
 * on the way, and only a new one opens a round or begins a reveal. The screen class at the end
 * loads two player settings when it starts and stores them when it is destroyed.
 */
#include "games/table/taixiu/taixiu_login.h"

#include "base/json.h"
#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "games/common/host_bridge.h"
#include "games/table/taixiu/taixiu_data.h"
#include "games/table/taixiu/taixiu_game_manager.h"
#include "games/table/taixiu/taixiu_ui_manager.h"
#include "platform/key_value_store.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TaiXiu {
namespace {

TaiXiuDataSlotGame& Data() { return *TaiXiuDataSlotGame::instance(); }
TaiXiuUIManager& View() { return *TaiXiuUIManager::instance(); }
// Falls back to the id as text for a user the manager does not know, so a chat line can still name
// someone.
std::string NickName(std::int64_t userId) {
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userId);
  return user ? user->NickName() : std::to_string(userId);
}

}  // namespace

void TaiXiuSlotGameLogin::OnCreated() {
  auto& commands = XarnGameEventManager::Instance();
  // The event manager is shared, so handlers left in it are removed first. Our own must be
  // registered after this line, or they would be removed as well.
  commands.RemoveAllCommand();
  commands.On<TaiXiuStartGameContent>(TaiXiuCmdIndex::StartGame, this, [](const TaiXiuStartGameContent& start) {
    // A copy of the start of the round that runs would open it again, its count ahead of the server's.
    if (!Data().starts.First(json::Serialize(start))) return Log::Info("A copy of the start of a round was dropped");
    // Runs before the round opens, so that the last round's key and remembered bets are gone when
    // betting begins.
    Data().UpdateStartGameContent(start);
    TaiXiuGameManager::instance()->round.Open();
  });
  commands.OnCoins<TaiXiuUserBetResultContent>(
      TaiXiuCmdIndex::UserBetting, this,
      [](const TaiXiuUserBetResultContent& bet) { Data().UpdateDataUSerBetting(bet); });
  commands.OnCoins<TaiXiuGetListBettingContent>(
      TaiXiuCmdIndex::GetInfoListBet, this,
      [](const TaiXiuGetListBettingContent& bets) { Data().listUserBetting = bets; });
  commands.On<TaiXiuHistoryContent>(TaiXiuCmdIndex::GetLichSu, this,
                                    [](const TaiXiuHistoryContent& history) { Data().UpdateHistory(history); });
  commands.On<TaiXiuCmd3Content>(TaiXiuCmdIndex::KeyCMD3, this,
                                 [](const TaiXiuCmd3Content& reveal) { Data().UpdateDataCMD3(reveal); });
  // The command is accepted and changes nothing at this table.
  commands.AddCommamd(TaiXiuCmdIndex::KeyCM11, this, [](int, const std::string&) {});
  // Added last, so that the handlers are in place before the session can bring in messages.
  node().Add<TABLE::TableSession>(*this, kProfile);
}

void TaiXiuSlotGameLogin::OnLoginSuccess() { TaiXiuGameManager::instance()->isLogin = true; }
void TaiXiuSlotGameLogin::OnJoinRequested(int roomId) { Data().roomId = roomId; }
void TaiXiuSlotGameLogin::OnJoinRoomSuccessMe(std::int64_t userId) { Data().yourID = userId; }

void TaiXiuSlotGameLogin::OnUserJoined(std::int64_t userId, std::int64_t matchId) {
  Data().UpdateUserJoinRoom(userId);
  // An id of 0 or less leaves the known match id alone, which the result filters need for their
  // keys.
  if (matchId > 0) Data().SetMatchID(matchId);
}

void TaiXiuSlotGameLogin::OnUserEnterRoom(std::int64_t userId, bool playRoom) {
  // Someone who enters without playing is announced in the chat but not put on the table's list.
  if (playRoom) Data().UpdateUserJoinRoom(userId);
  View().OnChatUserJoinRoom(NickName(userId));
}

void TaiXiuSlotGameLogin::OnUserLeaveRoom(std::int64_t userId, bool playRoom) {
  // Leaving makes no chat line, unlike a lost connection in OnUserLost.
  if (playRoom) Data().UpdateUserLeaveRoom(userId);
}

void TaiXiuSlotGameLogin::OnUserLost(std::int64_t userId, bool playRoom) {
  // Looked up before the user is taken off the table, so that the chat line does not depend on
  // what the removal does.
  const std::string name = NickName(userId);
  if (playRoom) Data().UpdateUserLeaveRoom(userId);
  View().OnChatUserLeaveRoom(name);
}

void TaiXiuSlotGameLogin::OnPublicMessage(const std::string& sender, const std::string& text) {
  View().OnReceivedPublicMessage(sender, text);
}

void TaiXiuSlotGameLogin::OnMyVariables() {
  auto& manager = *TaiXiuGameManager::instance();
  // Only the first variables after a login set the purse. Later changes of the account reach the
  // label when FlyBet or the reveal rereads it, so that it moves along with the chips.
  if (!manager.isLogin) return;
  manager.SetTotalCoin(XarnUserManager::Instance().Me().Coin());
  manager.isLogin = false;
}

void TaiXiuSlotGameLogin::OnGameError(int, const std::string& text) { View().ShowDialogError(text); }

void TaiXiuSlotGameLogin::OnLoginOtherSession() {
  GAMES::HostBridge::LoggedInElsewhere(kProfile.host);
  View().ShowDialogLoginOtherSesssion();
}

void TaiXiuSlotGameLogin::OnGameData(const XarnGameDataContent& data) { Data().UpdateGameData(data); }

void TaiXiuSlotGameLogin::OnEndResult(const XarnMathResultInfoContent& result) {
  // For a copy the data returns false; starting the reveal again would show the same payout twice.
  if (Data().UpdateInfoResult(result)) TaiXiuGameManager::instance()->ShowLacXiNgau();
}

void TaiXiuSlotGameLogin::OnMatchId(std::int64_t matchId) { Data().SetMatchID(matchId); }

void TaiXiuSlotGameLogin::OnDisconnect() { View().ShowPopupDisconnect(); }

void TaiXiuGame::OnStarted() {
  TableScreen::OnStarted();
  auto& store = Service<KeyValueStore>();
  // A key that was never stored reads as 1, so both settings are true on the first run.
  isMusicEnabled = store.GetInt("is_music_enabled", 1) != 0;
  isFirstTimePlayBonusGame = store.GetInt("is_first_time_play_bonus_game", 1) != 0;
}

void TaiXiuGame::OnDestroyed() {
  // Changes made while the table is open live in the two members and reach the store here, as 1 or
  // 0.
  auto& store = Service<KeyValueStore>();
  store.SetInt("is_music_enabled", isMusicEnabled ? 1 : 0);
  store.SetInt("is_first_time_play_bonus_game", isFirstTimePlayBonusGame ? 1 : 0);
}

ZUVI_SCRIPT(TaiXiuSlotGameLogin)
ZUVI_SCRIPT(TaiXiuGame)

}  // namespace ZUVI::XARN::TaiXiu
