/*
 * Turns records that travel as JSON arrays into structs by position: each `From` hands its fields
 * to `Unpack` in wire order, so a field's place in that call is its index in the array. Nested
 * variable lists are taken as a raw array first and then go through `XarnVariables::ReadList`. The
 * `From` readers ignore the verdict of `Unpack` and keep defaults, while `XarnUserStruct::Read`
 * turns a bad verdict into an empty result.
 */
#include "xarn/protocol/positional.h"

namespace ZUVI::XARN {
namespace {

/// Reads the fields in order, as far as the record goes; a field of another type keeps its value. False when one
/// was not of its type.
template <class... Field>
bool Unpack(const json::Array& items, Field&... fields) {
  std::size_t next = 0;
  bool whole = true;
  const auto read = [&]<class T>(T& field) {
    // An array that ends early is no failure: the remaining fields keep their values and `whole`
    // stays true.
    if (next >= items.size()) return;
    // `next` moves on even when the conversion fails, so a refused second item still leaves the
    // third item to the third field.
    if (std::optional<T> value = json::FromValue<T>(items[next++])) {
      field = std::move(*value);
    } else {
      whole = false;
    }
  };
  (read(fields), ...);
  return whole;
}

}  // namespace

XarnVariables XarnVariables::From(const json::Array& items) {
  XarnVariables variable;
  // Any other length leaves the defaults, with `t` at TYPE_UNKNOWN.
  if (items.size() == 3) Unpack(items, variable.n, variable.t, variable.v);
  return variable;
}

std::vector<XarnVariables> XarnVariables::ReadList(const json::Array& list) { return ReadRows<XarnVariables>(list, 3); }

XarnRoomStruct XarnRoomStruct::From(const json::Array& items) {
  XarnRoomStruct room;
  // Takes up the fifth item, so that `IsHavePassword` is read from the sixth; without it the later
  // fields would shift by one.
  bool unused = false;
  json::Array variables;
  Unpack(items, room.RoomId, room.Name, room.GroupId, room.IsPlayRoom, unused, room.IsHavePassword, room.PlayerCount,
         room.MaxPlayers, variables, room.SpectatorCount, room.MaxSpectator, room.OwnerId);
  room.RoomVariablesList = XarnVariables::ReadList(variables);
  return room;
}

XarnUserStruct XarnUserStruct::From(const json::Array& items) {
  XarnUserStruct user;
  int unused = 0;
  json::Array variables;
  Unpack(items, user.Id, user.Name, unused, user.PlayerId, variables);
  user.UserVariables = XarnVariables::ReadList(variables);
  return user;
}

std::optional<XarnUserStruct> XarnUserStruct::Read(const json::Array& items) {
  XarnUserStruct user;
  // Whatever the third field holds, nothing reads it.
  json::Value unused;
  json::Array variables;
  // A record that ends after the name still passes, with `PlayerId` at -1 and no variables; only
  // an item that is present and of the wrong type rejects it.
  if (!Unpack(items, user.Id, user.Name, unused, user.PlayerId, variables)) return std::nullopt;
  user.UserVariables = XarnVariables::ReadList(variables);
  return user;
}

XarnJackpotData XarnJackpotData::From(const json::Array& items) {
  XarnJackpotData pots;
  Unpack(items, pots.Mini, pots.Major, pots.Minor, pots.Grand);
  return pots;
}

XarnMathResultDetail XarnMathResultDetail::From(const json::Array& items) {
  XarnMathResultDetail row;
  Unpack(items, row.USER_ID, row.WIN_COIN, row.USER_COIN, row.USER_LEVEL, row.USER_BONUS_COIN, row.NICK_NAME,
         row.UNUSE_DATA);
  return row;
}

XarnLobbyUser XarnLobbyUser::From(const json::Array& items) {
  XarnLobbyUser user;
  Unpack(items, user.USER_ID, user.NICK_NAME, user.AVATAR_PATH, user.COIN, user.LEVEL, user.GENDER, user.USER_KIND);
  return user;
}

XarnGrougItemInfo XarnGrougItemInfo::From(const json::Array& items) {
  XarnGrougItemInfo group;
  Unpack(items, group.ID, group.NAME, group.QUANTITY, group.SOCKET_IP_ADDRESS, group.MAX_CONNECTION,
         group.MIN_COIN_TO_JOIN, group.RANGE_OF_BET, group.ROOM_TYPE, group.WEBSOCKET_IP_ADDRESS);
  return group;
}

XarnLevelPoint XarnLevelPoint::From(const json::Array& items) {
  XarnLevelPoint point;
  Unpack(items, point.X1, point.X2);
  return point;
}

}  // namespace ZUVI::XARN
