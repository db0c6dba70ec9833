// What the master server and the game server share: the greeting, the frame, handlers by message id, and pushes.
// Control commands call a message "MAIN/SUB".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "net/wire/ids.h"
#include "sandbox/core/accounts.h"

namespace ZUVI::sandbox {

/// One connected client. It is valid until the `OnLeave` listeners have run.
struct Peer {
  std::shared_ptr<Connection> connection;
  UserId user = 0;         ///< 0 until it has logged in.
  std::uint32_t game = 0;  ///< On the game server, the game it logged on to.
  std::string language{};

  void Send(wire::MessageId id, wire::ByteView body = {}, std::int32_t handleCode = 0) const {
    connection->Send(wire::Frame(id, body, handleCode));
  }
  template <class Record>
    requires(!std::convertible_to<Record, wire::ByteView>)
  void Send(wire::MessageId id, const Record& record, std::int32_t handleCode = 0) const {
    Send(id, wire::GetBytes(record), handleCode);
  }
};

class FrameServer : public Feature {
 public:
  using Handler = std::function<void(Peer&, const MessageBase&)>;
  using Listener = std::function<void(Peer&)>;
  enum class Access { LoggedIn, Anyone };
  /// As the sub id of a handler: every sub id that has none of its own.
  static constexpr std::int32_t kAnySub = -1;

  FrameServer(Sandbox& sandbox, std::string name, std::uint16_t port);

  std::uint16_t port() const { return link_->port(); }

  /// Replaces an earlier handler. A message without one is a complaint, as is one that needs a login and has none.
  void On(wire::MessageId id, Handler handler, Access access = Access::LoggedIn);
  /// `handler(Peer&, const Record&)`; a body that is not exactly the record is a complaint.
  template <class Record, class Typed>
  void On(wire::MessageId id, Typed handler, Access access = Access::LoggedIn) {
    On(
        id,
        [this, handler](Peer& peer, const MessageBase& message) {
          if (const auto record = Read<Record>(message)) handler(peer, *record);
        },
        access);
  }
  template <class Record>
  std::optional<Record> Read(const MessageBase& message) const {
    auto record = wire::FromExactBytes<Record>(message.Data);
    if (!record) Complain("{}: {}/{} is malformed", name_, message.Header.MainID, message.Header.AssistantID);
    return record;
  }

  /// After the login has been answered.
  void OnLogin(Listener listener) { onLogin_.push_back(std::move(listener)); }
  /// When the connection of a logged-in peer ends.
  void OnLeave(Listener listener) { onLeave_.push_back(std::move(listener)); }

  /// The language that the peer reported; before it has, the one that a client reported last, or English.
  std::string LanguageOf(const Peer& peer) const;

  /// Those who have logged in, oldest first.
  std::vector<Peer*> Peers();
  /// The user's newest connection, or null.
  Peer* Find(UserId user);
  /// Sends to everyone who has logged in.
  template <class... Body>
  void Push(wire::MessageId id, const Body&... body) {
    for (const Peer* peer : Peers()) peer->Send(id, body...);
  }

 protected:
  void Admit(Peer& peer, UserId user);

 private:
  void Receive(Peer& peer, wire::ByteView bytes);
  void AddCommands();

  std::string name_;
  Link* link_ = nullptr;
  std::map<int, Peer> peers_;
  std::map<wire::MessageId, std::pair<Handler, Access>> handlers_;
  std::vector<Listener> onLogin_, onLeave_;
  std::string lastLanguage_ = "en";
  /// Each language message received, on any connection, so that a journey sees each that a client sent.
  static constexpr std::size_t kReportedKept = 32;
  std::vector<std::string> reported_;
};

}  // namespace ZUVI::sandbox
