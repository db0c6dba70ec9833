/*
 * Serves WebSocket clients on one port and disturbs their traffic on command. An accepted socket
 * becomes a channel, which moves the bytes, and a connection, which the link keeps by id and hands
 * to the callbacks in its options. Incoming messages are logged, named and counted, then meet the
 * ordered faults before a callback sees them. Outgoing ones meet their faults in Queue and wait
 * there until Flush passes them to the channel. While the link lives, an ending from either side
 * leads to Forget, which calls onClose.
 */
#include "sandbox/core/link.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "base/digest.h"
#include "sandbox/core/hostile.h"
#include "sandbox/core/network.h"
#include "sandbox/core/sandbox.h"
#include "sandbox/core/wire_log.h"

namespace ZUVI::sandbox {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using tcp = asio::ip::tcp;

/// Moves one client's bytes. It tells its connection of messages and of the end, and nothing after the end.
class WebSocketChannel : public std::enable_shared_from_this<WebSocketChannel> {
 public:
  struct Events {
    std::function<void(std::string bytes, bool text)> onMessage;
    std::function<void()> onEnd;
  };

  explicit WebSocketChannel(tcp::socket socket) : stream_(std::move(socket)) {
    // A message that a timer sends must not wait for the client's next one to carry the acknowledgement.
    error_code ignored;
    stream_.next_layer().set_option(tcp::no_delay(true), ignored);
  }

  void Accept(std::function<void(bool accepted)> then) {
    // A message above 16 MiB (16 << 20 is 16,777,216 bytes) fails the read, which ends the
    // channel. Without automatic fragments each message leaves as one frame.
    stream_.read_message_max(16 << 20);
    stream_.auto_fragment(false);
    stream_.async_accept([self = shared_from_this(), then = std::move(then)](error_code failure) { then(!failure); });
  }

  void Start(Events events) {
    events_ = std::move(events);
    Read();
  }

  void Write(std::string bytes, bool text) {
    if (ended_) return;
    outbox_.push_back({std::move(bytes), text});
    // The message being written stays at the front, so a size of 1 means that no write is under
    // way. The stream takes one write at a time; later messages wait for WriteFront's handler.
    if (outbox_.size() == 1) WriteFront();
  }

  /// After what is queued.
  void Close() {
    if (ended_ || closing_) return;
    closing_ = true;
    // With messages still queued, WriteFront's handler says goodbye once the outbox is empty.
    if (outbox_.empty()) SayGoodbye();
  }

  // Ends without a closing handshake. Closing the socket makes a pending read or write finish with
  // an error, and its call to End then finds the channel already ended.
  void Drop() {
    error_code ignored;
    stream_.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.next_layer().close(ignored);
    End();
  }

 private:
  void Read() {
    stream_.async_read(buffer_, [self = shared_from_this()](error_code failure, std::size_t size) {
      if (failure) return self->End();
      std::string bytes(static_cast<const char*>(self->buffer_.data().data()), size);
      // Emptied so that the next message does not land behind this one.
      self->buffer_.clear();
      const bool text = self->stream_.got_text();
      if (self->events_.onMessage && !self->ended_) self->events_.onMessage(std::move(bytes), text);
      // The callback may have dropped the channel, and then no further read must start.
      if (!self->ended_) self->Read();
    });
  }

  void WriteFront() {
    stream_.text(outbox_.front().second);
    // The write reads the bytes where they lie in the outbox, so the front must stay until the
    // handler runs. A deque leaves its elements in place when others are added at the back.
    stream_.async_write(asio::buffer(outbox_.front().first),
                        [self = shared_from_this()](error_code failure, std::size_t) {
                          // A drop during the write leaves the message in place, as the write still reads it.
                          if (failure || self->ended_) return self->End();
                          self->outbox_.pop_front();
                          if (!self->outbox_.empty()) return self->WriteFront();
                          if (self->closing_) self->SayGoodbye();
                        });
  }

  void SayGoodbye() {
    stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {
      // The client answers the close; the read under way then ends, or a drop does it.
      error_code ignored;
      self->stream_.next_layer().close(ignored);
      self->End();
    });
  }

  void End() {
    // A failed read or write, a close and a drop all arrive here, and only the first goes on.
    if (std::exchange(ended_, true)) return;
    if (auto onEnd = std::exchange(events_.onEnd, nullptr)) onEnd();
    events_ = {};
  }

  websocket::stream<tcp::socket> stream_;
  boost::beast::flat_buffer buffer_;
  std::deque<std::pair<std::string, bool>> outbox_;
  Events events_;
  bool closing_ = false;
  bool ended_ = false;
};

namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) { return AsBytes(text); }

}  // namespace

Connection::Connection(Link& link, std::shared_ptr<WebSocketChannel> channel, int id)
    : link_(link), channel_(std::move(channel)), id_(id) {}

void Connection::Send(std::span<const std::uint8_t> bytes) {
  link_.Remember(AsText(bytes), false);
  Queue(std::string(AsText(bytes)), false);
}

void Connection::SendText(std::string_view text) {
  link_.Remember(text, true);
  Queue(std::string(text), true);
}

// Applies delay, corrupt and repeat in that order. The name is taken from the bytes as given, so a
// message that is cut afterwards still counts under it. SendGarbage calls this directly, which
// keeps spoilt messages out of recent_.
void Connection::Queue(std::string bytes, bool text) {
  if (!open_) return;
  const std::string name = link_.NameOf(bytes, false);
  const double now = link_.sandbox_.clock().Now();
  double due = now;
  if (const auto delay = link_.faults_.Take("delay", name)) due += delay->number;
  // Not due before the message ahead, so the order holds. With a delay of 2 at time 10 the first
  // is due at 12; one queued at 11 also gets 12, and its timer runs for 1 second.
  if (!delayed_.empty()) due = std::max(due, delayed_.back().due);
  if (link_.faults_.Take("corrupt", name)) {
    if (link_.options_.cutter) {
      link_.options_.cutter(bytes);
    } else {
      bytes.resize(bytes.size() / 2);
    }
  }
  // Counted when queued, and once even if the message is repeated.
  ++link_.sent_[name];
  // A network that delivers a message twice, right after itself.
  if (link_.faults_.Take("repeat", name)) delayed_.push_back({due, bytes, text});
  delayed_.push_back({due, std::move(bytes), text});
  if (due > now) {
    // The timer holds the connection only weakly, so a waiting message does not keep a finished
    // connection alive.
    link_.timers_.After(due - now, [self = weak_from_this()] {
      if (const auto connection = self.lock()) connection->Flush(false);
    });
  } else {
    Flush(false);
  }
}

void Connection::Flush(bool everything) {
  const double now = link_.sandbox_.clock().Now();
  // Stops at the first message that is not yet due, unless everything must go.
  while (open_ && !delayed_.empty() && (everything || delayed_.front().due <= now)) {
    Outgoing message = std::move(delayed_.front());
    delayed_.pop_front();
    link_.sandbox_.wireLog().Message(link_.options_.name, false, message.bytes);
    channel_->Write(std::move(message.bytes), message.text);
  }
}

void Connection::End(bool orderly) {
  if (!std::exchange(open_, false)) return;
  // A dropped channel tells its link at once, which forgets this connection: it must last until the end of this call.
  const auto self = shared_from_this();
  if (orderly) {
    // What is delayed goes first, as a server that closes after its last message would have it.
    open_ = true;
    // Flush sends only while open_ is true, hence the flag's brief return.
    Flush(true);
    open_ = false;
    channel_->Close();
  } else {
    delayed_.clear();
    channel_->Drop();
  }
  // After Close this leads to onClose from a later handler. After Drop the channel's onEnd has
  // already forgotten the id, and Forget finds nothing.
  asio::post(link_.sandbox_.network().io, [&link = link_, id = id_, alive = link_.alive_] {
    if (*alive) link.Forget(id);
  });
}

Link::Link(Sandbox& sandbox, LinkOptions options)
    : sandbox_(sandbox), options_(std::move(options)), timers_(sandbox.clock()) {
  auto acceptor = std::make_shared<Acceptor>(
      sandbox.network().Listen(sandbox.options().fixedPorts ? options_.port : 0, options_.name));
  // Read back from the socket, as the system picks the port when 0 was asked for.
  port_ = acceptor->local_endpoint().port();
  acceptor_ = acceptor;
  AcceptNext();
  AddCommands();
}

// The flag turns false before anything closes: each Drop calls onEnd at once, which must not
// change connections_ while the loop walks through it. So onClose is not called for these
// connections.
Link::~Link() {
  *alive_ = false;
  error_code ignored;
  if (acceptor_) acceptor_->close(ignored);
  for (auto& [id, connection] : connections_) connection->channel_->Drop();
}

std::string Link::Url() const { return fmt::format("ws://{}:{}", kHost, port_); }

