#include "boot/get_config_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/text.h"
#include "boot/remap_apply.h"
#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "net/config/config_manager.h"
#include "net/config/game_config.h"
#include "platform/billing.h"
#include "platform/install_attribution.h"
#include "platform/key_value_store.h"

namespace ZUVI {

bool JackpotInfo::Plausible() const {
  // Far above any jackpot, and still exact in a double.
  constexpr double kMost = 1e15;
  return std::ranges::all_of(std::array{Grand, Major, Minor, Mini},
                             [](double pot) { return std::isfinite(pot) && pot >= 0 && pot <= kMost; });
}

GetConfigModel& GetConfigModel::Instance() { return Service<GetConfigModel>(); }

void GetConfigModel::ResetStartGame() {
  for (std::string* result : {&linkResources, &txtJsonServer, &stateShoudUpdate, &newVersionNameGame, &messageUpdate,
                              &linkDownLoadUpdate, &stateCheckIP, &txtJsonXarnGame, &txtJsonResourcesXarnGame,
                              &txtJsonAllXarnGameConfig, &txtJSONAllSlotInfo, &txtJSONAllCardInfo}) {
    result->clear();
  }
}

std::vector<int> ParseCoinList(std::string_view text) {
  std::vector<int> coins;
  for (const std::string& part : Split(text, ',')) {
    const std::optional<int> coin = ParseNumber<int>(Trim(part));
    if (coin && *coin > 0 && std::ranges::find(coins, *coin) == coins.end()) coins.push_back(*coin);
  }
  return coins;
}

void GetConfigModel::UpdateConfig(const std::optional<JSONServerConfigDataContent>& received) {
  // A record that cannot be compared with this build decides nothing, and so is a failure too.
  if (!received || received->VersionAndroid.empty()) {
    stateShoudUpdate = ERROR;
    return;
  }
  const JSONServerConfigDataContent& config = *received;
  GameConfig& game = GameConfig::Instance();
  ApplyLobbyButtons(json::SerializeValue(json::Object{{"Icons", json::ToValue(config.Icons)}}));
  game.IsDoiThuong = config.IsExchangeCard;

  // Betting is withheld where the SIM's country is listed, and where the country cannot be known.
  const std::string sim = game.SimCountry();
  if (config.BettingCountry.empty()) {
    game.IsSimInBettingCountry = true;
  } else {
    game.IsSimInBettingCountry = sim != "no_sim" && config.BettingCountry.find(sim) == std::string::npos;
  }
  game.IsPayment = game.IsSimInBettingCountry;

  game.IsMarket = config.IsEnableMarket;
  game.IsEnableQuarv = config.IsEnableQuarv;
  game.IsEnableSMS = config.IsEnableSMS;
  game.LinkCheckIP = config.LinkCheckIP;
  game.EnableEmulator = config.EnableEmulator;
  game.RewardFB = config.RewardFB;

  if (!config.ListCoinGunNormal.empty()) ListCoinGunNormal = ParseCoinList(config.ListCoinGunNormal);
  if (!config.ListCoinGunVip.empty()) ListCoinGunVip = ParseCoinList(config.ListCoinGunVip);
  if (config.LessPointFree > 0) minCoinRoomNormal = config.LessPointFree;
  if (config.LessPointBigGun > 0) minCoinRoomVip = config.LessPointBigGun;

  if (!config.ApiUrl.empty()) game.StoreAPILink(config.ApiUrl);
  game.SupportPhone = config.PhoneSupport;
  game.LinkForum = config.LinkForum;
  game.LinkFanpage = config.LinkFanpage;
  game.EnableIAP = config.EnableIap;
  game.IsAllowFishAccount = config.AllowSignUp;
  game.IsIpForeign = config.IsIpForeign;
  game.LinkTransferCoin = config.LinkTransferCoin;
  game.IsReview = config.IsReview;
  game.BangHoiLink = config.BangHoiLink;
  game.LessPointFree = config.LessPointFree;
  game.LessPointBigGun = config.LessPointBigGun;
  game.IsShowWebView = config.IsShowWebView;
  game.IsEnableBangHoi = config.IsEnableBangHoi;
  game.IsEnableLockVip = config.IsEnableLockVip;
  game.IsEnableLockLevel = config.IsEnableLockLevel;
  game.AttributionId = config.AttributionId;
  if (!game.AttributionId.empty()) Service<InstallAttribution>().Init(game.AttributionId, StoreBilling::kPackageName);
  if (!config.UrlPolicy.empty()) game.UrlPolicy = config.UrlPolicy;

  ConfigManager::Instance().SetCurrentSocketType(config.ConnectionType == "wss" ? SocketType::WSS : SocketType::WS);
  for (const ExtendLinkData& link : config.ExtendLink) {
    game.MapExtendLink[link.Type] = ExtendLink{.Link = link.Link, .HasImages = link.HasImages};
  }
  game.Slot = config.Slots;
  game.InGameMiniRes = config.InGameMiniRes;
  Tracking::useFacebook = config.TrackingFB;
  Tracking::useAnalytics = config.TrackingGG;
  game.FloatAppVersion = ParseNumber<float>(config.VersionAndroid).value_or(0);

  newVersionNameGame = config.VersionAndroid;
  messageUpdate = config.Message;
  linkDownLoadUpdate = config.AndroidLink;
  if (config.ForceUpdate == "1") {
    stateShoudUpdate = "mUpdate";
  } else {
    stateShoudUpdate = config.VersionAndroid == GameConfig::VersionGame ? OK : "sUpdate";
  }
}

}  // namespace ZUVI
