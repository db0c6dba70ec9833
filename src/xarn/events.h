// The hubs on which the adapter reports what it receives:
//   XarnDetailsEventListener::Instance().onRoomAdded.Connect(this, &Lobby::AddRoom);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/signal.h"
#include "xarn/protocol/extension_records.h"
#include "xarn/protocol/frame.h"
#include "xarn/protocol/match_records.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

/// The raw frames of the system channel, for the adapter's own managers.
struct XarnSystemEventListener : Shared<XarnSystemEventListener> {
  Signal<XarnMessageBase> onLogin, onLogout, onJoinRoomSuccess, onRoomAdded, onRoomVariablesUpdate,
      onUserVariablesUpdate, onReceivedLobbyRoomList, onSpectatorToPlayer, onPlayerToSpectator, onReceivedPublicMessage,
      onReceivedPrivateMessage, onUserEnterRoom, onUserLostExitLogout, onRoomRemoved, onUserLeaveRoom,
      onRoomOwnerChange, onLobbyUpdate, onReconnectInfoResponse, onUpdateRoomData;
};

/// Session, rooms, users and chat. The managers are up to date when these are raised.
struct XarnDetailsEventListener : Shared<XarnDetailsEventListener> {
  using UserEvent = Signal<std::int64_t>;
  using RoomEvent = Signal<int>;
  using RoomUserEvent = Signal<int, std::int64_t>;
  using MessageEvent = Signal<std::string, std::string, int>;  ///< Text, sender's name, room (-1 when private).

  UserEvent onLoginSuccess;
  Signal<int, std::string> onLoginFail;
  Signal<> onLogoutSuccess;
  Signal<> onReceivedLobbyRoomList;
  RoomEvent onRoomAdded, onRoomRemoved, onRoomVariablesUpdate;
  RoomUserEvent onJoinRoomSuccessMe;  ///< Comes first: the room is known by then, but not yet its users.
  RoomUserEvent onJoinRoomSuccess;    ///< Once for each user of the room joined.
  RoomUserEvent onUserEnterRoom, onUserLeaveRoom, onUserLostExitLogout;
  RoomUserEvent onPlayerToSpectator, onSpectatorToPlayer, onRoomOwnerChange;
  MessageEvent onReceivedPrivateMessage, onReceivedPublicMessage;
  UserEvent onUserVariablesUpdateMe, onUserVariablesUpdate;
};

struct XarnUniversalEventListener : Shared<XarnUniversalEventListener> {
  Signal<int, std::string> onGameErrorListener;
  Signal<std::vector<XarnBroadCastDataDetails>> onBroadcastListener;
  Signal<> onUserLoginOtherSession;
};

struct XarnSlotUniversalEventListener : Shared<XarnSlotUniversalEventListener> {
  /// Mini, major, minor, grand.
  Signal<std::int64_t, std::int64_t, std::int64_t, std::int64_t> onJackpotInfo;
  /// A room's match id, each time any variable of that room is updated.
  Signal<std::int64_t> onCMDUpdateMatchId;
  Signal<std::vector<std::int64_t>> onHuBetEachGameConfigInfo;  ///< One amount for each level of bet.
  Signal<std::vector<std::int64_t>> onHuGameInfo;               ///< The jackpots' amounts.
  Signal<std::int64_t> onWinHuInfo;                             ///< A jackpot was won.
  Signal<XarnGameDataContent> onGameData;
  Signal<XarnMathResultInfoContent> onMathResultInfo;
  /// A match result, of either shape, that was dropped at the door: the match has ended all the same.
  Signal<> onMathResultDropped;
};

struct XarnCardUniversalEventListener : Shared<XarnCardUniversalEventListener> {
  Signal<> onReconectFail;
  Signal<std::string> onReceiveReconnectData;  ///< The whole body, for `ReadParameters`.
  Signal<> onReconect;
  Signal<std::vector<XarnUserStruct>> onGetListUserInRoom;
  Signal<> onCMDStartGameServerAutoFire;
  Signal<XarnStartGameContent> onCMDStartGameFromDealer;
  Signal<int> onUpdateRoomData;
  Signal<std::int64_t> onChangeDealerUser;
  Signal<XarnGroupListContent> onGroupList;
  Signal<XarnGetAllUserLobbyContent> onGetAllUserLobby;
  Signal<XarnUserLevelTimeLineContent> onUserLevelTimeLine;
  Signal<XarnEmoticonReceivedContent> onEmoticonReceived;
  Signal<XarnInviteContent> onInvitationReceived;
  Signal<XarnConfirmInvitationContent> onConfirmInvitation;
  Signal<XarnMBMidGameDataContent> onMidGameDataRazOvur;
  Signal<XarnTLMidGameDataContent> onMidGameDataTienLen;
  Signal<XarnSLMidGameDataContent> onMidGameDataVarOzi;
  Signal<XarnLiengMidGameDataContent> onMidGameDataLieng;
  Signal<XarnXiToMidGameDataContent> onMidGameDataXiTo;
  Signal<XarnMathDataPhomContent> onMidGameDataPhom;
  Signal<XarnUpdateRoomConfigsContent> onUpdateRoomConfigs;
  Signal<XarnNotifyUserLevelUpContent> onNotifyUserLevelUp;
  Signal<XarnReceiveChatMessageContent> onReceiveChatMessage;
  /// Only while nobody listens to the slot hub's `onMathResultInfo`.
  Signal<XarnPokerMatchResultInfoContent> onPokerMatchResultInfo;
};

struct XarnExtensionEventListener : Shared<XarnExtensionEventListener> {
  /// A command that the router does not know.
  Signal<XarnMessageBase> onOtherEXTENSION;
};

/// Ends every connection of `owner` to the hubs, the server and the watchdog. Being destroyed does the same.
void Unsubscribe(const Object* owner);

}  // namespace ZUVI::XARN
