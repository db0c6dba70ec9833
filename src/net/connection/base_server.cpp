/*
 * Holds one transport behind a server connection and forwards calls to it. The constructor hooks
 * the world's fixed step and quit signal, `Connect` makes the transport on demand, and later calls
 * pass through `socket_`. That pointer is null before the first usable `Connect` and after
 * `Disconnect`, so each path checks it.
 */
#include "net/connection/base_server.h"

#include "base/log.h"
#include "base/text.h"
#include "net/config/game_config.h"
#include "net/connection/mobile_socket_io.h"
#include "net/transports/transports.h"
#include "net/wire/ids.h"
#include "net/wire/records/connection.h"
#include "platform/settings.h"

namespace ZUVI {

BaseServer::BaseServer(std::string name) : name_(std::move(name)) {
  World::Current().On(Phase::FixedStep).Connect(this, [this] {
    // The local copy keeps the transport alive through `Update`, since a handler run inside it may
    // call `Disconnect` and empty `socket_`.
    if (const auto socket = socket_) socket->Update();
  });
  World::Current().quit.Connect(this, &BaseServer::Disconnect);
  const std::string transport = Service<Settings>().Get("transport", "websocket");
  if (transport != "websocket" && !UseNamedTransport(*this, transport))
    Log::Warn("There is no transport {}", transport);
}

BaseServer::~BaseServer() = default;

void BaseServer::Connect(std::string ip, int port) {
  ip_ = std::move(ip);
  port_ = port;
  // An empty address reports failure at once and leaves an existing transport untouched.
  if (ip_.empty()) return onConnect.Emit(false);
  if (!make_transport_) {
    // Set before the transport connects, because `MobileSocketIO` picks its URL scheme from it. A
    // transport from `UseTransport` keeps the type given there.
    current_ = ConfigManager::Instance().CurrentSocketType() == SocketType::WSS ? SocketType::WSS : SocketType::WS;
  }
  if (!socket_) socket_ = make_transport_ ? make_transport_(*this) : std::make_shared<MobileSocketIO>(*this);
  const auto socket = socket_;
  socket->Connect(ip_, port_);
}

void BaseServer::Disconnect() {
  if (const auto socket = std::exchange(socket_, nullptr)) socket->Disconnect();
}

bool BaseServer::IsConnect() const { return socket_ && socket_->IsConnect(); }

void BaseServer::Send(wire::MessageId id, wire::ByteView body, std::int32_t handleCode) {
  if (IsConnect()) socket_->Send(id, body, handleCode, GameConfig::PlatformID);
}

void BaseServer::SendCurrentLanguage() {
  MSG_GP_S_Change_Language record{.languageKey = GameConfig::Instance().CurrentLANGKey()};
  record.keySize = static_cast<std::uint32_t>(record.languageKey.str().size());
  Send(wire::kChangeLanguage, record);
}

void BaseServer::UseTransport(MakeTransport make, SocketType type) {
  // `Connect` makes a transport only when `socket_` is null, so the old one must go or it would be
  // used again.
  Disconnect();
  make_transport_ = std::move(make);
  current_ = type;
}

void BaseServer::SetSocketID(const std::string& socketID) {
  if (!socket_) return;
  socket_->SetSocketID(socketID);
  // An id that parses to -1 reports a failed attempt. Text that is no number gives an empty
  // result, which differs from -1 and so reports success.
  onConnect.Emit(ParseNumber<int>(socketID) != -1);
}

void BaseServer::OnEventCallback(wire::ByteView data) {
  if (socket_) socket_->OnEventCallback(data);
}

}  // namespace ZUVI
