/*
 * Runs WebSocket connections without a thread of their own. Pump polls the io_context, whose
 * completion handlers move a Stream along and put events into its Channel's inbox; Deliver, in the
 * network phase, pumps and then raises those events to the game. BeastWebSockets owns the channels
 * until they are spent, while the game holds a Handle that only points weakly at one. The Traffic
 * counters are shared, and each channel takes its own share out again when it ends.
 */
#include "platform/desktop/beast_websockets.h"

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <regex>

#include "engine/scene/world.h"
#include "platform/desktop/traffic.h"

namespace ZUVI {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using tcp = asio::ip::tcp;
using TlsSocket = asio::ssl::stream<tcp::socket>;

// How long a connection that the game has closed may take to send its last messages and finish the
// closing handshake.
constexpr double kClosingSeconds = 5;

// The authority keeps the brackets and an explicit port, as the handshake's host field needs them;
// host has neither, for the resolver and for TLS.
struct Address {
  bool secure = false;
  std::string authority, host, port, target;
};

// Scheme wss, name host and tail ?x=1 give port 443 and target /?x=1.
std::optional<Address> ParseAddress(const std::string& url) {
  static const std::regex pattern(R"((wss?)://(([\w.-]+|\[([\da-f:.]+)\])(?::(\d{1,5}))?)([/?][!-~]*)?)",
                                  std::regex::icase);
  std::smatch match;
  // The length is tested first, because some libraries' std::regex recurses deeper the longer the
  // text is.
  if (url.size() > 2048 || !std::regex_match(url, match, pattern)) return std::nullopt;
  // Only ws and wss can match, in either case, so the length tells them apart.
  const bool secure = match[1].length() == 3;
  const std::string target = match[6];
  return Address{secure, match[2], match[match[4].matched ? 4 : 3],
                 match[5].matched ? match[5].str()
                 : secure         ? "443"
                                  : "80",
                 target.starts_with('/') ? target : "/" + target};
}

/// A queue's places made at first, and the room of each place's buffer: a game's messages are mostly smaller.
constexpr std::size_t kMessagePlaces = 16, kMessageRoom = 256;

/// A connection's state and its queues of messages and events; `Stream` below moves the bytes.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  Channel(Traffic& traffic, Object& owner, WebSocketEvents events, WebSocketOptions options)
      : traffic_(traffic), options_(options), owner_(owner), events_(std::move(events)) {
    // A channel counts as a handshake from the start, even one with a bad address; Opened or End
    // takes it off again.
    ++traffic_.handshakes;
    ++traffic_.actions;
  }
  virtual ~Channel() = default;

  // Follows the events that were raised, not the network: it turns true just before onOpen runs.
  bool IsOpen() const { return open_for_game_; }
  bool IsSpent() const { return state_ == State::Ended && inbox_.empty(); }

  bool Send(std::string_view bytes, bool text) {
    if (!open_for_game_) return false;
    if (state_ != State::Open) return true;  // Lost like any message in flight; the game is about to hear why.
    outbox_.push_back(text ? Kind::Text : Kind::Binary, bytes);
    ++traffic_.unwritten;
    ++traffic_.actions;
    // Only one write may be in flight. The message being written stays in the queue, so a size of
    // 1 means that nothing was under way; otherwise Written starts the next.
    if (outbox_.size() == 1) Write();
    return true;
  }

  // Drops events not yet raised and lets no more in. An unfinished handshake is cut off, but an
  // open connection first sends what is queued.
  void Close() {
    if (std::exchange(closed_by_game_, true)) return;
    open_for_game_ = false;
    inbox_.clear();
    if (state_ != State::Open) return End(Kind::Close, {});
    since_ = RealTime();
    ++traffic_.actions;
    if (outbox_.empty()) SayGoodbye();
  }

