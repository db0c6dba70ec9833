// A connection to a master or game server. It owns a transport and pumps it once a fixed step.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/signal.h"
#include "net/config/config_manager.h"
#include "net/connection/module_manager.h"

namespace ZUVI {

class BaseSocket;

class BaseServer : public Object {
 public:
  using MakeTransport = std::function<std::shared_ptr<BaseSocket>(BaseServer&)>;

  explicit BaseServer(std::string name);
  ~BaseServer() override;

  /// Ignored while an attempt at the same address is pending. An open connection is closed quietly and made anew.
  void Connect(std::string ip, int port);
  /// Raises nothing, and drops what is unsent or undispatched.
  void Disconnect();
  bool IsConnect() const;

  /// Queues the message for the next fixed step. It is dropped when there is no connection.
  void Send(wire::MessageId id, wire::ByteView body = {}, std::int32_t handleCode = 0);
  template <class Record>
    requires(!std::convertible_to<Record, wire::ByteView>)
  void Send(wire::MessageId id, const Record& record, std::int32_t handleCode = 0) {
    if (!IsConnect()) return;
    // The body is written into bytes kept from one message to the next: a fish room sends several each frame.
    record_.clear();
    wire::Writer(record_).Write(record);
    Send(id, record_, handleCode);
  }
  void SendCurrentLanguage();

  // All are raised on the main thread. An open socket is not usable until the server has sent its greeting.
  Signal<bool> onConnect;
  Signal<std::string> onSocketError;
  Signal<> onSocketClose;

  /// Set by a sign of life from the server; `Pong` reads and clears it.
  bool IsPing = false;
  bool Pong() { return std::exchange(IsPing, false); }

  const std::string& ServerName() const { return name_; }
  /// Of the last `Connect`.
  const std::string& IP() const { return ip_; }
  int Port() const { return port_; }
  SocketType CurrentSocketType() const { return current_; }
  /// A feature registers its own modules here.
  ModuleManager& modules() { return modules_; }

  /// Replaces the transport that the settings name, and disconnects. `type` is what it counts as.
  void UseTransport(MakeTransport make, SocketType type);
  /// The entries for a transport that an outside host drives.
  void SetSocketID(const std::string& socketID);
  void OnEventCallback(wire::ByteView data);

 private:
  std::string name_;
  std::string ip_;
  int port_ = -1;
  SocketType current_ = SocketType::WS;
  ModuleManager modules_;
  MakeTransport make_transport_;
  std::shared_ptr<BaseSocket> socket_;
  wire::Bytes record_;
};

}  // namespace ZUVI
