// What every transport of a server connection has: the send queue, the receive buffer and the cut loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "net/connection/socket_io_buffer.h"
#include "net/wire/frame.h"

namespace ZUVI {

class BaseServer;

/// Main thread only. Whoever calls in holds a `shared_ptr`, because a handler may make the server let go of it.
class BaseSocket : public Object, public std::enable_shared_from_this<BaseSocket> {
 public:
  explicit BaseSocket(BaseServer& server);

  /// `ip` is not empty.
  virtual void Connect(const std::string& ip, int port) = 0;
  /// Raises nothing.
  virtual void Disconnect() = 0;
  virtual bool IsConnect() const = 0;
  /// Once a fixed step, connected or not: sends what is queued, then dispatches what has arrived.
  virtual void Update() = 0;
  /// For transports that an outside host drives.
  virtual void OnEventCallback(wire::ByteView) {}
  virtual void SetSocketID(const std::string&) {}

  void Send(wire::Bytes frame) { queue_.push_back(std::move(frame)); }
  /// The same, written into a buffer that an earlier frame left, as a fish room sends several a frame.
  void Send(wire::MessageId id, wire::ByteView body, std::int32_t handleCode, std::int32_t reserve);

 protected:
  /// Dispatches up to `limit` whole messages. It ends when a handler resets the transport, as that empties the buffer.
  void handleMsg(std::size_t limit = SIZE_MAX);
  void Reset();
  /// Empties the queue once it is sent, keeping its buffers for the frames to come.
  void Recycle();

  BaseServer& server_;
  SocketIOBuffer buffer_;
  std::vector<wire::Bytes> queue_;
  /// Emptied buffers of sent frames, for the next ones. A transport that has sent its queue hands them back here.
  std::vector<wire::Bytes> spare_;
};

}  // namespace ZUVI
