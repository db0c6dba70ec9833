/*
 * Sends each table request as a command key with a JSON body over the shared server connection.
 * None of these methods changes the room table or returns a result.
 */
#include "xarn/connection/server.h"
#include "xarn/protocol/ids.h"
#include "xarn/state/room_manager.h"

namespace ZUVI::XARN {
namespace {

using namespace XarnCommandKey;

// Called with a key alone, it sends an empty JSON object as the body.
template <class Content = json::Object>
void Send(std::string_view key, const Content& content = {}) {
  XarnBaseServer::Instance().SendCommand(key, json::ToValue(content));
}

}  // namespace

void XarnRoomManager::RequestJoinRoom(int roomId, int pos) { Send(CMDJoinRoom, XarnJoinRoomContent{roomId, pos}); }

void XarnRoomManager::RequestQuickPlay() { Send(CMDQuickPlay); }

void XarnRoomManager::RequestCreateRoom(int bc, std::string rules, int timeOut, int customMaxPlayer, bool isSolo) {
  Send(CMDCreateRoom, XarnCreateRoomContent{bc, std::move(rules), timeOut, customMaxPlayer, isSolo});
}

void XarnRoomManager::RequestStartGameFromDealer(const XarnStartGameRequesFromDealerContent& content) {
  Send(CMDStartGameRequesFromDealer, content);
}

void XarnRoomManager::RequestStartGameAutoConfirm() { Send(CMDStartGameRequestAutoConfirm); }

void XarnRoomManager::RequestSendChat(std::int64_t uid, std::string msgChat) {
  // Names its fields, so any others of the record keep their defaults.
  Send(CMDSendChat, XarnSendChatContent{.uid = uid, .mess = std::move(msgChat)});
}

void XarnRoomManager::RequestCommandEndMatch() { Send(CMDRequestCommandEndMatch); }

// A default json::Value is null, so this command carries null, where the other requests without
// content carry an empty object.
void XarnRoomManager::RequestRoomStateInfo() { Send(CMDRequestRoomStateInfo, json::Value()); }

void XarnRoomManager::RequestPing() { Send(CMDPing); }

}  // namespace ZUVI::XARN
