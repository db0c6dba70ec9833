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

namespace {

/// Buffers made at first, and the room of each: a game's messages are mostly smaller, and a fish room sends a few
/// each step.
constexpr std::size_t kSpares = 16, kRoom = 256;

}  // namespace

BaseSocket::BaseSocket(BaseServer& server) : server_(server) {
  queue_.reserve(kSpares);
  spare_.resize(kSpares);
  for (wire::Bytes& frame : spare_) frame.reserve(kRoom);
}

void BaseSocket::Send(wire::MessageId id, wire::ByteView body, std::int32_t handleCode, std::int32_t reserve) {
  wire::Bytes frame;
  if (!spare_.empty()) {
    frame = std::move(spare_.back());
    spare_.pop_back();
  }
  if (frame.capacity() < kRoom) frame.reserve(kRoom);
  wire::WriteFrame(frame, id, body, handleCode, reserve);
  queue_.push_back(std::move(frame));
}

void BaseSocket::Recycle() {
  for (wire::Bytes& frame : queue_) spare_.push_back(std::move(frame));
  queue_.clear();
}

void BaseSocket::Reset() {
  buffer_.clearBuffer();
  queue_.clear();
}

}  // namespace ZUVI
