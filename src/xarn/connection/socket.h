// A way to reach a Xarn server. Everything happens on the main thread.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/signal.h"
#include "xarn/protocol/frame.h"

namespace ZUVI {
class WebSocket;
class World;
}  // namespace ZUVI

namespace ZUVI::XARN {

/// Destroying a socket closes it without an event; a listener may do so.
class XarnBaseSocket : public Object {
 public:
  /// Does nothing while the socket is open or opening. The outcome comes in a later frame.
  virtual void Connect(const std::string& ip, int port) = 0;
  virtual bool IsConnect() const = 0;
  virtual void Send(const XarnMessageBase& request) = 0;

  Signal<> opened;
  Signal<std::string_view> received;  ///< One whole frame.
  Signal<> closed;
  Signal<std::string> failed;
};

/// Hands on the frames of one screen frame up to a budget of bytes, and keeps the rest, in order, for the frames
/// after it: a burst of large messages is read over several frames instead of stalling one.
class XarnMobileSocketIO final : public XarnBaseSocket {
 public:
  /// What one screen frame reads of the link; a larger frame is read alone.
  static constexpr std::size_t kFrameBudget = 64 * 1024;

  XarnMobileSocketIO();
  ~XarnMobileSocketIO() override;

  void Connect(const std::string& ip, int port) override;
  bool IsConnect() const override;
  void Send(const XarnMessageBase& request) override;

 private:
  struct Waiting {
    enum class Kind { Frame, Closed, Failed } kind;
    std::string bytes;  ///< The frame, or the error.
  };

  void Arrived(Waiting event);
  void Raise(const Waiting& event);
  /// Raises what waits, as far as this frame's budget goes.
  void HandOn();
  /// What this frame has read so far.
  std::size_t& Spent();

  std::unique_ptr<WebSocket> client_;
  std::deque<Waiting> waiting_;
  std::size_t spent_ = 0;
  double spentAt_ = -1;
  World* world_ = nullptr;
  bool ended_ = true;
};

}  // namespace ZUVI::XARN
