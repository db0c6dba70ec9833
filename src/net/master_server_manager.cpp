/*
 * Turns the lobby's requests into records for the master server. No call returns an answer:
 * replies arrive separately, through the signals or in `RoomManager`. Both room lists share
 * `RequestRooms` and differ only in the ids they pass.
 */
#include "net/master_server_manager.h"

#include "net/config/app_config.h"
#include "net/gamer_manager.h"
#include "net/room_manager.h"
#include "net/servers.h"

namespace ZUVI {
namespace {

void RequestRooms(EnumViewMode viewMode, std::uint32_t kind, std::uint32_t game) {
  auto& server = MasterServer::Instance();
  // Emptied for a 2D request too: `LoginToListedRoom` prefers this list, so an old entry would win
  // over the 2D room. It also keeps rooms of the previous request from being chosen while the
  // answer is on its way.
  RoomManager::Instance().ComRoomInfos.clear();
  if (viewMode != EnumViewMode::View3D) {
    return server.Send(wire::master::kRoom2D, MSG_GP_SR_GetRoom2DStruct{kind, game, 1, 0});
  }
  // A raw socket asks for the same list with the same body, but under its own message id.
  server.Send(server.CurrentSocketType() == SocketType::Raw ? wire::master::kRawRoomList : wire::master::kRoomList,
              MSG_GP_SR_GetRoomStruct{kind, game});
}

}  // namespace

MasterServerManager& MasterServerManager::Instance() { return Service<MasterServerManager>(); }

void MasterServerManager::RequestNoticeSystem1() {
  MasterServer::Instance().Send(wire::master::kOldNotice, MSG_GP_S_Alet_Info_Game{});
}

void MasterServerManager::RequestNoticeSystem2() {
  MasterServer::Instance().Send(wire::master::kNotice, MSG_GP_S_Alet_Info_Game{});
}

void MasterServerManager::ChangePassword(std::string_view oldPassword, std::string_view newPassword) {
  // The stored id is signed and is -1 before the first login, which this cast would send as
  // 4294967295, so call it only after a login.
  const MSG_GP_S_ChPassword request{.dwUserID = static_cast<std::uint32_t>(GamerManager::Instance().UserInfo.dwUserID),
                                    .szMD5OldPass = wire::StringToByteArray(oldPassword),
                                    .szMD5NewPass = wire::StringToByteArray(newPassword)};
  MasterServer::Instance().Send(wire::master::kChangePassword, request);
}

void MasterServerManager::GetFreeRoomList(EnumViewMode viewMode) {
  RequestRooms(viewMode, AppConfig::GAME_KIND_ID_FREE, AppConfig::GAME_NAME_ID_FREE);
}

void MasterServerManager::GetRichRoomList(EnumViewMode viewMode) {
  RequestRooms(viewMode, AppConfig::GAME_KIND_ID_RICH, AppConfig::GAME_NAME_ID_RICH);
}

}  // namespace ZUVI
