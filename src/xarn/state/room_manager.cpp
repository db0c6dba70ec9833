/*
 * Turns events of the system channel into changes of the room table and the user records, then
 * raises them again for listeners, mostly by room and user id. The constructor connects the
 * handlers, and On gives each one its decoded record. Handlers such as those for a new owner or a
 * public message change the room first and emit afterwards, so a listener that looks the room up
 * finds the new state. Enter, Leave and Lose serve both the single events and the batches of a
 * lobby update.
 */
#include "xarn/state/room_manager.h"

#include <optional>
#include <set>

#include "base/log.h"
#include "engine/scene/world.h"
#include "xarn/events.h"
#include "xarn/game_utils.h"
#include "xarn/protocol/bounds.h"
#include "xarn/protocol/ids.h"
#include "xarn/state/author_manager.h"
#include "xarn/state/user_manager.h"

namespace ZUVI::XARN {
namespace {

XarnDetailsEventListener& Details() { return XarnDetailsEventListener::Instance(); }
XarnUserManager& Users() { return XarnUserManager::Instance(); }
bool IsMe(const XarnUserStruct& user) { return user.Id == Users().Me().UserID(); }

std::vector<XarnUserStruct> ReadUsers(const std::vector<json::Array>& list) {
  std::vector<XarnUserStruct> users;
  for (const json::Array& items : list) users.push_back(XarnUserStruct::From(items));
  return users;
}

}  // namespace

XarnRoomManager::XarnRoomManager() {
  FollowRooms();
  FollowUsers();
}

// Connects a handler that runs only when the message can be read as Record. The handler is copied
// into the connection, so it must not refer to locals of the function that connects it.
template <class Record, class Handler>
void XarnRoomManager::On(Signal<XarnMessageBase>& event, Handler handler) {
  event.Connect(this, [handler](const XarnMessageBase& message) {
    if (const auto record = XarnGameUtils::ReadEvent<Record>(message)) handler(*record);
  });
}

void XarnRoomManager::FollowRooms() {
  auto& system = XarnSystemEventListener::Instance();
  On<XarnOnJoinRoomSuccessInfo>(system.onJoinRoomSuccess, [this](const auto& event) { OnJoined(event); });
  On<XarnOnUpdateRoomDataInfo>(system.onUpdateRoomData, [this](const auto& event) { OnRoomData(event); });
  On<XarnOnRoomVariablesUpdateInfo>(system.onRoomVariablesUpdate, [this](const auto& event) { OnVariables(event); });
  On<XarnOnReceivedLobbyRoomListInfo>(system.onReceivedLobbyRoomList, [this](const auto& event) {
    std::size_t left = 0;
    std::set<std::int64_t> named;
    for (const json::Array& room : event.rl) {
      // Takes the id from the first item without building the record. Without an integer there,
      // the room counts as neither repeated nor known.
      const std::optional<std::int64_t> id =
          !room.empty() && room[0].is_int64() ? std::optional(room[0].as_int64()) : std::nullopt;
      // A room that the list names again is no news; once the table is full only the rooms that it knows are: the
      // others are not even read.
      const bool again = id && !named.insert(*id).second;
      const bool known = id && rooms_.contains(static_cast<int>(*id));
      // Adds one for each entry not taken, repeats included. With a full table that knows room 5,
      // the list 5, 5, 9 gives 2: the second 5 is a repeat and 9 is new.
      left += !again && (known || rooms_.size() < kMostListedRooms) && ListRoom(XarnRoomStruct::From(room)) ? 0 : 1;
    }
    if (left > 0)
      Log::Warn("Left out {} of a room list of {}: the lobby holds {} rooms", left, event.rl.size(), kMostListedRooms);
    Details().onReceivedLobbyRoomList.Emit();
  });
  On<XarnOnRoomAddedInfo>(system.onRoomAdded, [this](const auto& event) {
    if (!event.r) return;
    const auto room = XarnRoomStruct::From(*event.r);
    if (!ListRoom(room))
      return Log::Warn("Left out the new room {}: the lobby holds {} rooms", room.RoomId, kMostListedRooms);
    Details().onRoomAdded.Emit(room.RoomId);
  });
  On<XarnOnRoomRemovedInfo>(system.onRoomRemoved, [this](const auto& event) {
    // Release only lowers the count, so the room can still be looked up when the listeners run.
    if (XarnRoomInfo* room = GetRoom(event.r)) room->Release();
    Details().onRoomRemoved.Emit(event.r);
  });
  On<XarnOnRoomOwnerChangeInfo>(system.onRoomOwnerChange, [this](const auto& event) {
    UpdateOwner(event.r, event.ron);
    Details().onRoomOwnerChange.Emit(event.r, event.ron);
  });
  On<XarnOnReceivedPublicMessageInfo>(system.onReceivedPublicMessage, [this](const auto& event) {
    // Name and text are resolved once, so the room's history and the listeners get the same ones.
    const std::string sender = Users().SenderName(event.u);
    const std::string text = XarnGameUtils::DecodeChatText(event.m);
    AddPublicMessage(event.r, sender, text);
    Details().onReceivedPublicMessage.Emit(text, sender, event.r);
  });
}

void XarnRoomManager::FollowUsers() {
  auto& system = XarnSystemEventListener::Instance();
  On<XarnOnUserLostExitLogoutInfo>(system.onUserLostExitLogout, [this](const auto& event) { OnLost(event); });
  On<XarnOnLobbyUpdateInfo>(system.onLobbyUpdate, [this](const auto& event) { OnLobbyUpdate(event); });
  // An entry or a leave that cannot be read, or that names a seat the room does not have, names nobody for sure:
  // applied, it could stand a seated player up while the server keeps him seated.
  const auto readable = [this](const json::Array& items, int roomId) -> std::optional<XarnUserStruct> {
    std::optional<XarnUserStruct> user = XarnUserStruct::Read(items);
    const XarnRoomInfo* room = GetRoom(roomId);
    // A MaxPlayers of 0 means that the size is not known, so the seat is not checked, nor is it
    // for an unknown room. With 4 places, seat 4 passes and seat 5 is refused.
    if (user && room && room->MaxPlayers > 0 && user->PlayerId > room->MaxPlayers) return std::nullopt;
    return user;
  };
  On<XarnOnUserEnterRoomInfo>(system.onUserEnterRoom, [this, readable](const auto& event) {
    if (event.r == -1) return;
    if (const std::optional<XarnUserStruct> user = readable(event.u, event.r)) return Enter(*user, event.r);
    Log::Warn("Dropped a user's entry into room {} that cannot be read", event.r);
  });
  On<XarnOnUserLeaveRoomInfo>(system.onUserLeaveRoom, [this, readable](const auto& event) {
    const std::optional<XarnUserStruct> user = readable(event.u, event.r);
    if (!user) return Log::Warn("Dropped a user's leave from room {} that cannot be read", event.r);
    // Set before Leave emits, so that its listeners already see the new owner.
    UpdateOwner(event.r, event.ron);
    Leave(*user, event.r);
  });
  // Builds the handler for both directions, which differ only in the event raised. The reference
  // it keeps is to a signal of the shared listener, not to a local, so it stays valid after this
  // function returns.
  const auto moved = [this](const XarnDetailsEventListener::RoomUserEvent& raised) {
    return [this, &raised](const XarnOnPlayerToSpectatorInfo& event) {
      UpdatePlayStatus(event.r, event.u, event.p);
      UpdateOwner(event.r, event.ron);
      raised.Emit(event.r, event.u);
    };
  };
  On<XarnOnPlayerToSpectatorInfo>(system.onPlayerToSpectator, moved(Details().onPlayerToSpectator));
  On<XarnOnSpectatorToPlayerInfo>(system.onSpectatorToPlayer, moved(Details().onSpectatorToPlayer));
}

XarnRoomInfo* XarnRoomManager::GetRoom(int rid) {
  const auto found = rooms_.find(rid);
  return found == rooms_.end() ? nullptr : &found->second;
}

void XarnRoomManager::UpdateRoom(const XarnRoomStruct& room) {
  // The index creates a room that is not yet known. No bound applies on this path; ListRoom checks
  // it beforehand.
  if (room.RoomId != -1) rooms_[room.RoomId].Update(room);
}

bool XarnRoomManager::ListRoom(const XarnRoomStruct& room) {
  // Each new room of a list costs a row of the lobby: past the bound only the rooms already known are news.
  if (room.RoomId != -1 && !rooms_.contains(room.RoomId) && rooms_.size() >= kMostListedRooms) return false;
  UpdateRoom(room);
  return true;
}

void XarnRoomManager::UpdateRoom(const XarnRoomInfo& room) {
  if (room.RoomId == -1) return;
  // A new room is copied whole. For a known one try_emplace changes nothing, and Update merges the
  // given room into it.
  if (const auto [stored, added] = rooms_.try_emplace(room.RoomId, room); !added) stored->second.Update(room);
}

void XarnRoomManager::OnJoined(const XarnOnJoinRoomSuccessInfo& joined) {
  const auto room = XarnRoomStruct::From(joined.r);
  // Must come before the users are added, because AddUserId ignores a room that the table does not
  // hold.
  UpdateRoom(room);
  if (!joined.ul) return;
  const std::vector<XarnUserStruct> users = ReadUsers(*joined.ul);
  // The player's own join is raised once and ahead of the loop, so its listeners run before this
  // list has been applied to the room's seats.
  if (const auto me = std::ranges::find_if(users, IsMe); me != users.end()) {
    Details().onJoinRoomSuccessMe.Emit(room.RoomId, me->Id);
  }
  for (const XarnUserStruct& user : users) {
    Users().UpdateUser(user);
    AddUserId(room.RoomId, user.Id, user.PlayerId);
    Details().onJoinRoomSuccess.Emit(room.RoomId, user.Id);
  }
}

void XarnRoomManager::OnRoomData(const XarnOnUpdateRoomDataInfo& data) {
  UpdateRoom(XarnRoomStruct::From(data.r));
  if (!data.ul) return;
  const std::vector<XarnUserStruct> users = ReadUsers(*data.ul);
  // This list refreshes the user records and goes to the listeners; the room's Users map is not
  // filled from it.
  for (const XarnUserStruct& user : users) Users().UpdateUser(user);
  XarnCardUniversalEventListener::Instance().onGetListUserInRoom.Emit(users);
}

void XarnRoomManager::OnVariables(const XarnOnRoomVariablesUpdateInfo& update) {
  if (update.r == -1 || update.vl.empty()) return;
  if (!rooms_.contains(update.r) && rooms_.size() >= kMostListedRooms) {
    return Log::Warn("Left out the variables of a new room {}: the lobby holds {} rooms", update.r, kMostListedRooms);
  }
  for (const XarnVariables& variable : XarnVariables::ReadList(update.vl)) {
    // Looked up anew in each round: a reference kept across the Emit below would dangle if a
    // listener emptied the table. The index may create the room, whose id would otherwise stay at
    // -1.
    XarnRoomInfo& room = rooms_[update.r];
    room.RoomId = update.r;
    room.Update(variable);
    // Raised for each variable, whatever its name: an update of three variables raises it three
    // times, with the match id held at that moment, or 0 if there is none.
    XarnSlotUniversalEventListener::Instance().onCMDUpdateMatchId.Emit(room.MatchID());
  }
  Details().onRoomVariablesUpdate.Emit(update.r);
}

void XarnRoomManager::OnLost(const XarnOnUserLostExitLogoutInfo& lost) {
  Lose(XarnUserStruct::From(lost.u), lost.ljr);
  // The two lists run in parallel: rooms 7 and 9 with owners 100 and 200 give room 7 to 100 and
  // room 9 to 200. With unequal lengths no pairing is certain, so the owners stay, though the user
  // is already removed.
  if (lost.ljr.size() != lost.lro.size()) return;
  for (std::size_t i = 0; i < lost.ljr.size(); ++i) UpdateOwner(lost.ljr[i], lost.lro[i]);
}

void XarnRoomManager::OnLobbyUpdate(const XarnOnLobbyUpdateInfo& update) {
  if (update.ul.size() > kMostLobbyUsers) {
    return Log::Warn("Dropped a lobby update of {} users: a lobby shows {}", update.ul.size(), kMostLobbyUsers);
  }
  // Entries are applied in the order sent, and one with any other action is ignored. A lost user
  // is removed only from the room that his entry names.
  for (const XarnUserUpdate& entry : update.ul) {
    const auto user = XarnUserStruct::From(entry.u);
    if (entry.a == SYSTEM::On_Rid_UserEnterRoom) Enter(user, entry.r);
    if (entry.a == SYSTEM::On_Rid_UserLeaveRoom) Leave(user, entry.r);
    if (entry.a == SYSTEM::On_Rid_UserLostExitLogout) Lose(user, {entry.r});
  }
}

void XarnRoomManager::Enter(const XarnUserStruct& user, int roomId) {
  Users().UpdateUser(user);
  // Does nothing for an unknown room or a seat held by another; the current room and the event
  // below follow regardless.
  AddUserId(roomId, user.Id, user.PlayerId);
  if (IsMe(user)) CurrentJoinRoomId = roomId;
  Details().onUserEnterRoom.Emit(roomId, user.Id);
}

void XarnRoomManager::Leave(const XarnUserStruct& user, int roomId) {
  Users().UpdateUser(user);
  RemoveUserId(roomId, user.Id);
  if (IsMe(user)) CurrentJoinRoomId = -1;
  Details().onUserLeaveRoom.Emit(roomId, user.Id);
}

void XarnRoomManager::Lose(const XarnUserStruct& user, const std::vector<int>& roomIds) {
  Users().UpdateUser(user);
  // Has to be asked before Me() is reset, since the comparison needs the id stored there.
  if (IsMe(user)) {
    CurrentJoinRoomId = -1;
    Users().Me().Reset();
    XarnAuthorManager::Instance().Reset();
  }
  // Raises one event for each room, so an empty list updates the user but raises none.
  for (const int roomId : roomIds) {
    RemoveUserId(roomId, user.Id);
    Details().onUserLostExitLogout.Emit(roomId, user.Id);
  }
}

void XarnRoomManager::AddUserId(int roomId, std::int64_t userId, int seat) {
  XarnRoomInfo* room = GetRoom(roomId);
  if (!room) return;
  // A seat that another user of the room holds is not given to a second one: the frame was spoilt or repeated on the
  // way, and taking it would stand the first up while the server still has him seated.
  if (seat >= 1) {
    for (const auto& [other, taken] : room->Users) {
      // The user's own entry is passed over, so a repeated frame with his present seat goes
      // through. If user 100 holds seat 2, user 200 asking for it keeps his earlier seat, or stays
      // out of the room if he had none.
      if (other != userId && taken == seat) {
        return Log::Warn("Left user {} where room {} has him: seat {} is user {}'s", userId, roomId, seat, other);
      }
    }
  }
  room->UpdateUser(userId, seat);
}

bool XarnRoomManager::RemoveUserId(int roomId, std::int64_t userId) {
  XarnRoomInfo* room = GetRoom(roomId);
  return room && room->RemoveUser(userId);
}

void XarnRoomManager::UpdateOwner(int roomId, std::int64_t ownerId) {
  if (XarnRoomInfo* room = GetRoom(roomId)) room->OwnerId = ownerId;
}

void XarnRoomManager::AddPublicMessage(int roomId, const std::string& username, std::string message) {
  // For an unknown room the text is not kept, though the caller still raises its event.
  if (XarnRoomInfo* room = GetRoom(roomId)) room->AddPublicMessage(username, std::move(message));
}

}  // namespace ZUVI::XARN
