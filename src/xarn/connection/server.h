// The one connection to a Xarn server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "xarn/connection/socket.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

class XarnBaseServer : public Object, public Shared<XarnBaseServer> {
 public:
  /// Every type but `Offline` connects by plain WebSocket. An empty `ip` raises `onConnect(false)` at once.
  void Connect(std::string ip, int port, XarnSocketType socketType = XarnSocketType::WS);
  bool IsConnect() const { return socket_ && socket_->IsConnect(); }
  /// Raises `onDisconnect`, unless there is no socket to drop.
  void Disconnect();
  /// Drops the socket without a word, and forgets who listened to `onConnect`.
  void Release();

  /// Each drops its message while there is no connection.
  void Send(std::uint8_t controllerId, std::uint8_t requestId, std::string_view body);
  void SendSystem(std::uint8_t requestId, const json::Value& body);
  /// Null `parameters` leave the "p" out.
  void SendCommand(std::string_view key, json::Value parameters = json::Object());

  XarnSocketType CurrentSocketType() const { return current_; }
  const std::string& IP() const { return ip_; }
  int Port() const { return port_; }

  Signal<bool> onConnect;
  Signal<> onDisconnect;
  /// The connection broke, or could not be made.
  Signal<std::string> onSocketError;
  /// After `onConnect(true)`, for the watchdog.
  Signal<> onOpened;

 private:
  void CreateSocket(XarnSocketType socketType);

  std::unique_ptr<XarnBaseSocket> socket_;
  XarnSocketType current_ = XarnSocketType::None;
  std::string ip_;
  int port_ = -1;
};

}  // namespace ZUVI::XARN
