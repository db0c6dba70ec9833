/*
 * Detaches one owner from the hubs' signals, and from those of the server and the watchdog, in a
 * single call. The signals are listed by hand, hub by hub, so one added to a hub has to be added
 * here as well, or its connection outlasts this call. Other owners' connections are untouched.
 */
#include "xarn/events.h"

#include "xarn/connection/ping_manager.h"
#include "xarn/connection/server.h"

namespace ZUVI::XARN {

void Unsubscribe(const Object* owner) {
  // Takes any number of signals of differing types and disconnects the owner from each in turn,
  // which is why one helper serves every hub.
  const auto leave = [owner](auto&... signals) { (signals.Disconnect(owner), ...); };
  auto& details = XarnDetailsEventListener::Instance();
  leave(details.onLoginSuccess, details.onLoginFail, details.onLogoutSuccess, details.onReceivedLobbyRoomList,
        details.onRoomAdded, details.onRoomRemoved, details.onRoomVariablesUpdate, details.onJoinRoomSuccessMe,
        details.onJoinRoomSuccess, details.onUserEnterRoom, details.onUserLeaveRoom, details.onUserLostExitLogout,
        details.onPlayerToSpectator, details.onSpectatorToPlayer, details.onRoomOwnerChange,
        details.onReceivedPrivateMessage, details.onReceivedPublicMessage, details.onUserVariablesUpdateMe,
        details.onUserVariablesUpdate);
  auto& universal = XarnUniversalEventListener::Instance();
  leave(universal.onGameErrorListener, universal.onBroadcastListener, universal.onUserLoginOtherSession);
  auto& slots = XarnSlotUniversalEventListener::Instance();
  // Leaving onMathResultInfo matters to card games too: while anyone still listens to it, match
  // results are not reported through onPokerMatchResultInfo.
  leave(slots.onJackpotInfo, slots.onCMDUpdateMatchId, slots.onHuBetEachGameConfigInfo, slots.onHuGameInfo,
        slots.onWinHuInfo, slots.onGameData, slots.onMathResultInfo, slots.onMathResultDropped);
  auto& cards = XarnCardUniversalEventListener::Instance();
  leave(cards.onReconectFail, cards.onReceiveReconnectData, cards.onReconect, cards.onGetListUserInRoom,
        cards.onCMDStartGameServerAutoFire, cards.onCMDStartGameFromDealer, cards.onUpdateRoomData,
        cards.onChangeDealerUser, cards.onGroupList, cards.onGetAllUserLobby, cards.onUserLevelTimeLine,
        cards.onEmoticonReceived, cards.onInvitationReceived, cards.onConfirmInvitation, cards.onMidGameDataRazOvur,
        cards.onMidGameDataTienLen, cards.onMidGameDataVarOzi, cards.onMidGameDataLieng, cards.onMidGameDataXiTo,
        cards.onMidGameDataPhom, cards.onUpdateRoomConfigs, cards.onNotifyUserLevelUp, cards.onReceiveChatMessage,
        cards.onPokerMatchResultInfo);
  auto& extension = XarnExtensionEventListener::Instance();
  leave(extension.onOtherEXTENSION);
  auto& server = XarnBaseServer::Instance();
  // The server's onOpened is not in the list, as it serves the watchdog; an owner connected to it
  // stays connected until destroyed.
  leave(server.onConnect, server.onDisconnect, server.onSocketError);
  leave(XarnPingManager::Instance().onReceivePongOK, XarnPingManager::Instance().onWaitPongTimeout);
}

}  // namespace ZUVI::XARN
