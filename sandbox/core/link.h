// A WebSocket server on a port of its own, with the control commands that disturb and count its traffic.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/clock.h"
#include "sandbox/core/faults.h"

namespace ZUVI::sandbox {

class Acceptor;
class Link;
class Sandbox;
class WebSocketChannel;

/// One client of a `Link`. A reference is valid until `onClose` returns; a `shared_from_this()` may be kept longer,
/// and sending on it then does nothing.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Link& link, std::shared_ptr<WebSocketChannel> channel, int id);

  /// Counts from 1 on each link.
  int id() const { return id_; }
  bool IsOpen() const { return open_; }

  void Send(std::span<const std::uint8_t> bytes);
  void SendText(std::string_view text);
  /// Closes after what was sent. `onClose` follows, but never from inside this call.
  void Close() { End(true); }
  /// The same without the closing handshake, as when a network fails.
  void Drop() { End(false); }

 private:
  friend class Link;
  struct Outgoing {
    double due;
    std::string bytes;
    bool text;
  };

  void Queue(std::string bytes, bool text);
  void Flush(bool everything);
  void End(bool orderly);

  Link& link_;
  std::shared_ptr<WebSocketChannel> channel_;
  int id_;
  bool open_ = true;
  std::deque<Outgoing> delayed_;
};

struct LinkOptions {
  /// Names the link in the wire log and in its control commands: "master", "game", "xarn".
  std::string name;
  /// The port when the sandbox runs on its own. Under the driver every port is ephemeral.
  std::uint16_t port = 0;
  /// What control commands call a message, such as "1600/14". Without one, only `*` matches it.
  std::function<std::string(std::span<const std::uint8_t> message, bool fromClient)> namer{};
  /// The bytes at the start of each message that frame it; `garbage` keeps them as they are.
  std::size_t header = 0;
  /// How `corrupt` cuts a message to the client: to its first half unless told.
  std::function<void(std::string& message)> cutter{};
  std::function<void(Connection&)> onOpen{};
  std::function<void(Connection&, std::span<const std::uint8_t>)> onBinary{};
  /// A message of a kind that has no handler is a complaint.
  std::function<void(Connection&, std::string_view)> onText{};
  /// Once for each opened connection, whoever ended it.
  std::function<void(Connection&)> onClose{};
};

/// Made by `Sandbox::Listen`.
class Link {
 public:
  Link(Sandbox& sandbox, LinkOptions options);
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  ~Link();

  static constexpr std::string_view kHost = "127.0.0.1";
  std::uint16_t port() const { return port_; }
  /// "ws://127.0.0.1:PORT".
  std::string Url() const;
  /// The open connections, oldest first.
  std::vector<std::shared_ptr<Connection>> Connections() const;

 private:
  friend class Connection;

  void AcceptNext();
  void Admit(const std::shared_ptr<WebSocketChannel>& channel);
  void Receive(Connection& connection, std::string_view bytes, bool text);
  void Forget(int id);
  std::string NameOf(std::string_view bytes, bool fromClient) const;
  void AddCommands();
  void Remember(std::string_view message, bool text);
  void SendGarbage(int count, std::uint64_t seed);

  Sandbox& sandbox_;
  LinkOptions options_;
  Timers timers_;
  Faults faults_;
  std::uint16_t port_ = 0;
  bool down_ = false;
  bool silent_ = false;
  /// The sockets that a silent link took; they close when it speaks again.
  std::vector<std::shared_ptr<void>> held_;
  int attempts_ = 0;
  int lastId_ = 0;
  std::map<int, std::shared_ptr<Connection>> connections_;
  std::map<std::string, int> received_;
  std::map<std::string, int> sent_;
  /// The latest messages that the link's features sent, which `garbage` spoils.
  std::deque<std::pair<std::string, bool>> recent_;
  std::shared_ptr<Acceptor> acceptor_;
  /// False once the link is gone, for the network's handlers that are still queued.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZUVI::sandbox
