// The rooms of the open game, kept up to date from the system channel, and the commands about tables.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/signal.h"
#include "xarn/protocol/extension_records.h"
#include "xarn/protocol/frame.h"
#include "xarn/protocol/system_records.h"
#include "xarn/shared.h"
#include "xarn/state/room_info.h"

namespace ZUVI::XARN {

class XarnRoomManager : public Object, public Shared<XarnRoomManager> {
 public:
  XarnRoomManager();

  /// Null for an unknown room. Not to be kept: leaving the game empties the table.
  XarnRoomInfo* GetRoom(int rid);
  /// A room that the server removes stays here, with a lowered `ReferenceCount`.
  const std::map<int, XarnRoomInfo>& RoomInfos() const { return rooms_; }
  void UpdateRoom(const XarnRoomStruct& room);
  void UpdateRoom(const XarnRoomInfo& room);
  /// Updates a room that a list or the news of the lobby names; false, and nothing kept, for a new room once the
  /// table holds `kMostListedRooms`.
  bool ListRoom(const XarnRoomStruct& room);
  void Reset() { rooms_.clear(); }

  // Each changes nothing for a room that the table does not hold.
  /// A seat that another user of the room holds is not given to a second one.
  void AddUserId(int rid, std::int64_t userId, int playerId);
  void UpdatePlayStatus(int rid, std::int64_t userId, int playerId) { AddUserId(rid, userId, playerId); }
  /// False when the room or the user is unknown.
  bool RemoveUserId(int rid, std::int64_t userId);
  void UpdateOwner(int roomId, std::int64_t ownerId);
  void AddPublicMessage(int roomId, const std::string& username, std::string message);

  /// Seat -1 is any seat.
  void RequestJoinRoom(int roomId, int pos = -1);
  void RequestQuickPlay();
  void RequestCreateRoom(int bc, std::string rules, int timeOut, int customMaxPlayer, bool isSolo);
  void RequestStartGameFromDealer(const XarnStartGameRequesFromDealerContent& content);
  void RequestStartGameAutoConfirm();
  void RequestSendChat(std::int64_t uid, std::string msgChat);
  void RequestCommandEndMatch();
  void RequestRoomStateInfo();
  void RequestPing();

  /// Follows the logged-in user's entering and leaving; the answer to a join does not set it.
  int CurrentJoinRoomId = -1;

 private:
  template <class Record, class Handler>
  void On(Signal<XarnMessageBase>& event, Handler handler);
  void FollowRooms();
  void FollowUsers();

  void OnJoined(const XarnOnJoinRoomSuccessInfo& joined);
  void OnRoomData(const XarnOnUpdateRoomDataInfo& data);
  void OnVariables(const XarnOnRoomVariablesUpdateInfo& update);
  void OnLost(const XarnOnUserLostExitLogoutInfo& lost);
  void OnLobbyUpdate(const XarnOnLobbyUpdateInfo& update);

  void Enter(const XarnUserStruct& user, int roomId);
  void Leave(const XarnUserStruct& user, int roomId);
  void Lose(const XarnUserStruct& user, const std::vector<int>& roomIds);

  std::map<int, XarnRoomInfo> rooms_;
};

}  // namespace ZUVI::XARN
