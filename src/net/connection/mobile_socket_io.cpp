#include "net/connection/mobile_socket_io.h"

#include "net/config/app_config.h"
#include "net/connection/base_server.h"

namespace ZUVI {

void MobileSocketIO::Connect(const std::string& ip, int port) {
  const std::string url =
      fmt::format("{}://{}:{}", server_.CurrentSocketType() == SocketType::WSS ? "wss" : "ws", ip, port);
  if (socket_ && !socket_->IsOpen() && url == url_) return;  // That attempt is still pending.
  // What was queued when the server closed is still meant for that server, and for no other.
  if (socket_ || url != url_) Disconnect();
  url_ = url;
  WebSocketEvents events{.onOpen = [this] { server_.onConnect.Emit(true); },
                         .onBinary = [this](wire::ByteView bytes) { Receive(bytes); },
                         .onError = [this](const std::string& error) { Fail(error); },
                         .onClose = [this] { Closed(); }};
  // A server that takes the connection and never answers would leave the attempt pending for good, and every later
  // call ignored: it fails in time, and the caller's next call starts a new one.
  const WebSocketOptions options{.connectTimeout = AppConfig::SocketTimeOut / 1000.0};
  socket_ = Service<WebSockets>().Connect(*this, url_, std::move(events), options);
}

void MobileSocketIO::Disconnect() {
  ++resets_;
  socket_.reset();
  Reset();
}

void MobileSocketIO::Update() {
  if (!IsConnect()) return;
  for (const wire::Bytes& frame : queue_) socket_->Send(frame);
  Recycle();
  handleMsg();
}

bool MobileSocketIO::Drain() {
  const int resets = resets_;
  handleMsg();
  return resets == resets_;
}

void MobileSocketIO::Receive(wire::ByteView bytes) {
  if (buffer_.write(bytes)) return;
  // After a pause, more can arrive in one frame than the buffer holds.
  const auto alive = shared_from_this();
  if (Drain() && !buffer_.write(bytes)) Fail("A message does not fit the receive buffer");
}

// A server's last words, such as why it kicks the player, are dispatched before the end is reported.

void MobileSocketIO::Fail(std::string error) {
  const auto alive = shared_from_this();
  if (!Drain()) return;
  Disconnect();
  server_.onSocketError.Emit(error);
}

void MobileSocketIO::Closed() {
  const auto alive = shared_from_this();
  if (!Drain()) return;
  socket_.reset();
  buffer_.clearBuffer();
  server_.onSocketClose.Emit();
}

}  // namespace ZUVI
