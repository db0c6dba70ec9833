// The install-attribution service, which tells the portal's marketing where an install came from:
// `Service<InstallAttribution>()`. A desktop has no store install to attribute; it notes the start in the event log,
// as a phone's service would receive it.
#pragma once

#include <string>
#include <string_view>

namespace ZUVI {

class InstallAttribution {
 public:
  /// Starts the service with the portal's key for it and the application's identifier; a second start with the same
  /// key does nothing.
  void Init(std::string_view key, std::string_view appId);
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace ZUVI
