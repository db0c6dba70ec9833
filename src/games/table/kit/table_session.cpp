/*
 * Translates the adapter's hub events into TableEvents calls for one game. OnEnabled connects
 * every handler with this component as owner, and OnDisabled drops them all by that owner. The
 * room list starts the join: JoinPlayRoom requests the play rooms, and the join, enter and leave
 * events that follow are checked against the room manager before the game hears of them. Jackpot
 * amounts are put into one tier order on the way.
 */
#include "games/table/kit/table_session.h"

#include "base/log.h"
#include "xarn/game_utils.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TABLE {

void TableSession::OnEnabled() {
  auto& details = XarnDetailsEventListener::Instance();
  details.onLoginSuccess.Connect(this, [this] { events_.OnLoginSuccess(); });
  details.onLogoutSuccess.Connect(this, [this] { events_.OnLogoutSuccess(); });
  details.onReceivedLobbyRoomList.Connect(this, [this] { JoinPlayRoom(); });
  details.onJoinRoomSuccessMe.Connect(this, [this](int room, std::int64_t user) {
    // A game hears of its own join twice, in this order: first with the user, then with the room
    // and its kind.
    events_.OnJoinRoomSuccessMe(user);
    events_.OnJoinedRoom(room, IsPlayRoom(room));
  });
  details.onJoinRoomSuccess.Connect(this, [this](int room, std::int64_t user) {
    // Joins in a lobby stop here, while the enter, leave and lost events below are passed on for
    // any room with a flag.
    if (!IsPlayRoom(room)) return;
    const XarnRoomInfo* info = XarnRoomManager::Instance().GetRoom(room);
    // A match id of 0 stands for a room that the manager does not give.
    events_.OnUserJoined(user, info ? info->MatchID() : 0);
  });
  details.onUserEnterRoom.Connect(
      this, [this](int room, std::int64_t user) { events_.OnUserEnterRoom(user, IsPlayRoom(room)); });
  details.onUserLeaveRoom.Connect(
      this, [this](int room, std::int64_t user) { events_.OnUserLeaveRoom(user, IsPlayRoom(room)); });
  details.onUserLostExitLogout.Connect(
      this, [this](int room, std::int64_t user) { events_.OnUserLost(user, IsPlayRoom(room)); });
  details.onReceivedPublicMessage.Connect(
      this, [this](const std::string& text, const std::string& sender, int) { events_.OnPublicMessage(sender, text); });
  details.onUserVariablesUpdateMe.Connect(this, [this] { events_.OnMyVariables(); });

  auto& universal = XarnUniversalEventListener::Instance();
  universal.onGameErrorListener.Connect(this,
                                        [this](int code, const std::string& text) { events_.OnGameError(code, text); });
  universal.onUserLoginOtherSession.Connect(this, [this] { events_.OnLoginOtherSession(); });
  universal.onBroadcastListener.Connect(
      this, [this](const std::vector<XarnBroadCastDataDetails>& notices) { events_.OnBroadcast(notices); });

  auto& card = XarnCardUniversalEventListener::Instance();
  card.onReceiveChatMessage.Connect(this,
                                    [this](const XarnReceiveChatMessageContent& line) { events_.OnTableChat(line); });
  card.onEmoticonReceived.Connect(this,
                                  [this](const XarnEmoticonReceivedContent& emotion) { events_.OnEmoticon(emotion); });

  auto& slot = XarnSlotUniversalEventListener::Instance();
  slot.onGameData.Connect(this, [this](const XarnGameDataContent& data) { events_.OnGameData(data); });
  slot.onMathResultInfo.Connect(this, [this](const XarnMathResultInfoContent& result) { events_.OnEndResult(result); });
  // The hub sends major before minor, and the game expects minor first: arguments 1, 3, 2, 4 are
  // handed on as {1, 2, 3, 4}.
  slot.onJackpotInfo.Connect(this, [this](std::int64_t mini, std::int64_t major, std::int64_t minor,
                                          std::int64_t grand) { events_.OnJackpotInfo({mini, minor, major, grand}); });
  slot.onHuGameInfo.Connect(this, [this](const std::vector<std::int64_t>& amounts) {
    // The profile says which tier each place of the list holds; without a result the list is
    // dropped and the game keeps what it last showed.
    const auto tiers = GAMES::ByTier(amounts, profile_.jackpotOrder);
    if (!tiers) return Log::Warn("Dropped a list of {} jackpots: four were expected", amounts.size());
    events_.OnJackpots(*tiers);
  });
  slot.onCMDUpdateMatchId.Connect(this, [this](std::int64_t matchId) {
    // A room variable update repeats the match id once for each variable it carries: log only a new one.
    if (matchId != loggedMatchId_) Log::Info("Update match ID: {}", matchId);
    loggedMatchId_ = matchId;
    // Repeats are kept out of the log only; the game gets every update and must cope with the same
    // id again.
    events_.OnMatchId(matchId);
  });

  XarnExtensionEventListener::Instance().onOtherEXTENSION.Connect(this, [](const XarnMessageBase& frame) {
    Log::Info("A betting table ignored the extension frame {}/{}: {}", frame.ControllerId, frame.RequestId,
              XarnGameUtils::CharArrayToStringUTF8(frame.Data));
  });
  XarnPingManager::Instance().onWaitPongTimeout.Connect(this, [this] {
    // The watchdog stops before the game is told, so whatever OnDisconnect does runs with the
    // check already ended.
    if (profile_.stopWatchdogOnDrop) XarnPingManager::Instance().StopCheckPing();
    events_.OnDisconnect();
  });
}

void TableSession::OnStarted() {
  // From here on both follow the system channel, whether or not the launcher made them already.
  XarnRoomManager::Instance();
  XarnUserManager::Instance();
}

// Matches the owner given to each Connect above; a handler connected with another owner would
// outlive the disabled component.
void TableSession::OnDisabled() { Unsubscribe(this); }

void TableSession::JoinPlayRoom() {
  for (const auto& [id, room] : XarnRoomManager::Instance().RoomInfos()) {
    if (!room.IsPlayRoom) continue;
    Log::Info("Joining the table {} ({})", room.Name(), id);
    XarnRoomManager::Instance().RequestJoinRoom(id, -1);
    // Set on the request, before any answer. With play rooms 7 and 9 visited in that order,
    // FirstPlayRoom requests 7 and returns, while EveryPlayRoom requests both and leaves roomId_
    // at 9.
    roomId_ = id;
    events_.OnJoinRequested(id);
    if (profile_.join == JoinPolicy::FirstPlayRoom) return;
  }
}

bool TableSession::IsPlayRoom(int roomId) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId);
  // A room that the manager does not know counts as no play room.
  return room && room->IsPlayRoom;
}

}  // namespace ZUVI::XARN::TABLE
