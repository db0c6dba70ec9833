/*
 * Builds the room logon from the stored user and sends it to the game server, choosing the room
 * from `RoomManager` when the caller names none.
 */
#include "net/game_server_manager.h"

#include "base/text.h"
#include "net/config/game_config.h"
#include "net/gamer_manager.h"
#include "net/room_manager.h"
#include "net/servers.h"

namespace ZUVI {

GameServerManager& GameServerManager::Instance() { return Service<GameServerManager>(); }

void GameServerManager::Login(std::uint32_t uGameID) {
  const MSG_GP_UserInfo& user = GamerManager::Instance().UserInfo;
  MSG_GR_S_RoomLogon logon{.uNameID = uGameID, .dwUserID = user.dwUserID, .szMD5Pass = user.szMD5Pass.raw()};
  if (GameConfig::Instance().downloadFileTemplateTraceDone) {
    // Tenths as a whole number, with the rest cut off: 1.5 gives 15 and 1.25 gives 12. Text that
    // does not parse gives 0.
    logon.uGameVer = static_cast<std::uint32_t>(ParseNumber<double>(GameConfig::VersionGame).value_or(0) * 10);
  }
  GameServer::Instance().Send(wire::game::kLogon, logon);
}

void GameServerManager::LoginToListedRoom() {
  const auto& rooms = RoomManager::Instance();
  // The first listed room wins in every view mode. With an empty list, 3D sends no logon, while
  // other modes use the 2D room.
  if (!rooms.ComRoomInfos.empty()) return Login(rooms.ComRoomInfos.front().uNameID);
  if (GameConfig::Instance().ViewMode != EnumViewMode::View3D) Login(rooms.RoomInfo2D.uNameID);
}

}  // namespace ZUVI
