/*
 * Copies a server configuration into the GameConfig singleton and sets the socket type in
 * ConfigManager. The switches, the phone and forum entries and the point limits are overwritten on
 * each call, while an empty API address keeps the present one.
 */
#include "boot/older_server_config.h"

#include "base/text.h"
#include "net/config/config_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {

void ApplyOlderServerConfig(const JSONServerConfigDataContent& config, OlderConfigParts parts) {
  GameConfig& game = GameConfig::Instance();
  // A new address is kept for the next connection; the one that is up stays.
  if (parts.masterAddress) {
    // A port that does not parse keeps the present port, but the address is still replaced.
    const std::optional<int> port = ParseNumber<int>(config.GamePortServer);
    game.SetMasterServer(config.GameIpServer, port.value_or(game.IpPort()));
  }
  game.IsDoiThuong = config.IsExchangeCard;
  game.IsPayment = config.IsChargeCard;
  game.IsMarket = config.IsEnableMarket;
  game.IsEnableQuarv = config.IsEnableQuarv;
  if (parts.splashExtras) game.IsEnableSMS = config.IsEnableSMS;
  if (!config.ApiUrl.empty()) game.ReplaceAPILink(config.ApiUrl);
  game.SupportPhone = config.PhoneSupport;
  game.LinkForum = config.LinkForum;
  game.EnableIAP = config.EnableIap;
  game.IsAllowFishAccount = config.AllowSignUp;
  game.IsIpForeign = config.IsIpForeign;
  game.IsReview = config.IsReview;
  game.LessPointFree = config.LessPointFree;
  game.LessPointBigGun = config.LessPointBigGun;
  // The comparison is exact, so an empty type or one in capitals such as "WSS" selects Raw.
  ConfigManager::Instance().SetCurrentSocketType(config.ConnectionType == "wss"  ? SocketType::WSS
                                                 : config.ConnectionType == "ws" ? SocketType::WS
                                                                                 : SocketType::Raw);
  if (!parts.splashExtras) return;
  for (const ExtendLinkData& link : config.ExtendLink) {
    // The first link of a type wins: try_emplace leaves an entry alone if its type is already in
    // the map, whether from this list or an earlier call.
    game.MapExtendLink.try_emplace(link.Type, ExtendLink{.Link = link.Link, .HasImages = link.HasImages});
  }
}

}  // namespace ZUVI
