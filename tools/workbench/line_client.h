// Two test clients that log what a TCP server sends them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::tools {

/// Connects when asked, and hands on bytes as they come. The socket is polled from the frame loop.
class TestConnect : public Component {
 public:
  TestConnect();
  ~TestConnect() override;

  Signal<std::string_view> received;

  /// A failure is logged.
  void SetupServer(const std::string& host = "127.0.0.1", int port = 6670);
  /// What is sent before the connection stands waits for it.
  void SendData(std::string_view bytes);

 private:
  struct Connection;

  void OnUpdate() override;
  void Receive();
  void Flush();

  std::unique_ptr<Connection> connection_;
};

/// Connects to `host` and `port` (43104) when it starts, and logs each line that ends in CR LF.
class LineClient : public TestConnect {
 public:
  Signal<std::string> line;

  void Read(const Markup& markup);

  std::string serverHost = "127.0.0.1";
  int serverPort = 43104;

 private:
  void OnStarted() override;
  void HandleData(std::string_view bytes);

  std::string unfinished_;
};

}  // namespace ZUVI::tools
