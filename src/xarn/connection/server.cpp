/*
 * Holds the single socket and turns its signals into this object's own. Connect builds the socket
 * only when there is none, so the type passed to a later call has no effect until Disconnect or
 * Release has dropped it. Incoming frames go straight to the module manager with the current type,
 * while outgoing ones all pass through Send.
 */
#include "xarn/connection/server.h"

#include "xarn/connection/module_manager.h"
#include "xarn/offline/offline_socket.h"
#include "xarn/protocol/command.h"
#include "xarn/protocol/ids.h"
#include "xarn/session.h"

namespace ZUVI::XARN {

void XarnBaseServer::Connect(std::string ip, int port, XarnSocketType socketType) {
  XarnInitManager::Initialize();
  if (!socket_) CreateSocket(socketType);
  ip_ = std::move(ip);
  port_ = port;
  if (ip_.empty()) return onConnect.Emit(false);
  socket_->Connect(ip_, port_);
}

void XarnBaseServer::CreateSocket(XarnSocketType socketType) {
  if (socketType == XarnSocketType::Offline) {
    current_ = XarnSocketType::Offline;
    socket_ = std::make_unique<XarnOfflineSocket>();
  } else {
    current_ = XarnSocketType::WS;
    socket_ = std::make_unique<XarnMobileSocketIO>();
  }
  socket_->opened.Connect(this, [this] {
    onConnect.Emit(true);
    // A listener of onConnect may already have dropped the socket, so the link is checked again
    // before onOpened is raised.
    if (IsConnect()) onOpened.Emit();
  });
  socket_->received.Connect(
      this, [this](std::string_view frame) { XarnModuleManager::Instance().OnMessage(frame, current_); });
  socket_->closed.Connect(this, [this] { onDisconnect.Emit(); });
  socket_->failed.Connect(this, [this](const std::string& error) { onSocketError.Emit(error); });
}

void XarnBaseServer::Disconnect() {
  if (!socket_) return;
  // The socket goes first, so listeners find IsConnect false and may connect anew. Its destruction
  // raises no closed, hence the explicit event below.
  socket_.reset();
  onDisconnect.Emit();
}

void XarnBaseServer::Release() {
  socket_.reset();
  current_ = XarnSocketType::None;
  onConnect.DisconnectAll();
}

void XarnBaseServer::Send(std::uint8_t controllerId, std::uint8_t requestId, std::string_view body) {
  if (IsConnect()) socket_->Send({controllerId, requestId, body});
}

void XarnBaseServer::SendSystem(std::uint8_t requestId, const json::Value& body) {
  Send(SYSTEM::Cid_SYSTEM, requestId, json::SerializeValue(body));
}

void XarnBaseServer::SendCommand(std::string_view key, json::Value parameters) {
  Send(EXTENSION::Cid_EXTENSION, EXTENSION::Rid_EXTENSION, WriteCommand(key, std::move(parameters)));
}

}  // namespace ZUVI::XARN
