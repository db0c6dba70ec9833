// The adapter's client settings: where its servers are, and how it names itself to them.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "xarn/protocol/web_records.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

struct XarnGameConfig : Shared<XarnGameConfig> {
  XarnGameConfig();

  // The launcher sets these three before it connects.
  std::string IpName = "127.0.0.1";
  int IpPort = 3168;
  std::string CurrentLANGKey = "vi";

  std::string WsAPI;  ///< Ends with "?".
  std::string WsAdsAPI;
  std::string WsAdsKey;
  std::vector<XarnJSONGameInfoDetail> ListGameInfo;

  const std::string VersionName = "v1.0";
  const std::string VersionGame = "1.0";
  /// The version as a whole number: 0, since "1.0" is none.
  const int VersionCode = ParseNumber<int>(VersionGame).value_or(0);
  int SkinID = 0;
  static constexpr int ChannelID = 48;
  static constexpr int AppID = 10;
  static constexpr int PlatformID = 3;  ///< The adapter's own, whatever the host's is.

  std::string BuildID, AppVersion, DevideID, DeviceModel, DeviceVersion;
  std::string DeviceInfo() const { return BuildID + "|" + AppVersion + "|" + DeviceVersion + "|" + DevideID; }
  void InitPhoneInfos();
};

}  // namespace ZUVI::XARN