std::vector<std::shared_ptr<Connection>> Link::Connections() const {
  std::vector<std::shared_ptr<Connection>> open;
  for (const auto& [id, connection] : connections_) {
    if (connection->IsOpen()) open.push_back(connection);
  }
  return open;
}

void Link::AcceptNext() {
  // The handler owns the acceptor and the flag, as it may run after the link is gone; it checks
  // the flag before it touches a member.
  acceptor_->async_accept([this, acceptor = acceptor_, alive = alive_](error_code failure, tcp::socket socket) {
    if (!*alive || !acceptor->is_open()) return;
    if (!failure) {
      ++attempts_;
      // While down_ is on, the test stops there and an ordered refusal is not used up.
      if (down_ || faults_.Take("refuse", "*")) {
        error_code ignored;
        socket.close(ignored);
      } else if (silent_) {
        // Taken, and never answered: the client's handshake waits until it gives up.
        held_.push_back(std::make_shared<tcp::socket>(std::move(socket)));
      } else {
        auto channel = std::make_shared<WebSocketChannel>(std::move(socket));
        // Until Admit hands it to a connection, only handlers hold the channel; after a failed
        // handshake it goes, and its socket with it.
        channel->Accept([this, channel, alive](bool accepted) {
          if (*alive && accepted) Admit(channel);
        });
      }
    }
    // Also after a failed accept, or a single failure would end the listening.
    AcceptNext();
  });
}

// The handlers know the connection by its id. The connection owns the channel, so a shared pointer
// back would tie the two together.
void Link::Admit(const std::shared_ptr<WebSocketChannel>& channel) {
  const int id = ++lastId_;
  auto connection = std::make_shared<Connection>(*this, channel, id);
  connections_[id] = connection;
  channel->Start({.onMessage =
                      [this, id](std::string bytes, bool text) {
                        const auto found = connections_.find(id);
                        if (found != connections_.end() && found->second->IsOpen())
                          Receive(*found->second, bytes, text);
                      },
                  .onEnd =
                      [this, id, alive = alive_] {
                        if (!*alive) return;
                        const auto found = connections_.find(id);
                        if (found == connections_.end()) return;
                        // Closed before Forget, so that Queue passes over what onClose tries to
                        // send.
                        found->second->open_ = false;
                        found->second->delayed_.clear();
                        Forget(id);
                      }});
  if (options_.onOpen) sandbox_.Guard(options_.name + " opening a connection", [&] { options_.onOpen(*connection); });
}

void Link::Receive(Connection& connection, std::string_view bytes, bool text) {
  sandbox_.wireLog().Message(options_.name, true, bytes);
  const std::string name = NameOf(bytes, true);
  // Counted before the faults, so lost messages count too. If both kinds fit, ignore wins and
  // drop-on stays pending.
  ++received_[name];
  if (faults_.Take("ignore", name)) return;
  if (faults_.Take("drop-on", name)) return connection.Drop();
  // The callback may end the connection, which the link then forgets; this keeps the reference
  // valid until the callback returns.
  const auto self = connection.shared_from_this();
  sandbox_.Guard(fmt::format("{} handling {}", options_.name, name), [&] {
    if (text && options_.onText) return options_.onText(connection, bytes);
    if (!text && options_.onBinary) return options_.onBinary(connection, BytesOf(bytes));
    sandbox_.Complain("{}: a {} message was not expected", options_.name, text ? "text" : "binary");
  });
}

void Link::Forget(int id) {
  // Off the map first, so a second call with this id finds nothing and onClose runs once. The
  // extracted node keeps the connection alive during the callback.
  auto gone = connections_.extract(id);
  if (!gone) return;
  if (options_.onClose) {
    sandbox_.Guard(options_.name + " closing a connection", [&] { options_.onClose(*gone.mapped()); });
  }
}

std::string Link::NameOf(std::string_view bytes, bool fromClient) const {
  if (!options_.namer) return "?";
  std::string name;
  try {
    // Spoilt messages are named here too, and a namer may throw on bytes that it cannot read.
    name = options_.namer(BytesOf(bytes), fromClient);
  } catch (const std::exception&) {
    name = "?";
  }
  return name;
}

void Link::Remember(std::string_view message, bool text) {
  constexpr std::size_t kRemembered = 32;
  recent_.emplace_back(message, text);
  if (recent_.size() > kRemembered) recent_.pop_front();
}

