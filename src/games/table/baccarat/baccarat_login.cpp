/*
 * Links the server's events to the card table. OnCreated registers the table's own commands, whose
 * records go into the data model, and adds the session that is given this object. OnEnabled
 * connects the room, chat, dealer and invitation events, most of which act at once on the room
 * manager or the popups, and OnDisabled drops them. The join takes two steps: OnJoinRequested
 * notes the room, and OnJoinRoomSuccessMe uses that note to enter it and to start the ping.
 */
#include "games/table/baccarat/baccarat_login.h"

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "games/table/baccarat/baccarat_data.h"
#include "games/table/baccarat/baccarat_game_play.h"
#include "games/table/baccarat/baccarat_popups.h"
#include "games/table/baccarat/baccarat_room_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Baccarat {
namespace {

// The watchdog goes on reconnecting; the table only says that the connection is gone.
constexpr TABLE::TableProfile kProfile{.join = TABLE::JoinPolicy::EveryPlayRoom, .stopWatchdogOnDrop = false};
constexpr double kFirstPing = 3;
constexpr double kPingEvery = 1;

// This and the next two accessors dereference the instance unchecked, so the model, the room
// manager and the popups must exist before an event arrives.
BaccaratDataGame& Data() { return *BaccaratDataGame::instance(); }
BaccaratRoomManager& Room() { return *BaccaratRoomManager::instance(); }
BaccaratPopupManager& Popups() { return *BaccaratPopupManager::instance(); }
std::int64_t Me() { return XarnUserManager::Instance().Me().UserID(); }
// A room that the room manager does not know counts as no play room, so its events leave the
// chairs alone.
bool IsPlayRoom(int roomId) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId);
  return room && room->IsPlayRoom;
}
const XarnUserInfo* User(std::int64_t userId) { return XarnUserManager::Instance().GetUser(userId); }

}  // namespace

void BaccaratSlotGameLogin::OnCreated() {
  auto& commands = XarnGameEventManager::Instance();
  // Clears the earlier registrations first; called after the lines below, it would remove the
  // table's own handlers too.
  commands.RemoveAllCommand();
  commands.OnCoins<BaccaratListInfoBetContent>(
      BaccaratCmdIndex::GetInfoListBet, this,
      [](const BaccaratListInfoBetContent& bets) { Data().UpdateDataListInfoUser(bets); });
  commands.On<BaccaratStartGameContent>(BaccaratCmdIndex::StartGame, this, [](const BaccaratStartGameContent& start) {
    Data().UpdateDataStartGame(start);
  });
  commands.OnCoins<BaccaratBettingContent>(BaccaratCmdIndex::UserBetting, this, [](const BaccaratBettingContent& bet) {
    Data().UpdateDataUserBetting(bet);
  });
  // DealCardAndShowResult copies the stored cards when it starts, so this command has to be
  // handled before it. With fewer than two cards on either side the round ends without a deal.
  commands.On<BaccaratResultCardsMatchContent>(
      BaccaratCmdIndex::KeyCMD3, this,
      [](const BaccaratResultCardsMatchContent& cards) { Data().UpdateDataResultCard(cards); });
  node().Add<TABLE::TableSession>(*this, kProfile);
}

void BaccaratSlotGameLogin::OnEnabled() {
  auto& details = XarnDetailsEventListener::Instance();
  details.onPlayerToSpectator.Connect(this, [](int room, std::int64_t user) {
    if (IsPlayRoom(room)) Room().StandUp(user);
  });
  details.onSpectatorToPlayer.Connect(this, [](int room, std::int64_t user) {
    // Only a play room changes the seats, but the waiting panel goes away whichever room or user
    // the event names.
    if (IsPlayRoom(room)) Room().SitDown(user);
    if (user == Me()) Popups().ShowPopupRoomInfo(room);
    Popups().HidePanelWaiting();
  });
  details.onRoomOwnerChange.Connect(this, [](int room, std::int64_t) {
    if (IsPlayRoom(room)) Room().ShowHostIcons();
  });

  XarnUniversalEventListener::Instance().onBroadcastListener.Connect(
      this, [](const std::vector<XarnBroadCastDataDetails>& lines) {
        for (const XarnBroadCastDataDetails& line : lines) Data().AddMsgIformation(line.msg);
      });

  auto& card = XarnCardUniversalEventListener::Instance();
  card.onCMDStartGameServerAutoFire.Connect(this, [] { Room().ShowButtonStart(); });
  card.onCMDStartGameFromDealer.Connect(this, [](const XarnStartGameContent&) {
    // The dealer's start is confirmed without asking the player. Both the button and the waiting
    // notice are then hidden, because onChangeDealerUser may have shown either one.
    XarnRoomManager::Instance().RequestStartGameAutoConfirm();
    Room().HideButtonStart();
    Room().HideWaitStartGame();
  });
  card.onChangeDealerUser.Connect(this, [](std::int64_t user) {
    if (user == Me()) {
      Room().ShowButtonStart();
    } else {
      Room().ShowWaitStartGame();
    }
    Room().ShowHostIcons();
  });
  card.onEmoticonReceived.Connect(
      this, [](const XarnEmoticonReceivedContent& emotion) { Room().PlayEmoticon(emotion.uid, emotion.v); });
  card.onGetAllUserLobby.Connect(
      this, [](const XarnGetAllUserLobbyContent& users) { Data().UpdateDataGetAllUserLobby(users); });
  card.onConfirmInvitation.Connect(this, [](const XarnConfirmInvitationContent& answer) {
    // Only a refusal is told to the player; an accepted invitation shows nothing here.
    if (!answer.cft) Popups().ShowPopupInfo(Tr("key_Baccarat_deny", answer.nn));
  });
  card.onInvitationReceived.Connect(this,
                                    [](const XarnInviteContent& invite) { Data().UpdateDatainviteReceive(invite); });
  card.onReceiveChatMessage.Connect(this, [](const XarnReceiveChatMessageContent& line) {
    Room().OnReceivedPublicMessage(line.suc, line.ns, line.cc);
  });
}

