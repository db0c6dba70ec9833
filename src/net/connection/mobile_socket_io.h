// The usual transport: a WebSocket, one frame to a binary message. The server may split and join them.
#pragma once

#include "net/connection/base_socket.h"
#include "platform/websocket.h"

namespace ZUVI {

class MobileSocketIO final : public BaseSocket {
 public:
  using BaseSocket::BaseSocket;

  void Connect(const std::string& ip, int port) override;
  void Disconnect() override;
  bool IsConnect() const override { return socket_ && socket_->IsOpen(); }
  void Update() override;

 private:
  void Receive(wire::ByteView bytes);
  /// Dispatches what has arrived; false when a handler ended this connection.
  bool Drain();
  void Fail(std::string error);
  void Closed();

  std::unique_ptr<WebSocket> socket_;
  std::string url_;
  int resets_ = 0;
};

}  // namespace ZUVI
