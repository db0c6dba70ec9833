// How the older scenes take the server configuration: the splash, and after it the login and lobby scenes whenever
// the configuration arrives again.
#pragma once

#include "net/wire/server_config.h"

namespace ZUVI {

/// What of the configuration a scene takes besides the switches, links and socket type that all of them take.
struct OlderConfigParts {
  /// The master server's address and port (not in the lobby, which stays on its connection).
  bool masterAddress = true;
  /// The text-message switch and the extra links, which only the splash takes.
  bool splashExtras = false;
};

void ApplyOlderServerConfig(const JSONServerConfigDataContent& config, OlderConfigParts parts);

}  // namespace ZUVI
