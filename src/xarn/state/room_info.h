// What the adapter knows of one room: a table, or the lobby of a game.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "xarn/protocol/positional.h"
#include "xarn/protocol/vocabulary.h"
#include "xarn/state/chat_history.h"
#include "xarn/state/dic_info.h"

namespace ZUVI::XARN {

class XarnRoomInfo : public XarnDicInfo {
 public:
  XARN_PROPERTY(Name, STRING, XarnKelmoJsonKeys::ROOM_NAME)
  XARN_PROPERTY(RoomTypeId, STRING, XarnKelmoJsonKeys::ROOM_TYPE_ID)
  XARN_PROPERTY(BetCoin, LONG, XarnKelmoJsonKeys::BET_COIN)
  XARN_PROPERTY(Password, INT, XarnKelmoJsonKeys::PASSWORD)
  XARN_PROPERTY(CustomMaxPlayer, INT, XarnKelmoJsonKeys::CUSTOM_MAX_PLAYER)
  XARN_PROPERTY(Rules, STRING, XarnKelmoJsonKeys::RULES)
  XARN_PROPERTY(IsGopGa, BOOL, XarnKelmoJsonKeys::IS_GOPGA)
  XARN_PROPERTY(TotalPlayer, INT, XarnKelmoJsonKeys::TOTAL_PLAYER)
  XARN_PROPERTY(IsSolo, BOOL, XarnKelmoJsonKeys::IS_SOLO)
  XARN_PROPERTY(OwnerCoin, LONG, XarnKelmoJsonKeys::OWNER_COIN)
  XARN_PROPERTY(TimeOut, INT, XarnKelmoJsonKeys::TIME_OUT)
  XARN_PROPERTY(MatchID, LONG, XarnKelmoJsonKeys::MATCH_ID)
  int PlayerCount() const { return TotalPlayer(); }

  using XarnDicInfo::Update;
  /// A match id below zero, or none that is a whole number, is logged and skipped: the table names its match by it.
  void Update(const XarnVariables& variable);
  /// Takes what the record states, and keeps the rest.
  void Update(const XarnRoomStruct& room);
  /// Takes everything but the id.
  void Update(const XarnRoomInfo& room);
  /// Keeps the id, the group and the users.
  void Reset() override;

  void AddPublicMessage(const std::string& username, std::string msg) {
    AddLine(DicPublicMessage, username, std::move(msg));
  }
  /// Seats the user, or moves him.
  void UpdateUser(std::int64_t id, int playerId) { Users[id] = playerId; }
  /// False when the user was not in the room.
  bool RemoveUser(std::int64_t id) { return Users.erase(id) > 0; }

  void Retain() { ++ReferenceCount; }
  void Release() { --ReferenceCount; }

  int RoomId = -1;
  int ReferenceCount = 0;  ///< Below 1 once the server has removed the room.
  std::string GroupId;
  bool IsPlayRoom = false;
  bool IsHavePassword = false;
  int MaxPlayers = 0;
  int SpectatorCount = 0;
  int MaxSpectator = 0;
  std::int64_t OwnerId = 0;
  std::map<std::int64_t, int> Users;  ///< Each user's seat, from 1; less for one who is not seated.
  ChatHistory DicPublicMessage;

 private:
  /// The variable "arn" lists the room's users, as JSON text.
  void OnText(std::string_view key, const std::string& text) override;
};

}  // namespace ZUVI::XARN