  void Deliver() {
    // The clock runs while connecting and again after Close; an open connection has no limit, nor
    // does a connectTimeout of 0.
    const double limit = closed_by_game_ ? kClosingSeconds : state_ == State::Connecting ? options_.connectTimeout : 0;
    if (limit > 0 && RealTime() - since_ >= limit) End(Kind::Error, "timed out");
    // Checked again before every event, since a handler may destroy the owner.
    for (CloseIfOrphaned(); !inbox_.empty(); CloseIfOrphaned()) {
      // The event trades buffers with its place in the queue, which keeps the other's room for a later message.
      Item event = std::move(raising_);
      std::swap(event, inbox_.front());
      // Removed before the handler runs, because the handler may call Close, which clears the
      // queue.
      inbox_.pop_front();
      Guard("A WebSocket handler", [&] { Raise(event); });
      raising_ = std::move(event);
    }
  }

  void Fail(std::string error) { End(Kind::Error, std::move(error)); }

 protected:
  enum class State { Connecting, Open, Ended };
  enum class Kind { Open, Binary, Text, Error, Close };
  struct Item {
    Kind kind;
    std::string bytes;
  };

  /// Messages in order, in a ring whose places keep their buffers, so that a steady stream allocates nothing.
  class Messages {
   public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    Item& front() { return items_[first_]; }
    void push_back(Kind kind, std::string_view bytes) {
      if (count_ == items_.size()) {
        // A full ring is turned so that its oldest message stands at place 0; the new places then
        // follow the newest one. With 16 full places and first_ at 5, the next message goes to
        // place 16 of 32.
        std::rotate(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(first_), items_.end());
        first_ = 0;
        const std::size_t places = std::max(kMessagePlaces, 2 * items_.size());
        items_.reserve(places);
        while (items_.size() < places) items_.emplace_back().bytes.reserve(kMessageRoom);
      }
      // With first_ at 14, 3 messages and 16 places, the new one lands in place 17 % 16 = 1.
      Item& item = items_[(first_ + count_++) % items_.size()];
      item.kind = kind;
      item.bytes.assign(bytes);
    }
    // The queue must not be empty.
    void pop_front() {
      first_ = (first_ + 1) % items_.size();
      --count_;
    }
    void clear() { first_ = count_ = 0; }

   private:
    std::vector<Item> items_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
  };

  // These do nothing here, so that a bare Channel can stand for a connection that never starts and
  // only reports its error.
  virtual void Write() {}
  virtual void SayGoodbye() {}
  virtual void Abort() {}

  void Queue(Kind kind, std::string_view bytes = {}) {
    if (!closed_by_game_) inbox_.push_back(kind, bytes);
  }

  // Runs before the first Read, so onOpen comes ahead of every message.
  void Opened() {
    state_ = State::Open;
    --traffic_.handshakes;
    ++traffic_.sockets;
    Queue(Kind::Open);
  }

  void Written() {
    outbox_.pop_front();
    --traffic_.unwritten;
    ++traffic_.written;
    ++written_;
    if (!outbox_.empty()) return Write();
    if (closed_by_game_) SayGoodbye();
  }

  // Only the first call counts. The state changes before Abort, so the completions that Abort
  // makes fail find the connection already over.
  void End(Kind kind, std::string error) {
    if (state_ == State::Ended) return;
    --(std::exchange(state_, State::Ended) == State::Open ? traffic_.sockets : traffic_.handshakes);
    // Gives back this connection's share, so the totals cover only connections that have not
    // ended.
    traffic_.written -= written_;
    traffic_.read -= read_;
    traffic_.unwritten -= static_cast<int>(outbox_.size());
    ++traffic_.actions;
    Abort();
    Queue(kind, std::move(error));
  }

  /// A completion handler that keeps the channel alive, and goes on to `next` unless the connection is over.
  template <class Next>
  auto Then(Next next) {
    // The captured self keeps the object alive for next, which holds a bare this. An operation
    // that succeeded just before the end is dropped too, and a close by the peer is reported as
    // Close, not as an error.
    return [self = shared_from_this(), next](error_code failure, auto... results) {
      if (failure) self->End(failure == websocket::error::closed ? Kind::Close : Kind::Error, failure.message());
      if (self->state_ != State::Ended) next(results...);
    };
  }

