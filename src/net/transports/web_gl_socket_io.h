// The transport of a browser build: a Socket.IO client in the hosting page, driven by scripts.
#pragma once

#include <set>
#include <string>

#include "net/connection/base_socket.h"

namespace ZUVI {

/// The hosting page. It offers scripts `SendMessage(object, method, value)`, which must reach `SetSocketID` or
/// `OnEventCallback` of the server with that name.
class PageHost {
 public:
  virtual ~PageHost() = default;
  virtual void Evaluate(const std::string& script) = 0;

  /// The names of the servers that the page has been prepared for.
  std::set<std::string> prepared;
};

class WebGLSocketIO final : public BaseSocket {
 public:
  WebGLSocketIO(BaseServer& server, PageHost& page, bool isUseWSS)
      : BaseSocket(server), page_(page), secure_(isUseWSS) {}

  void Connect(const std::string& ip, int port) override;
  void Disconnect() override;
  bool IsConnect() const override { return connected_; }
  void Update() override;
  void OnEventCallback(wire::ByteView data) override { buffer_.write(data); }
  void SetSocketID(const std::string& id) override { connected_ = id != "-1"; }

 private:
  /// In `script`, {0} is the server's name and {1} is `value`.
  void Evaluate(std::string_view script, std::string_view value = {});

  PageHost& page_;
  bool secure_;
  bool connected_ = false;
};

}  // namespace ZUVI
