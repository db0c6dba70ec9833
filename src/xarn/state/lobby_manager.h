// Where the player is on the Xarn server (game, zone and lobby group), and the requests that need no table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/xarn_game_type.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

struct XarnGameTypeManager : Shared<XarnGameTypeManager> {
  XarnGameType CurrentGameType = XarnGameType::Fortune88;
};

struct XarnZoneManager : Shared<XarnZoneManager> {
  std::string CurrentZoneName;
};

struct XarnGroupManager : Shared<XarnGroupManager> {
  std::vector<std::string> CurrentGroupList;
};

struct XarnLobbyManager : Shared<XarnLobbyManager> {
  /// This is also how a table is left.
  void RequestJoinLobby(std::string groupId);
  /// The answer raises the card hub's `onGetAllUserLobby`.
  void RequestGetAllUsersInLobby();
};

namespace XarnMessageUtils {

void SendPublicMessage(int roomId, std::string msg);
void SendPrivateMessage(std::string msg, std::int64_t userReceiveId);

}  // namespace XarnMessageUtils

}  // namespace ZUVI::XARN