// OnEnabled connects its listeners anew each time, so the old connections are dropped here.
void BaccaratSlotGameLogin::OnDisabled() { Unsubscribe(this); }

void BaccaratSlotGameLogin::OnLoginSuccess() { Popups().UpdateLobbyUser(); }

void BaccaratSlotGameLogin::OnJoinRequested(int roomId) {
  // Kept because the success callback brings the user's id but not the room's.
  joiningRoom_ = roomId;
  // The play room belongs to the lobby group that listed it: going back to the lobby joins that group again.
  if (const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId); room && !room->GroupId.empty()) {
    // A room that is unknown or has no group leaves the earlier group id in place.
    Data().groupIDLobby = room->GroupId;
  }
  Popups().HidePanelWaiting();
  Popups().HideAllPopupFunction();
}

void BaccaratSlotGameLogin::OnJoinRoomSuccessMe(std::int64_t userId) {
  Popups().HidePanelWaiting();
  Room().OnResponseJoinRoomSuccess(joiningRoom_);
  // One ping for the table however often the player joins.
  Stop("ping");
  Start(
      []() -> Task {
        // The loop has no exit of its own and is ended from outside by its name. Pings go out
        // about 3, 4, 5 s and so on after the join.
        co_await Seconds(kFirstPing);
        for (;;) {
          XarnRoomManager::Instance().RequestPing();
          co_await Seconds(kPingEvery);
        }
      },
      "ping");
  // Joining a lobby stops short of this: the ids are stored and the screen changes only for a play
  // room, with the ids set before the change.
  if (IsPlayRoom(joiningRoom_)) {
    Data().UserID = userId;
    Room().roomID = joiningRoom_;
    Popups().MoveToScreenRoom();
  }
}

// OnUserEnterRoom reports the same user to the model, whose roster keeps each user once, so either
// may come first.
void BaccaratSlotGameLogin::OnUserJoined(std::int64_t userId, std::int64_t) { Data().UpdateUserJoinRoom(userId); }

void BaccaratSlotGameLogin::OnUserEnterRoom(std::int64_t userId, bool) {
  const XarnUserInfo* user = User(userId);
  // Without a user record there is no name or coin for a chair, so the user is not listed here
  // either.
  if (!user) return;
  Room().CreateChair(user->NickName(), user->Coin(), userId);
  if (userId != Me()) Room().OnChatJoinRoom(user->NickName());
  Data().UpdateUserJoinRoom(userId);
}

void BaccaratSlotGameLogin::OnUserLeaveRoom(std::int64_t userId, bool playRoom) {
  if (playRoom) Room().RemoveChair(userId);
  if (userId != Me()) {
    // The name comes from the user's record; if that is already gone, the leave is still recorded
    // but no chat line appears.
    if (const XarnUserInfo* user = User(userId)) Room().OnChatLeaveRoom(user->NickName());
  }
  Data().UpdateUserLeaveRoom(userId);
}

void BaccaratSlotGameLogin::OnUserLost(std::int64_t userId, bool playRoom) {
  const XarnUserInfo* user = User(userId);
  // The name is copied before the leave is recorded; afterwards the pointer is only tested for
  // null, so the chat line does not read the record again.
  const std::string name = user ? user->NickName() : "";
  Data().UpdateUserLeaveRoom(userId);
  if (!playRoom) return;
  Room().RemoveChair(userId);
  if (userId != Me() && user) Room().OnChatLeaveRoom(name);
}

void BaccaratSlotGameLogin::OnGameError(int, const std::string& text) {
  // The error code is ignored, and an error without text shows nothing.
  if (!text.empty()) Popups().ShowPopupMessageError(text);
}

void BaccaratSlotGameLogin::OnLoginOtherSession() {
  Popups().ShowPopupLoginOtherDevices();
  XarnAuthorManager::Instance().Logout();
}

void BaccaratSlotGameLogin::OnGameData(const XarnGameDataContent& data) { Data().UpdateGameData(data); }
void BaccaratSlotGameLogin::OnEndResult(const XarnMathResultInfoContent& result) {
  // DealCardAndShowResult takes the winning areas and the settlement from the model as it starts,
  // so the result must be stored before the deal.
  Data().UpdateDataResultMatch(result);
}
void BaccaratSlotGameLogin::OnDisconnect() { Popups().ShowPopupDisconnect(); }

ZUVI_SCRIPT(BaccaratSlotGameLogin)

}  // namespace ZUVI::XARN::Baccarat
