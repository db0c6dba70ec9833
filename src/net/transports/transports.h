// The transports that can take the WebSocket's place. Each is polled on the main thread, and never blocks but to
// resolve a host name. They report a failed or lost connection as `onConnect(false)`.
#pragma once

#include <memory>
#include <string_view>

#include "net/connection/base_socket.h"

namespace ZUVI {

/// A TCP stream, one message a fixed step. `TCPSocket` also sends small messages without delay.
std::shared_ptr<BaseSocket> RawSocket(BaseServer& server);
std::shared_ptr<BaseSocket> TCPSocket(BaseServer& server);
/// One datagram for each message; only the server's are accepted.
std::shared_ptr<BaseSocket> UDPSocket(BaseServer& server);
/// One reliable, sequenced channel of ENet.
std::shared_ptr<BaseSocket> USocket(BaseServer& server);

/// Gives `server` the transport of that name: "raw", "tcp", "udp" or "enet". False for any other name.
bool UseNamedTransport(BaseServer& server, std::string_view name);

}  // namespace ZUVI
