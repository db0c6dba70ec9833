/*
 * Carries server commands and table session events into the table's state, view and popups.
 * OnCreated registers handlers for starts, bets, bet info and results; the session's events arrive
 * through the overridden methods. Both sides share the XocDiaSlotManager state, which also holds
 * the filters that drop repeated starts, bets and end results. A new start clears the bet filter,
 * and either result message makes the start filter forget. The history line is built from that
 * state, so the red count and the result string must be stored before it is added.
 */
#include "games/table/xocdia/xocdia_login.h"

#include "base/json.h"
#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/common/host_bridge.h"
#include "games/table/xocdia/xocdia_bet_controller.h"
#include "games/table/xocdia/xocdia_gui_manager.h"
#include "games/table/xocdia/xocdia_popups.h"
#include "games/table/xocdia/xocdia_slot_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::XOCDIA {
namespace {

XocDiaSlotManager& State() { return *XocDiaSlotManager::instance(); }
XocDiaGUIManager& View() { return *XocDiaGUIManager::instance(); }

}  // namespace

void XocDiaSlotGameLogin::OnCreated() {
  auto& commands = XarnGameEventManager::Instance();
  // The event manager is a shared instance, so what was registered before is removed first. Moved
  // below the registrations, this call would take them away as well.
  commands.RemoveAllCommand();
  // The filter is given the whole message as text, so a start that differs in any serialized field
  // counts as a new one.
  commands.On<Response::XocDiaStartGameInfoContent>(
      XocDiaCmdIndex::XocDiaStartGameCmdIndex, this, [](const Response::XocDiaStartGameInfoContent& start) {
        // A copy of the start of the round that runs would shake the bowl again, its count ahead of the server's.
        if (!State().starts.First(json::Serialize(start)))
          return Log::Info("XocDia: a copy of a round's start was dropped");
        View().UpdateRoomValue(static_cast<float>(start.wbt));
        State().roundInfo = start;
        // The bet filter is emptied for each accepted start; otherwise a bet equal to one of the
        // previous round would be taken for a copy and not shown.
        State().echoes.Clear();
        XocDiaBetController::instance()->StartShakePlate(static_cast<float>(start.wbt));
        View().ResetAllValueToStartNewRound();
        // The digest is written after the reset, so that nothing the reset clears can take the new
        // round's digest with it.
        View().UpdateMd5Text(start.md5r);
      });
  commands.OnCoins<Response::XocDiaUserBetResultContent>(
      XocDiaCmdIndex::XocDiaUserBetResultCmdIndex, this, [](const Response::XocDiaUserBetResultContent& bet) {
        // User, item, bet and mco together identify a bet. Two equal bets by one user on one item
        // are told apart by mco alone, so leaving it out would swallow the second.
        if (!State().echoes.First(bet.uid, bet.cid, bet.bco, bet.mco)) {
          return Log::Info("XocDia: a copy of {}'s bet of {} on item {} was dropped", bet.uid, bet.bco, bet.cid);
        }
        View().UpdateUserCoinBet(bet.cid, bet.bco, bet.uid);
      });
  commands.OnCoins<Response::XocDiaBetInfoResultContent>(XocDiaCmdIndex::XocDiaBetInfoResultCmdIndex, this,
                                                         [](const Response::XocDiaBetInfoResultContent& info) {
                                                           // Only the avatar is kept, for InitUserData to fall
                                                           // back on. A later entry for the same user replaces
                                                           // the earlier one, and seats already filled are not
                                                           // redrawn here.
                                                           for (const TABLE::Response::CuocInfo& user : info.cif)
                                                             State().userAvatar[user.uid] = user.ep;
                                                         });
  commands.On<Response::XocDiaGameResultContent>(XocDiaCmdIndex::XocDiaGameResultCmndIndex, this,
                                                 [](const Response::XocDiaGameResultContent& result) {
                                                   State().starts.Forget();
                                                   // The history line takes its red count from this
                                                   // field, so this command has to be handled before
                                                   // the round's OnEndResult.
                                                   State().redItemCount = result.or_;
                                                   XocDiaBetController::instance()->ShowResult(result.or_);
                                                   View().UpdateKeyText(result.ek);
                                                 });
  // The session comes last, so the command handlers are already in place when it joins a room and
  // messages begin to arrive.
  node().Add<TABLE::TableSession>(*this, kProfile);
}

