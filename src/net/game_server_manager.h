// The room logon, and what the game server says about the room's users. The play itself goes to `IGameCallback`.
#pragma once

#include <string>

#include "base/signal.h"
#include "net/wire/records/room.h"

namespace ZUVI {

class GameServerManager {
 public:
  static GameServerManager& Instance();

  void Login(std::uint32_t uGameID);
  /// Logs on to the room that `RoomManager` names, if it names one. The answer to `onGameConfirmConnect`.
  void LoginToListedRoom();

  Signal<> onGameConfirmConnect;
  /// Success, the handle code, and a language key; for handle code 20, the server's own text.
  Signal<bool, int, std::string> onGameLogonCallback;
  Signal<> onGameLoginFinishCallback;
  Signal<> onGameUserOnlineCallback;
  Signal<> onGameDeskStationCallback;
  /// The user is all zero when the registry does not know them.
  Signal<MSG_GR_R_UserSit, UserInfoStruct> onGameUserSitCallback;
  Signal<MSG_GR_R_UserUp, UserInfoStruct> onGameUserUpCallback;
  /// A language key.
  Signal<std::string> onGameUserSitErrorCallback;
  Signal<UserInfoStruct> onGameUserComeCallback;
  /// While the registry still holds the user.
  Signal<UserInfoStruct> onGameUserLeftCallback;
  Signal<MSG_GR_R_UserCut> onGameUserCutCallback;
};

}  // namespace ZUVI
