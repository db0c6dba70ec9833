#include "xarn/web/game_config.h"

#include "platform/settings.h"

namespace ZUVI::XARN {

XarnGameConfig::XarnGameConfig() {
  const auto& settings = Service<Settings>();
  WsAPI = settings.Get("xarn.portal", "http://127.0.0.1:8470/portal") + "?";
  WsAdsAPI = settings.Get("xarn.ads", "http://127.0.0.1:8470/ads/api") + "?";
  WsAdsKey = settings.Get("xarn.ads-key", "Qk7!mZp2#w");
}

void XarnGameConfig::InitPhoneInfos() {}

}  // namespace ZUVI::XARN