void XocDiaSlotGameLogin::OnLoginSuccess() {
  Log::Info("Login Success");
  View().UpdateUserCoin();
}

void XocDiaSlotGameLogin::OnDisconnect() {
  XarnPingManager::Instance().StopCheckPing();
  XocDiaPopupManager::instance()->ShowPopupDisconnect();
}

// A room that is not a play room stores -1, so roomId names a room only while a play room was the
// last one joined. The chat sends with this value.
void XocDiaSlotGameLogin::OnJoinedRoom(int roomId, bool playRoom) { State().roomId = playRoom ? roomId : -1; }

// The common path for joining and entering. The online list needs a known user, while a seat can
// be taken by id alone. The info request goes out on each call, even for someone already seated.
void XocDiaSlotGameLogin::Seat(std::int64_t userId) {
  XocDiaPopupUserOnlineManager::instance()->AddUserOnline(userId);
  View().AddUserToTable(userId);
  State().RequestUserInfo();
}

void XocDiaSlotGameLogin::OnUserJoined(std::int64_t userId, std::int64_t matchId) {
  // A match id of 0 or below does not overwrite the one already held.
  if (matchId > 0) State().matchID = matchId;
  Seat(userId);
}

void XocDiaSlotGameLogin::OnUserEnterRoom(std::int64_t userId, bool playRoom) {
  if (playRoom) Seat(userId);
}

void XocDiaSlotGameLogin::OnUserLeaveRoom(std::int64_t userId, bool playRoom) {
  if (!playRoom) return;
  View().RemoveUseFromTable(userId);
  XocDiaPopupUserOnlineManager::instance()->RemoveUser(userId);
}

void XocDiaSlotGameLogin::OnUserLost(std::int64_t userId, bool playRoom) { OnUserLeaveRoom(userId, playRoom); }

void XocDiaSlotGameLogin::OnPublicMessage(const std::string& sender, const std::string& text) {
  View().OnReceivedPublicMessage(sender, text);
}

void XocDiaSlotGameLogin::OnMyVariables() {
  XocDiaPopupUserOnlineManager::instance()->UpdateUserValue(XarnUserManager::Instance().Me().UserID());
}

void XocDiaSlotGameLogin::OnGameError(int, const std::string& text) {
  XocDiaPopupManager::instance()->ShowPopupError(text);
}

void XocDiaSlotGameLogin::OnLoginOtherSession() {
  GAMES::HostBridge::LoggedInElsewhere(kProfile.host);
  XocDiaPopupManager::instance()->ShowPopupLoginOtherSession();
}

void XocDiaSlotGameLogin::OnGameData(const XarnGameDataContent& data) {
  // The data is stored before the bet range choice is opened, so it is in place for whatever that
  // choice reads.
  State().data = data;
  View().ShowPopupSelectMaxBet();
}

void XocDiaSlotGameLogin::OnEndResult(const XarnMathResultInfoContent& result) {
  // The result names its round at its end; one without a readable round is taken as the table's current match.
  std::string round(ResultMatchId(result.rmi));
  // A result ending in "#815" gives round 815. With no "#", or nothing after it, and a current
  // match of 814, the round is taken as 814.
  if (round.empty()) round = std::to_string(State().matchID);
  if (!State().results.First(round)) return Log::Info("XocDia: a copy of the result of round {} was dropped", round);
  State().starts.Forget();
  // AddHistoryChild takes no argument and reads this string from the state holder, so it must be
  // set before that call.
  State().resultString = result.rmi;
  XocDiaPopupHistoryManager::instance()->AddHistoryChild();
}

void XocDiaSlotGameLogin::OnMatchId(std::int64_t matchId) { State().matchID = matchId; }

void XocDiaSlotGameLogin::OnBroadcast(const std::vector<XarnBroadCastDataDetails>& notices) {
  // The entry's repeat count is not passed on: each notice runs once.
  for (const XarnBroadCastDataDetails& notice : notices) View().Notify(notice.msg, 0);
}

ZUVI_SCRIPT(XocDiaSlotGameLogin)

}  // namespace ZUVI::XARN::XOCDIA
