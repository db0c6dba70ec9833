/*
 * Passes the server's remap and lobby-button states on to ServerConfigModel.
 */
#include "boot/remap_apply.h"

#include "base/log.h"
#include "framework/remap/server_config_model.h"

namespace ZUVI {

void ApplyServerRemap(const json::Value& remap) {
  // Null is a valid way to say there is no remap, so it clears without the warning.
  std::optional<ServerRemap> read = remap.is_null() ? ServerRemap() : json::FromValue<ServerRemap>(remap);
  if (!read) Log::Warn("The content configuration's remap could not be read");
  ServerConfigModel::Instance().Init(read.value_or(ServerRemap()));
}

void ApplyLobbyButtons(std::string_view icons) { ServerConfigModel::Instance().InitDataLobbyButton(icons); }

}  // namespace ZUVI