  Traffic& traffic_;
  WebSocketOptions options_;
  Messages outbox_;
  std::uint64_t written_ = 0;
  std::uint64_t read_ = 0;

 private:
  void CloseIfOrphaned() {
    if (!owner_) Close();
  }

  void Raise(const Item& event) {
    const auto call = [](const auto& handler, const auto&... arguments) {
      if (handler) handler(arguments...);
    };
    // Set before the handler is called, so that onOpen can already send, while onError and onClose
    // find the socket closed.
    open_for_game_ = event.kind != Kind::Error && event.kind != Kind::Close;
    // The bytes are valid only during the call, as their buffer is used again.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(event.bytes.data()), event.bytes.size());
    switch (event.kind) {
      case Kind::Open: return call(events_.onOpen);
      case Kind::Binary: return call(events_.onBinary, bytes);
      case Kind::Text: return call(events_.onText, event.bytes);
      case Kind::Error: return call(events_.onError, event.bytes);
      case Kind::Close: return call(events_.onClose);
    }
  }

  Ref<Object> owner_;
  WebSocketEvents events_;
  Messages inbox_;
  Item raising_{};
  State state_ = State::Connecting;
  // When connecting began, or, after Close on an open connection, when closing began.
  double since_ = RealTime();
  bool open_for_game_ = false;
  bool closed_by_game_ = false;
};

// Adds the network to a Channel, over plain TCP or TLS. The steps follow one another through Then:
// resolve, connect, TLS if wanted, WebSocket handshake, then one read after another.
template <class Socket>
class Stream final : public Channel {
 public:
  template <class... Tls>
  Stream(Traffic& traffic, Object& owner, WebSocketEvents events, WebSocketOptions options, asio::io_context& io,
         Tls&... tls)
      : Channel(traffic, owner, std::move(events), options), resolver_(io), stream_(io, tls...) {
    writing_.reserve(kMessageRoom);
  }

  // Cannot be part of the constructor, because Then calls shared_from_this, which needs an owning
  // shared_ptr.
  void Connect(Address address) {
    address_ = std::move(address);
    resolver_.async_resolve(
        address_.host, address_.port, tcp::resolver::numeric_service, Then([this](const auto& endpoints) {
          asio::async_connect(Lowest(), endpoints, Then([this](const tcp::endpoint&) { Secure(); }));
        }));
  }

 private:
  auto& Lowest() { return stream_.next_layer().lowest_layer(); }

  void Secure() {
    error_code ignored;
    // Sends small messages at once instead of gathering them; a failure costs only time, so it is
    // ignored.
    Lowest().set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Socket, TlsSocket>) {
      TlsSocket& tls = stream_.next_layer();
      // Must precede the handshake: a server with several names chooses its certificate by this
      // one.
      SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
      tls.set_verify_mode(asio::ssl::verify_peer);
      // Without this, a valid certificate for another host would pass.
      tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
      tls.async_handshake(TlsSocket::client, Then([this] { Upgrade(); }));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    // A longer message fails the read and so ends the connection.
    stream_.read_message_max(options_.maxMessageBytes);
    stream_.auto_fragment(false);
    stream_.async_handshake(address_.authority, address_.target, Then([this] {
                              Opened();
                              Read();
                            }));
  }

  void Read() {
    stream_.async_read(buffer_, Then([this](std::size_t size) {
                         ++traffic_.read;
                         ++read_;
                         Queue(stream_.got_text() ? Kind::Text : Kind::Binary,
                               std::string_view(static_cast<const char*>(buffer_.data().data()), size));
                         // Queue has copied the bytes, so the buffer can be emptied; the next read
                         // must start with it empty for size to match the data.
                         buffer_.clear();
                         Read();
                       }));
  }

  // The message being written trades buffers with its place in the queue, so that the bytes stay where they are
  // however the queue grows meanwhile.
  void Write() override {
    // Applies to the message that is written next, so it is set each time.
    stream_.text(outbox_.front().kind == Kind::Text);
    writing_.swap(outbox_.front().bytes);
    stream_.async_write(asio::buffer(writing_), Then([this](std::size_t) { Written(); }));
  }

