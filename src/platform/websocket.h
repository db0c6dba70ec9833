// WebSocket connections that never block: `world.Service<WebSockets>()`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ZUVI {

class Object;

/// All run on the main thread, at the start of a frame and in the order in which things happened. A handler may
/// close or destroy its socket. Unless the client ends it first, a connection ends with `onError` or `onClose`,
/// never both.
struct WebSocketEvents {
  std::function<void()> onOpen{};
  std::function<void(std::span<const std::uint8_t> message)> onBinary{};
  std::function<void(std::string_view message)> onText{};
  /// The connection could not be made, or broke.
  std::function<void(const std::string& error)> onError{};
  /// The server closed it in good order.
  std::function<void()> onClose{};
};

struct WebSocketOptions {
  /// In the engine's real seconds; 0 is no limit.
  double connectTimeout = 0;
  /// A longer incoming message is an error.
  std::size_t maxMessageBytes = 4 << 20;
};

/// One connection. Destroying it closes it.
class WebSocket {
 public:
  virtual ~WebSocket() = default;

  /// True from `onOpen` until `onError`, `onClose` or `Close`.
  virtual bool IsOpen() const = 0;
  /// Queues one message. Returns false, and sends nothing, when the socket is not open.
  virtual bool Send(std::span<const std::uint8_t> message) = 0;
  virtual bool SendText(std::string_view message) = 0;
  /// Sends what is queued and closes, or gives up connecting. No event follows.
  virtual void Close() = 0;
};

class WebSockets {
 public:
  virtual ~WebSockets() = default;

  /// `url` is ws:// or wss://, whose certificate and host name are verified. Every failure, a malformed `url` too,
  /// arrives as `onError` in a later frame. The connection is closed when `owner` ends.
  [[nodiscard]] virtual std::unique_ptr<WebSocket> Connect(Object& owner, std::string_view url, WebSocketEvents events,
                                                           WebSocketOptions options = {}) = 0;
};

}  // namespace ZUVI