// Each message is spoilt once and goes to every open client alike. Nothing here changes recent_,
// so the same seed over the same remembered messages gives the same garbage.
void Link::SendGarbage(int count, std::uint64_t seed) {
  if (recent_.empty()) throw CommandError("nothing has been sent on {} yet", options_.name);
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    const auto& [message, text] = random.Pick(recent_);
    const std::string spoilt = HostileMessage(message, options_.header, random);
    for (const auto& connection : Connections()) connection->Queue(spoilt, text);
  }
}

void Link::AddCommands() {
  const std::string& n = options_.name;
  auto& commands = sandbox_.commands();
  // Reads the pattern, then the number if the kind has one, and leaves the rest to Add: `delay 16*
  // 2.5 times 3` holds back three matching messages by 2.5 seconds each.
  const auto fault = [this](std::string kind, Arguments& arguments, bool number) {
    Faults::Fault fault{.kind = std::move(kind), .pattern = arguments.Word()};
    if (number) fault.number = arguments.Number();
    faults_.Add(std::move(fault), arguments);
  };
  commands.Add(n + " connections", "how many clients are connected", [this] { return Connections().size(); });
  commands.Add(n + " attempts", "how many connections were tried, refused ones too", [this] { return attempts_; });
  // Adds up the counts of all names that fit: with `1600/1` at 2 and `1600/2` at 3, `1600*` gives
  // 5.
  const auto count = [](const std::map<std::string, int>& counts, const std::string& pattern) {
    int total = 0;
    for (const auto& [name, times] : counts) total += Matches(pattern, name) ? times : 0;
    return total;
  };
  commands.Add(n + " received [PATTERN]", "how many messages matching PATTERN came from clients",
               [this, count](Arguments& arguments) { return count(received_, arguments.Word("*")); });
  commands.Add(n + " sent [PATTERN]", "how many messages matching PATTERN went to clients",
               [this, count](Arguments& arguments) { return count(sent_, arguments.Word("*")); });
  commands.Add(n + " drop", "breaks every connection, as a failing network does", [this] {
    // Connections() returns a list of its own, so the loop goes on while Drop takes entries off
    // connections_.
    for (const auto& connection : Connections()) connection->Drop();
  });
  commands.Add(n + " close", "closes every connection in good order", [this] {
    for (const auto& connection : Connections()) connection->Close();
  });
  commands.Add(n + " down FLAG", "while on, refuses every new connection",
               [this](Arguments& arguments) { down_ = arguments.Flag(); });
  commands.Add(n + " silent FLAG", "while on, takes every new connection and never answers it",
               [this](Arguments& arguments) {
                 silent_ = arguments.Flag();
                 // Releasing the sockets closes them, so clients still waiting for a handshake see
                 // the connection end.
                 if (!silent_) held_.clear();
               });
  commands.Add(n + " refuse [times N|always]", "refuses the next connection",
               [this](Arguments& arguments) { faults_.Add({.kind = "refuse"}, arguments); });
  commands.Add(n + " drop-on PATTERN [times N|always]", "breaks the connection on which such a message arrives",
               [fault](Arguments& arguments) { fault("drop-on", arguments, false); });
  commands.Add(n + " ignore PATTERN [times N|always]", "loses such a message from a client",
               [fault](Arguments& arguments) { fault("ignore", arguments, false); });
  commands.Add(n + " delay PATTERN SECONDS [times N|always]",
               "holds back such a message to a client, and those after it",
               [fault](Arguments& arguments) { fault("delay", arguments, true); });
  commands.Add(n + " corrupt PATTERN [times N|always]", "sends only the first half of such a message",
               [fault](Arguments& arguments) { fault("corrupt", arguments, false); });
  commands.Add(n + " repeat PATTERN [times N|always]", "sends such a message twice in a row",
               [fault](Arguments& arguments) { fault("repeat", arguments, false); });
  commands.Add(n + " garbage COUNT [SEED]",
               "sends every client COUNT messages as a hostile server would: one that went before with wrong types, "
               "absurd numbers, huge or unreadable texts, scrambled or cut short, or bytes of no shape",
               [this](Arguments& arguments) {
                 // Read in a statement of its own, as the order in which a call's arguments are
                 // evaluated is not fixed and COUNT must be taken before SEED.
                 const int count = arguments.Int();
                 SendGarbage(count, static_cast<std::uint64_t>(arguments.Integer(1)));
               });
  commands.Add(n + " clear", "forgets the faults that are still waiting", [this] {
    // Also lifts down and silent. Messages already delayed keep their due times, and the counts
    // stay.
    faults_.Clear();
    down_ = silent_ = false;
    held_.clear();
  });
}

}  // namespace ZUVI::sandbox