  void SayGoodbye() override {
    stream_.async_close(websocket::close_code::normal, Then([this] { End(Kind::Close, {}); }));
  }

  void Abort() override {
    error_code ignored;
    resolver_.cancel();
    Lowest().close(ignored);
  }

  tcp::resolver resolver_;
  websocket::stream<Socket, false> stream_;
  boost::beast::flat_buffer buffer_;
  std::string writing_;
  Address address_;
};

// Outliving the channel does no harm: the handle then reads as closed and its sends return false.
// Destroying the handle closes the connection.
class Handle final : public WebSocket {
 public:
  explicit Handle(const std::shared_ptr<Channel>& channel) : channel_(channel) {}
  ~Handle() override { Close(); }

  bool IsOpen() const override {
    const auto channel = channel_.lock();
    return channel && channel->IsOpen();
  }
  bool Send(std::span<const std::uint8_t> message) override {
    return IsOpen() && channel_.lock()->Send({reinterpret_cast<const char*>(message.data()), message.size()}, false);
  }
  bool SendText(std::string_view message) override { return IsOpen() && channel_.lock()->Send(message, true); }
  void Close() override {
    if (const auto channel = channel_.lock()) channel->Close();
  }

 private:
  std::weak_ptr<Channel> channel_;
};

class BeastWebSockets final : public WebSockets, public Object {
 public:
  BeastWebSockets() {
    traffic_.pump.Connect(this, &BeastWebSockets::Pump);
    World::Current().On(Phase::Network).Connect(this, &BeastWebSockets::Deliver);
  }
  ~BeastWebSockets() override {
    Pump();
    // Failing a channel closes its socket; the second Pump then runs the aborted completions while
    // the members they use still exist.
    for (const auto& channel : channels_) channel->Fail("the program ends");
    Pump();
  }

  std::unique_ptr<WebSocket> Connect(Object& owner, std::string_view url, WebSocketEvents events,
                                     WebSocketOptions options) override {
    const std::optional<Address> address = ParseAddress(std::string(url));
    const auto open = [&](auto stream) {
      channels_.push_back(stream);
      stream->Connect(*address);
    };
    // A bad address still yields a socket, and its error arrives through onError at a later
    // Deliver, like any other failure.
    if (!address) {
      channels_.emplace_back(std::make_shared<Channel>(traffic_, owner, std::move(events), options))
          ->Fail("not a WebSocket address");
    } else if (address->secure) {
      open(std::make_shared<Stream<TlsSocket>>(traffic_, owner, std::move(events), options, io_, Tls()));
    } else {
      open(std::make_shared<Stream<tcp::socket>>(traffic_, owner, std::move(events), options, io_));
    }
    return std::make_unique<Handle>(channels_.back());
  }

 private:
  asio::ssl::context& Tls() {
    // Made for the first secure connection and shared by the later ones.
    if (!tls_) tls_.emplace(asio::ssl::context::tls_client).set_default_verify_paths();
    return *tls_;
  }

  void Pump() {
    if (channels_.empty()) return;
    // Running out of work stops the io_context, and a stopped one would ignore every later poll.
    io_.restart();
    io_.poll();
  }

  void Deliver() {
    Pump();
    // A handler may connect, which can move the vector's contents. Hence the index and the copied
    // pointer; channels added meanwhile wait for the next round.
    for (std::size_t i = 0, count = channels_.size(); i < count; ++i) std::shared_ptr(channels_[i])->Deliver();
    std::erase_if(channels_, [](const auto& channel) { return channel->IsSpent(); });
  }

  Traffic& traffic_ = Service<Traffic>();
  std::optional<asio::ssl::context> tls_;
  asio::io_context io_;
  std::vector<std::shared_ptr<Channel>> channels_;
};

}  // namespace

std::unique_ptr<WebSockets> MakeBeastWebSockets() { return std::make_unique<BeastWebSockets>(); }

}  // namespace ZUVI
