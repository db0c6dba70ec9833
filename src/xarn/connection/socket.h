// A way to reach a Xarn server. Everything happens on the main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/signal.h"
#include "xarn/protocol/frame.h"

namespace ZUVI {
class WebSocket;
}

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

class XarnMobileSocketIO final : public XarnBaseSocket {
 public:
  XarnMobileSocketIO();
  ~XarnMobileSocketIO() override;

  void Connect(const std::string& ip, int port) override;
  bool IsConnect() const override;
  void Send(const XarnMessageBase& request) override;

 private:
  std::unique_ptr<WebSocket> client_;
  bool ended_ = true;
};

}  // namespace ZUVI::XARN
