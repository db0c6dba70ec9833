/*
 * Keeps one room's state: the variable bag, some plain fields and a map from user to seat. A room
 * record sets the fields and then sends its variables through the match id check into the bag,
 * where storing a text calls OnText. That hook reads the user list, checks all of it before
 * touching Users, and passes each listed user on to the shared user manager.
 */
#include "xarn/state/room_info.h"

#include <optional>
#include <set>

#include "base/log.h"
#include "xarn/state/user_manager.h"

namespace ZUVI::XARN {
namespace {

// Copies only the keys below, each under a fixed type. A key that is absent or whose value does
// not fit stays unset, which the caller detects with Contain.
XarnUserInfo ReadListedUser(const json::Object& listed) {
  using namespace XarnKelmoJsonKeys;
  constexpr std::pair<std::string_view, XarnValueType> kKeys[] = {
      {USER_ID, TYPE_LONG}, {NICK_NAME, TYPE_STRING},      {CATEGORY_USER, TYPE_INT},
      {COIN, TYPE_LONG},    {POSITION_IN_TABLE, TYPE_INT}, {LEVEL, TYPE_STRING},
      {NEXT_EXP, TYPE_INT}, {AVATAR, TYPE_STRING},         {ASSOCIATION_NAME, TYPE_STRING},
      {GENDER, TYPE_INT},   {EXP_SCORE, TYPE_LONG},        {ASSOCIATION_OWNER, TYPE_STRING}};
  XarnUserInfo user;
  for (const auto& [key, type] : kKeys) {
    if (const json::Value* value = listed.if_contains(key)) user.Update(XarnVariables{std::string(key), type, *value});
  }
  return user;
}

}  // namespace

void XarnRoomInfo::OnText(std::string_view key, const std::string& text) {
  if (key != XarnKelmoJsonKeys::ARR_NAME) return;
  const auto list = json::Parse<std::vector<json::Object>>(text);
  if (!list) return Log::Warn("Skipped the unreadable user list of room {}", RoomId);
  // A list with an entry whose user or seat cannot be read, or with two users on one seat, is dropped whole: what it
  // says of the seats is not to be trusted, and a seat left out of it or given twice would stand its player up.
  std::vector<XarnUserInfo> users;
  std::set<int> seats;
  users.reserve(list->size());
  for (const json::Object& listed : *list) {
    XarnUserInfo user = ReadListedUser(listed);
    // An entry without a seat is accepted and reads as seat 0, not seated; a seat that is given
    // but is no integer fails the list.
    const bool seatRead = !listed.contains(XarnKelmoJsonKeys::POSITION_IN_TABLE) ||
                          user.Contain(XarnKelmoJsonKeys::POSITION_IN_TABLE, TYPE_INT);
    if (!user.Contain(XarnKelmoJsonKeys::USER_ID, TYPE_LONG) || user.UserID() <= 0 || !seatRead) {
      return Log::Warn("Dropped the user list of room {}: one of its users or seats cannot be read", RoomId);
    }
    // Only seats from 1 must be unique: two users on seat 0 pass, two on seat 3 drop the list.
    if (const int seat = user.PositionInTable(); seat >= 1 && !seats.insert(seat).second) {
      return Log::Warn("Dropped the user list of room {}: it seats two users on seat {}", RoomId, seat);
    }
    users.push_back(std::move(user));
  }
  // Reached only when every entry has passed, so a dropped list leaves the earlier seats in place.
  // Users missing from the new list lose their entry.
  Users.clear();
  for (const XarnUserInfo& user : users) {
    Users[user.UserID()] = user.PositionInTable();
    XarnUserManager::Instance().UpdateUser(user);
  }
}

void XarnRoomInfo::Update(const XarnVariables& variable) {
  if (variable.n == XarnKelmoJsonKeys::MATCH_ID) {
    const std::optional<std::int64_t> match = json::FromValue<std::int64_t>(variable.v);
    if (!match || *match < 0) {
      return Log::Warn("Skipped the match id {} of room {}: a whole number from 0 is expected",
                       json::SerializeValue(variable.v), RoomId);
    }
  }
  XarnDicInfo::Update(variable);
}

void XarnRoomInfo::Update(const XarnRoomStruct& room) {
  // A stated -1 means the record does not give the field; 0 is a real value and overwrites.
  const auto take = [](auto& field, auto stated) {
    if (stated != -1) field = stated;
  };
  take(RoomId, room.RoomId);
  // A new room goes from 0 to 1 and further records leave it there, so a single Release brings it
  // below 1.
  if (ReferenceCount <= 0) Retain();
  if (!room.Name.empty()) SetName(room.Name);
  if (!room.GroupId.empty()) GroupId = room.GroupId;
  IsPlayRoom = room.IsPlayRoom;
  IsHavePassword = room.IsHavePassword;
  if (room.PlayerCount != -1) SetTotalPlayer(room.PlayerCount);
  take(MaxPlayers, room.MaxPlayers);
  take(SpectatorCount, room.SpectatorCount);
  take(MaxSpectator, room.MaxSpectator);
  take(OwnerId, room.OwnerId);
  // Applied last, so a variable for the name or the player count wins over the record's own field.
  for (const XarnVariables& variable : room.RoomVariablesList) Update(variable);
}

void XarnRoomInfo::Update(const XarnRoomInfo& room) {
  XarnDicInfo::Update(room);
  // Written even when the other room lacks them: the name then becomes empty and the count 0,
  // where the merge alone would keep the old ones.
  SetName(room.Name());
  SetTotalPlayer(room.TotalPlayer());
  ReferenceCount = room.ReferenceCount;
  GroupId = room.GroupId;
  IsPlayRoom = room.IsPlayRoom;
  IsHavePassword = room.IsHavePassword;
  MaxPlayers = room.MaxPlayers;
  SpectatorCount = room.SpectatorCount;
  MaxSpectator = room.MaxSpectator;
  OwnerId = room.OwnerId;
  // The merge does not run OnText, so the seats are copied here. Users that the other room lacks
  // stay.
  for (const auto& [user, seat] : room.Users) Users[user] = seat;
}

void XarnRoomInfo::Reset() {
  XarnDicInfo::Reset();
  IsPlayRoom = IsHavePassword = false;
  OwnerId = ReferenceCount = MaxPlayers = SpectatorCount = MaxSpectator = 0;
  DicPublicMessage.clear();
}

}  // namespace ZUVI::XARN
