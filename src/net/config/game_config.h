// The runtime configuration: built-in values, then the settings and the store, then the server's configuration.
#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "net/wire/keys.h"

namespace ZUVI {

enum class EnumViewMode { View2D, View3D, ViewCC2D };
enum class EnumDeviceQuality { VeryLow = 1, Low, Medium, High, VeryHigh, Ultra };

struct JSONIpLookup {
  std::string ip, city, region, country, loc, org;
};
BOOST_DESCRIBE_STRUCT(JSONIpLookup, (), (ip, city, region, country, loc, org))

struct ExtendLink {
  struct Image {
    std::string checksum;
    bool verified = false;
  };

  std::string Link{};
  bool HasImages = false;
  std::map<std::string, Image> ImagesNormal{}, ImagesSelect{};  ///< By address.
};

class GameConfig {
 public:
  static GameConfig& Instance();
  GameConfig();

  // This build.
  static constexpr std::string_view VersionName = "v1.1";
  static constexpr std::string_view VersionGame = "1.1";
  static constexpr std::string_view AppName = "kpd";
  static constexpr std::string_view AppNumber = "24";
  static constexpr int ChannelID = 48;
  static constexpr int AppID = 10;
  static constexpr int AppIDForSlot = 1;
  static constexpr int PlatformID = 2;
  std::string BuildID;
  wire::Keys keys;

  /// The web service's base link, which ends in "/portal?".
  const std::string& WsAPI() const { return ws_api_; }
  /// For this run. False, and nothing changes, unless it is an http or https link.
  bool ReplaceAPILink(std::string_view link);
  /// The same, and for later runs of this build.
  bool StoreAPILink(std::string_view link);
  /// The WebSocket service that knows where the web service has moved.
  std::string WSLinkAlternative;

  /// The master server. A change is stored.
  const std::string& IpName() const { return ip_name_; }
  int IpPort() const { return ip_port_; }
  void SetMasterServer(std::string host, int port);

  // The device.
  std::string DevideID;
  std::string DeviceModel;
  std::string DeviceVersion;
  int AndroidAPILevel = -1;
  EnumDeviceQuality DeviceQuality = EnumDeviceQuality::Medium;
  std::string DeviceInfo() const;
  bool IsSimulator() const;
  /// In lower case; "no_sim" without one.
  std::string SimCountry() const;
  std::string CurrentLANGKey() const;
  /// Filled in by the push and advertising services, when they have them.
  std::string PushToken, PushID, AdsID;

  // From the server's configuration.
  bool EnableIAP = true;
  bool IsAllowFishAccount = true;
  bool IsPayment = false;
  bool IsDoiThuong = false;
  bool IsReview = false;
  bool IsMarket = false;
  bool IsShowWebView = false;
  bool IsEnableQuarv = false;
  bool IsEnableSMS = false;
  bool IsIpForeign = false;
  bool EnableEmulator = false;
  bool IsEnableBangHoi = false;
  bool IsEnableLockVip = false;
  bool IsEnableLockLevel = false;
  bool IsSimInBettingCountry = false;
  int LessPointFree = 10;
  int LessPointBigGun = 100000;
  double RewardFB = 0;
  float FloatAppVersion = 1.1f;
  std::string SupportPhone, LinkFanpage, LinkForum, LinkCheckIP, UrlPolicy, BangHoiLink, LinkTransferCoin;
  std::string Slot;           ///< The table of game versions.
  std::string InGameMiniRes;  ///< The link of the game resource list.
  std::string AttributionId;
  std::map<int, ExtendLink> MapExtendLink;  ///< By type.
  JSONIpLookup IpLookup;                    ///< The last answer of `LinkCheckIP`.
  bool CanShowBettingUI() const { return !IsReview; }

  // The session.
  bool HaveToShowNapThe = false;
  bool IsLoginFastPlay = false;
  bool AllowLogOut = false;  ///< Lets a quick-play account log out.
  bool CanLogOut() const { return AllowLogOut || !IsLoginFastPlay; }

  // The fish room.
  EnumViewMode ViewMode = EnumViewMode::View3D;
  int CurrentMinCoin = 10;
  std::set<int> MapCannotLockFishs;
  bool IsOnFakeFishDie = false;
  /// Whether the other seats' shots and catches sound; the room's menu switches it.
  bool isEnableSoundOrtherPlayer = true;
  /// Set once the fish-trace templates are on the device; the room logon tells the server.
  bool downloadFileTemplateTraceDone = false;

 private:
  void ReadKeys();
  void InitPhoneInfos();
  void CheckExistApiLink();

  std::string ws_api_;
  std::string ip_name_;
  int ip_port_ = 0;
};

}  // namespace ZUVI
