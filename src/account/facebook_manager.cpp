#include "account/facebook_manager.h"

#include <string>
#include <vector>

#include "base/text.h"
#include "engine/scene/world.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"
#include "platform/social_network.h"

namespace ZUVI::FacebookManager {
namespace {

/// Lives as long as the world, so that the answers have somewhere to go.
struct Capture : Object {
  bool started = false;
};

}  // namespace

void FetchDeepLinkFromNative(std::string_view link) {
  if (link.empty()) return;
  for (const std::string& piece : Split(link, '&')) {
    const std::vector<std::string> parts = Split(piece, '=');
    if (parts.size() < 2 || parts[0] != "utm_source" || parts[1].empty()) continue;
    WebService::Instance().utm_source = parts[1];
    Service<KeyValueStore>().SetString(kUtmSourceKey, parts[1]);
  }
}

void Init() {
  Capture& capture = Service<Capture>();
  if (std::exchange(capture.started, true)) return;
  Service<SocialNetwork>().FetchDeferredAppLink(&capture, [](const std::string& url) { FetchDeepLinkFromNative(url); });
  DeviceBridge& bridge = Service<DeviceBridge>();
  bridge.deep_link.Connect(&capture, [](const std::string& link) { FetchDeepLinkFromNative(link); });
  bridge.FetchDeepLinkNative();
}

}  // namespace ZUVI::FacebookManager
