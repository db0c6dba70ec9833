/*
 * Greets each connection, checks every binary message as one frame, and hands it to the handler
 * registered for its main and sub id. Peers live in a map keyed by connection id, from opening to
 * closing, and count as logged in once Admit gives them a user. Pushes, lookups and the player
 * count go through Peers, which passes over connections that have not logged in. Login listeners
 * run from Admit, and leave listeners when a logged-in connection closes. Control commands start
 * with the server's name, so several servers can offer the same set.
 */
#include "sandbox/frames/frame_server.h"

#include <algorithm>
#include <charconv>

#include "base/digest.h"
#include "base/text.h"
#include "net/wire/records/connection.h"

namespace ZUVI::sandbox {
namespace {

// Receive complains about a frame whose Reserve field holds another value, and does not handle it.
constexpr std::int32_t kPlatform = 2;

// Gives "?" when the bytes are too short for a header, so it can also name the broken frames that
// Receive complains about.
std::string NameOf(wire::ByteView bytes, bool) {
  const auto header = wire::FromBytes<MessageHeader>(bytes);
  return header ? fmt::format("{}/{}", header->MainID, header->AssistantID) : "?";
}

/// A client cuts the frames out of one stream, whatever the messages that carry it: a frame that ends before its
/// header says would take the next frame's bytes as its own. A cut frame keeps its header, which gives its new size,
/// and the first half of its body, as a server that wrote a short record would send it.
void CutFrame(std::string& bytes) {
  auto header = wire::FromBytes<MessageHeader>(AsBytes(bytes));
  // Without a whole header there is no size to correct, so the bytes are simply halved.
  if (!header) return bytes.resize(bytes.size() / 2);
  // Only the body is halved, rounding down: a body of 11 bytes keeps 5.
  bytes.resize(wire::kHeaderSize + (bytes.size() - wire::kHeaderSize) / 2);
  header->MessageSize = static_cast<std::int32_t>(bytes.size());
  // The header above is a copy, so the corrected size takes effect only once it is written back
  // over the first bytes.
  std::ranges::copy(AsText(wire::GetBytes(*header)), bytes.begin());
}

}  // namespace

FrameServer::FrameServer(Sandbox& sandbox, std::string name, std::uint16_t port)
    : Feature(sandbox), name_(std::move(name)) {
  const auto open = [this](Connection& connection) {
    // The peer holds a share of the connection, so its pointer stays good for as long as the map
    // entry exists.
    const Peer& peer = peers_[connection.id()] = {connection.shared_from_this()};
    peer.Send(wire::kConnectSuccess, MSG_S_ConnectSuccess{4, 3, {}, connection.id()});
  };
  const auto receive = [this](Connection& connection, wire::ByteView bytes) {
    Receive(peers_.at(connection.id()), bytes);
  };
  const auto close = [this](Connection& connection) {
    // The peer leaves the map before the listeners run, so Peers and Find no longer return it,
    // while the extracted node keeps it alive until they are done.
    auto gone = peers_.extract(connection.id());
    if (!gone || gone.mapped().user == 0) return;
    for (const Listener& listener : onLeave_) listener(gone.mapped());
  };
  link_ = &sandbox.Listen({.name = name_,
                           .port = port,
                           .namer = NameOf,
                           .header = wire::kHeaderSize,
                           .cutter = CutFrame,
                           .onOpen = open,
                           .onBinary = receive,
                           .onClose = close});
  On<MSG_GP_S_Change_Language>(
      wire::kChangeLanguage,
      [this](Peer& peer, const auto& change) {
        lastLanguage_ = peer.language = change.languageKey.str();
        // The list is full at 32, so the 33rd report pushes out the oldest.
        if (reported_.size() == kReportedKept) reported_.erase(reported_.begin());
        reported_.push_back(lastLanguage_);
      },
      Access::Anyone);
  AddCommands();
}

std::string FrameServer::LanguageOf(const Peer& peer) const {
  return peer.language.empty() ? lastLanguage_ : peer.language;
}

void FrameServer::On(wire::MessageId id, Handler handler, Access access) {
  handlers_[id] = {std::move(handler), access};
}

// The checks run from the outside in: the frame, then a handler for its id, then the login. The
// first that fails ends in a complaint, and no handler runs.
void FrameServer::Receive(Peer& peer, wire::ByteView bytes) {
  const auto [kind, message] = wire::CutMessage(bytes);
  const MessageHeader& header = message.Header;
  // cmp_not_equal compares the signed size with the unsigned length by value, so a negative
  // MessageSize cannot pass for a huge one.
  if (kind != wire::Cut::Kind::Message || std::cmp_not_equal(header.MessageSize, bytes.size()) ||
      header.Reserve != kPlatform) {
    return Complain("{}: {} is not one whole frame with the platform id", name_, NameOf(bytes, true));
  }
  // An exact id wins over the catch-all: 5/9 is looked up as it stands first, then as 5 with
  // kAnySub.
  auto found = handlers_.find({header.MainID, header.AssistantID});
  if (found == handlers_.end()) found = handlers_.find({header.MainID, kAnySub});
  if (found == handlers_.end()) return Complain("{}: nothing handles {}", name_, NameOf(bytes, true));
  const auto& [handler, access] = found->second;
  if (access == Access::LoggedIn && peer.user == 0)
    return Complain("{}: {} before a login", name_, NameOf(bytes, true));
  handler(peer, message);
}

// The user is set before the listeners run, so that a listener that pushes to everyone or looks
// the user up already finds this peer.
void FrameServer::Admit(Peer& peer, UserId user) {
  peer.user = user;
  Use<Accounts>().SetCurrent(user);
  for (const Listener& listener : onLogin_) listener(peer);
}

// The pointers lead into the map, whose nodes do not move, so each holds until its own connection
// closes. A connection that has closed but is still in the map is skipped.
std::vector<Peer*> FrameServer::Peers() {
  std::vector<Peer*> found;
  for (auto& [id, peer] : peers_) {
    if (peer.user != 0 && peer.connection->IsOpen()) found.push_back(&peer);
  }
  return found;
}

Peer* FrameServer::Find(UserId user) {
  Peer* newest = nullptr;
  // Peers come in the order of their connection ids, so the last match is kept.
  for (Peer* peer : Peers()) newest = peer->user == user ? peer : newest;
  return newest;
}

void FrameServer::AddCommands() {
  Command(name_ + " players", "how many clients have logged in", [this] { return Peers().size(); });
  Command(name_ + " language", "the language that the newest client has reported",
          [this] { return peers_.empty() ? "" : peers_.rbegin()->second.language; });
  Command(name_ + " languages", "every language that a client has reported, oldest first, the newest 32",
          [this] { return Join(reported_, " "); });
  Command(name_ + " message TEXT", "pushes a popup with an OK button",
          [this](Arguments& arguments) { Push(wire::kNotifyPopup, CMD_S_CommonNotifyPopup{0, arguments.Word()}); });
  Command(name_ + " send MAIN/SUB [HEX] [CODE]",
          "pushes any message, with its body in hexadecimal, to test what the client makes of a stranger",
          [this](Arguments& arguments) {
            const std::string id = arguments.Word();
            const std::size_t slash = id.find('/');
            const auto main = ParseNumber<std::int32_t>(id.substr(0, slash));
            // Without a slash there is no sub id, and the command is refused below.
            const auto sub =
                slash == std::string::npos ? std::nullopt : ParseNumber<std::int32_t>(id.substr(slash + 1));
            if (!main || !sub) throw CommandError("{} is not MAIN/SUB", id);
            const std::string hex = arguments.Word("");
            wire::Bytes body;
            // Takes two digits at a time: "0aff" becomes the bytes 10 and 255. A single digit left
            // at the end is not read here but refused after the loop, before anything is sent.
            for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
              std::uint8_t byte = 0;
              const char* digits = hex.data() + i;
              // Both characters must be consumed: "4g" stops after the first and is refused.
              if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
                throw CommandError("{} is not hexadecimal", hex);
              }
              body.push_back(byte);
            }
            if (hex.size() % 2 != 0) throw CommandError("{} has an odd number of digits", hex);
            for (const Peer* peer : Peers()) peer->Send({*main, *sub}, body, arguments.Int(0));
          });
  // Braces evaluate from left to right, so each pair is read as the type and then the value.
  Command(name_ + " award TYPE VALUE...", "pushes a list of awards", [this](Arguments& arguments) {
    CMD_S_UserReceiveAward list;
    while (!arguments.Empty()) list.Awards.push_back({arguments.Int(), arguments.Int()});
    Push(wire::kUserReceiveAward, list);
  });
}

}  // namespace ZUVI::sandbox
