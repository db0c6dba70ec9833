#include "net/connection/base_socket.h"

#include "net/connection/base_server.h"

namespace ZUVI {

void BaseSocket::handleMsg(std::size_t limit) {
  for (; limit > 0; --limit) {
    const wire::Cut cut = wire::CutMessage(buffer_.pending());
    if (cut.kind == wire::Cut::Kind::Corrupt) buffer_.clearBuffer();
    if (cut.kind != wire::Cut::Kind::Message) return;
    buffer_.removeBuffer(wire::kHeaderSize + cut.message.Data.size());
    server_.modules().OnMessage(cut.message);
  }
}

void BaseSocket::Reset() {
  buffer_.clearBuffer();
  queue_.clear();
}

}  // namespace ZUVI
