/*
 * Builds the lobby and chat requests and hands them to the shared server connection. Joining a
 * lobby and both kinds of chat message go out as system records, while the request for the lobby's
 * users is a command with a JSON object as its body. No method here returns a result or changes
 * local state.
 */
#include "xarn/state/lobby_manager.h"

#include "xarn/connection/server.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/system_records.h"

namespace ZUVI::XARN {

void XarnLobbyManager::RequestJoinLobby(std::string groupId) {
  XarnBaseServer::Instance().SendSystem(SYSTEM::Rid_JoinLobby, json::ToValue(XarnJoinLobbyInfo{std::move(groupId)}));
}

void XarnLobbyManager::RequestGetAllUsersInLobby() {
  // Servers have always been sent both of these empty lists.
  XarnBaseServer::Instance().SendCommand(XarnCommandKey::CMDGetAllUserLobby,
                                         json::Object{{"uifl", json::Array()}, {"ListUsers", json::Array()}});
}

void XarnMessageUtils::SendPublicMessage(int roomId, std::string msg) {
  // The record takes the text before the room id, the reverse of this method's parameters.
  XarnBaseServer::Instance().SendSystem(SYSTEM::Rid_SendPublicMessage,
                                        json::ToValue(XarnSendPublicMessageInfo{std::move(msg), roomId}));
}

void XarnMessageUtils::SendPrivateMessage(std::string msg, std::int64_t userReceiveId) {
  XarnBaseServer::Instance().SendSystem(SYSTEM::Rid_SendPrivateMessage,
                                        json::ToValue(XarnSendPrivateMessageInfo{std::move(msg), userReceiveId}));
}

}  // namespace ZUVI::XARN
