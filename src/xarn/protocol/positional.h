// The records that travel as JSON arrays. A missing item, or one that does not fit, keeps its default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN {

enum XarnValueType : int {
  TYPE_UNKNOWN = -1,
  TYPE_NULL = 0,
  TYPE_BOOL = 1,
  TYPE_INT = 2,
  TYPE_LONG = 3,
  TYPE_DOUBLE = 4,
  TYPE_STRING = 5,
  TYPE_OBJECT = 6,
  TYPE_DATE = 8,
};

/// One variable of a room or user: [name, type, value].
struct XarnVariables {
  static XarnVariables From(const json::Array& items);
  /// Skips what is no array of three.
  static std::vector<XarnVariables> ReadList(const json::Array& list);

  std::string n;
  XarnValueType t = TYPE_UNKNOWN;
  json::Value v;
};

struct XarnRoomStruct {
  static XarnRoomStruct From(const json::Array& items);

  int RoomId = -1;
  std::string Name;
  std::string GroupId;
  bool IsPlayRoom = false;
  bool IsHavePassword = false;
  int PlayerCount = -1;
  int MaxPlayers = -1;
  std::vector<XarnVariables> RoomVariablesList;
  int SpectatorCount = -1;
  int MaxSpectator = -1;
  std::int64_t OwnerId = -1;
};

struct XarnUserStruct {
  static XarnUserStruct From(const json::Array& items);
  /// The same, or nothing when a field that the record holds is not of its type (a seat given as a text): a user's
  /// entry or leave that cannot be read names nobody for sure.
  static std::optional<XarnUserStruct> Read(const json::Array& items);

  std::int64_t Id = -1;
  std::string Name;
  int PlayerId = -1;  ///< The seat.
  std::vector<XarnVariables> UserVariables;
};

struct XarnJackpotData {
  static XarnJackpotData From(const json::Array& items);

  std::int64_t Mini = 0, Major = 0, Minor = 0, Grand = 0;
};

/// One player's row of a match result.
struct XarnMathResultDetail {
  static XarnMathResultDetail From(const json::Array& items);

  std::int64_t USER_ID = 0;
  std::int64_t WIN_COIN = 0;
  std::int64_t USER_COIN = 0;
  int USER_LEVEL = 0;
  std::int64_t USER_BONUS_COIN = 0;
  std::string NICK_NAME;
  int UNUSE_DATA = 0;  ///< Servers send it; no game reads it.
};

/// One entry of the list of users in a game's lobby.
struct XarnLobbyUser {
  static XarnLobbyUser From(const json::Array& items);

  std::int64_t USER_ID = 0;
  std::string NICK_NAME;
  std::string AVATAR_PATH;
  std::int64_t COIN = 0;
  std::string LEVEL = "0";
  int GENDER = 0;
  int USER_KIND = 0;
};

struct XarnGrougItemInfo {
  static XarnGrougItemInfo From(const json::Array& items);

  int ID = 0;
  std::string NAME;
  int QUANTITY = 0;
  std::string SOCKET_IP_ADDRESS;
  int MAX_CONNECTION = 0;
  std::int64_t MIN_COIN_TO_JOIN = 0;
  std::string RANGE_OF_BET;
  int ROOM_TYPE = 0;
  std::string WEBSOCKET_IP_ADDRESS;
};

struct XarnLevelPoint {
  static XarnLevelPoint From(const json::Array& items);

  std::int64_t X1 = 0, X2 = 0;
};

/// A `Row` for each array in `list`, or only for those of exactly `size` items.
template <class Row>
std::vector<Row> ReadRows(const json::Array& list, std::optional<std::size_t> size = {}) {
  std::vector<Row> rows;
  for (const json::Value& row : list) {
    const json::Array* items = row.if_array();
    if (items && items->size() == size.value_or(items->size())) rows.push_back(Row::From(*items));
  }
  return rows;
}

}  // namespace ZUVI::XARN
