#include "xarn/connection/socket.h"

#include "base/digest.h"
#include "engine/scene/world.h"
#include "platform/websocket.h"

namespace ZUVI::XARN {

XarnMobileSocketIO::XarnMobileSocketIO() = default;
XarnMobileSocketIO::~XarnMobileSocketIO() = default;

void XarnMobileSocketIO::Connect(const std::string& ip, int port) {
  if (!std::exchange(ended_, false)) return;
  WebSocketEvents events;
  events.onOpen = [this] { opened.Emit(); };
  events.onBinary = [this](std::span<const std::uint8_t> frame) { received.Emit(AsText(frame)); };
  events.onError = [this](const std::string& error) {
    ended_ = true;
    failed.Emit(error);
  };
  events.onClose = [this] {
    ended_ = true;
    closed.Emit();
  };
  client_ = Service<WebSockets>().Connect(*this, fmt::format("ws://{}:{}", ip, port), std::move(events));
}

bool XarnMobileSocketIO::IsConnect() const { return client_ && client_->IsOpen(); }

void XarnMobileSocketIO::Send(const XarnMessageBase& request) { client_->Send(AsBytes(WriteRequest(request))); }

}  // namespace ZUVI::XARN
