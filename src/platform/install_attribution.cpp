/*
 * Logs a start for each key that is neither empty nor the last one held: A, A, B, A logs three.
 */
#include "platform/install_attribution.h"

#include "engine/scene/world.h"
#include "platform/event_log.h"

namespace ZUVI {

void InstallAttribution::Init(std::string_view key, std::string_view appId) {
  if (key.empty() || key == key_) return;
  key_ = key;
  Service<EventLog>().Record("attribution", "init", json::Object{{"key", key}, {"appId", appId}});
}

}  // namespace ZUVI
