// WebSockets on Boost.Beast, polled from the frame loop.
#pragma once

#include <memory>

#include "platform/websocket.h"

namespace ZUVI {

/// For the current world. TLS trusts the system's certificates, or those of the file that SSL_CERT_FILE names.
std::unique_ptr<WebSockets> MakeBeastWebSockets();

}  // namespace ZUVI
