// The settings of the server connections.
#pragma once

#include <cstdint>

#include "engine/scene/world.h"
#include "platform/key_value_store.h"

namespace ZUVI {

enum class SocketType { Raw = 1, WS = 2, WSS = 3 };

class ConfigManager {
 public:
  static ConfigManager& Instance() { return Service<ConfigManager>(); }

  /// Chooses among the endpoints of a login answer. WSS also turns on TLS.
  SocketType CurrentSocketType() const { return socket_type_; }
  void SetCurrentSocketType(SocketType type) {
    if (std::exchange(socket_type_, type) != type) Service<KeyValueStore>().SetInt(kKey, static_cast<int>(type));
  }

  /// Derived from the last greeting of a server. No message carries it.
  std::uint32_t GameCheckCode = 0;

 private:
  static constexpr std::string_view kKey = "key_socket_type";

  SocketType socket_type_ = static_cast<SocketType>(Service<KeyValueStore>().GetInt(kKey, 1));
};

}  // namespace ZUVI
