/*
 * Builds the portal's links from the settings, and copies the host's build and device details when
 * asked.
 */
#include "xarn/web/game_config.h"

#include "net/config/game_config.h"
#include "platform/settings.h"

namespace ZUVI::XARN {

XarnGameConfig::XarnGameConfig() {
  const auto& settings = Service<Settings>();
  const std::string portal = settings.Get("portal", "http://127.0.0.1:8470/portal");
  WsAPI = portal.ends_with('?') ? portal : portal + "?";
  // Cuts at the last slash, which drops the final path part and its question mark: "host/portal?"
  // becomes "host/ads/api?".
  WsAdsAPI = WsAPI.substr(0, WsAPI.rfind('/')) + "/ads/api?";
  WsAdsKey = settings.Get("key.xarn-ads", "Qk7!mZp2#w");
}

void XarnGameConfig::InitPhoneInfos() {
  const GameConfig& host = GameConfig::Instance();
  BuildID = host.BuildID;
  AppVersion = host.VersionName;
  DevideID = host.DevideID;
  DeviceModel = host.DeviceModel;
  DeviceVersion = host.DeviceVersion;
}

}  // namespace ZUVI::XARN
