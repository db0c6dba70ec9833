#include "net/transports/transports.h"

#include "net/connection/base_server.h"

namespace ZUVI {

bool UseNamedTransport(BaseServer& server, std::string_view name) {
  for (const auto& [known, make] :
       {std::pair{"raw", &RawSocket}, {"tcp", &TCPSocket}, {"udp", &UDPSocket}, {"enet", &USocket}}) {
    if (name != known) continue;
    server.UseTransport(make, SocketType::Raw);
    return true;
  }
  return false;
}

}  // namespace ZUVI
