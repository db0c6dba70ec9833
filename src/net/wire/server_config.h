// The server configuration that the web service hands out at start-up. The members' names are its JSON keys.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace ZUVI {

// Holds the configuration as plain data that generic code can walk by member name. Each struct is
// followed by a BOOST_DESCRIBE_STRUCT line, and that line, not the struct, decides which members
// Boost.Describe reports. JSONServerConfigDataContent is the whole record: it inherits its first
// members from JSONServerConfigRelease and holds the two small records in vectors. Every member
// has a default, so a record that nothing has filled reads as zeros, false and empty text.
// JSONRequestAlternativeLink stands apart from the others.
struct ExtendLinkData {
  std::int32_t Type = 0;
  std::int32_t OrderNo = 0;
  std::string Link{};
  bool HasImages = false;
};
// The macro must stand in the struct's own namespace and after its definition, since the
// description is looked up through the type. A member that is missing from the list still
// compiles, but a walk over the members passes it by.
BOOST_DESCRIBE_STRUCT(ExtendLinkData, (), (Type, OrderNo, Link, HasImages))

struct JSONGetListButtonLobbyDetail {
  std::int32_t Name = 0;   ///< A LOBBY_BUTTON.
  std::int32_t Value = 0;  ///< A STATE_LOBBY_BUTTON.
};
BOOST_DESCRIBE_STRUCT(JSONGetListButtonLobbyDetail, (), (Name, Value))

/// The first members of the record below, which has more than one description can hold.
struct JSONServerConfigRelease {
  bool IsNewFish = false;
  std::int32_t ChanelId = 0;
  std::int32_t AppId = 0;
  std::string ChanelName{};
  std::string GameIpServer{};
  std::string GamePortServer{};
  std::string VersionWp{};
  std::string VersionAndroid{};
  std::string VersionIos{};
  std::string ForceUpdate{};
  std::string Message{};
  bool MustUpgrade = false;
};
BOOST_DESCRIBE_STRUCT(JSONServerConfigRelease, (),
                      (IsNewFish, ChanelId, AppId, ChanelName, GameIpServer, GamePortServer, VersionWp, VersionAndroid,
                       VersionIos, ForceUpdate, Message, MustUpgrade))

struct JSONServerConfigDataContent : JSONServerConfigRelease {
  bool IsExchangeCard = false;
  bool IsChargeCard = false;
  std::string ServerPort{};
  std::string WpLink{};
  std::string IosLink{};
  std::string AndroidLink{};
  std::string LinkFanpage{};
  std::string LinkTransferCoin{};
  std::string BangHoiLink{};
  std::string ApiUrl{};
  std::string PhoneSupport{};
  std::string AttributionId{};
  std::string LinkForum{};
  bool EnableIap = false;
  bool AllowSignUp = false;
  std::int32_t InviteReward = 0;
  bool IsIpForeign = false;
  bool IsReview = false;
  bool IsEnableMarket = false;
  bool IsEnableQuarv = false;
  bool IsEnableSMS = false;
  bool IsShowWebView = false;
  std::string ConnectionType{};
  std::vector<ExtendLinkData> ExtendLink{};
  std::string LinkCheckIP{};
  std::string InGameMiniRes{};
  std::string Slots{};
  bool IsEnableBangHoi = false;
  std::string UrlPolicy{};
  bool EnableEmulator = false;
  bool IsEnableLockVip = false;
  bool IsEnableLockLevel = false;
  std::string BettingCountry{};
  bool TrackingFB = false;
  // A double, unlike the whole-number InviteReward, so it can hold a fraction.
  double RewardFB = 0;
  bool TrackingGG = false;
  std::string ListCoinGunNormal{};
  std::string ListCoinGunVip{};
  std::int32_t LessPointBigGun = 0;
  std::int32_t LessPointFree = 0;
  std::int32_t LessPointDaiGiaGun = 0;
  std::vector<JSONGetListButtonLobbyDetail> Icons{};
};
// The base is named in the second argument because Boost.Describe reaches inherited members only
// through a base that is listed. This list holds 42 members and the base's holds 12, which makes
// 54; a new member has to go into its struct and into that struct's list.
BOOST_DESCRIBE_STRUCT(JSONServerConfigDataContent, (JSONServerConfigRelease),
                      (IsExchangeCard, IsChargeCard, ServerPort, WpLink, IosLink, AndroidLink, LinkFanpage,
                       LinkTransferCoin, BangHoiLink, ApiUrl, PhoneSupport, AttributionId, LinkForum, EnableIap,
                       AllowSignUp, InviteReward, IsIpForeign, IsReview, IsEnableMarket, IsEnableQuarv, IsEnableSMS,
                       IsShowWebView, ConnectionType, ExtendLink, LinkCheckIP, InGameMiniRes, Slots, IsEnableBangHoi,
                       UrlPolicy, EnableEmulator, IsEnableLockVip, IsEnableLockLevel, BettingCountry, TrackingFB,
                       RewardFB, TrackingGG, ListCoinGunNormal, ListCoinGunVip, LessPointBigGun, LessPointFree,
                       LessPointDaiGiaGun, Icons))

/// The answer of the service that knows where the web service has moved.
struct JSONRequestAlternativeLink {
  std::string Url{};
};
BOOST_DESCRIBE_STRUCT(JSONRequestAlternativeLink, (), (Url))

}  // namespace ZUVI
