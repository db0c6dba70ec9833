#include "net/config/game_config.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "framework/language/language_manager.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"
#include "platform/settings.h"

namespace ZUVI {
namespace {

constexpr std::string_view kLocalPortal = "http://127.0.0.1:8470/portal?";
constexpr int kFirstMediumApiLevel = 21;

}  // namespace

GameConfig& GameConfig::Instance() { return Service<GameConfig>(); }

GameConfig::GameConfig() : ws_api_(kLocalPortal) {
  const auto& settings = Service<Settings>();
  const auto& store = Service<KeyValueStore>();
  BuildID = settings.Get("bundle-id", "com.zuvi.client");
  WSLinkAlternative = settings.Get("lookup");
  LinkCheckIP = settings.Get("ip-check");
  UrlPolicy = settings.Get("policy");
  ip_name_ = store.GetString("key_master_ip", "127.0.0.1");
  ip_port_ = store.GetInt("key_master_port", 2053);
  ReadKeys();
  InitPhoneInfos();
  ReplaceAPILink(settings.Get("portal", kLocalPortal));
  CheckExistApiLink();
}

void GameConfig::ReadKeys() {
  const auto& settings = Service<Settings>();
  const auto read = [&](std::string_view name, std::string& value) {
    if (std::string set = settings.Get(name); !set.empty()) value = std::move(set);
  };
  read("key.configuration", keys.KeyWebService);
  read("key.bundle", keys.KeyEncryptAssetBundle);
  read("key.template", keys.KeyEncryptMiniFile);
  read("identity.serial", keys.TML_SN);
  read("identity.cpu", keys.szCPUID);
  read("identity.disk", keys.szHardID);
  read("identity.card", keys.szIDcardNo);
  keys.gsqPs = settings.GetInt("identity.number", keys.gsqPs);
  keys.SecrectKey = ParseNumber<std::int64_t>(settings.Get("key.check-code")).value_or(keys.SecrectKey);
}

void GameConfig::InitPhoneInfos() {
  const auto& device = Service<DeviceBridge>();
  DevideID = device.id();
  DeviceModel = device.model();
  DeviceVersion = device.operatingSystem();
  AndroidAPILevel = device.GetSDKLevel();
  if (AndroidAPILevel < kFirstMediumApiLevel) DeviceQuality = EnumDeviceQuality::Low;
}

// A stored link belongs to the build, and to the portal, that it was handed to.
void GameConfig::CheckExistApiLink() {
  auto& store = Service<KeyValueStore>();
  if (store.GetString("key_game_version") != VersionName || store.GetString("key_portal") != ws_api_) {
    store.SetString("key_ApiLink", "");
    store.SetString("key_game_version", VersionName);
    store.SetString("key_portal", ws_api_);
  }
  if (const std::string link = store.GetString("key_ApiLink"); !link.empty()) ReplaceAPILink(link);
}

bool GameConfig::ReplaceAPILink(std::string_view link) {
  if (!IsHttpLink(link)) {
    Log::Warn("An address for the web service was refused: it is not an http or https link");
    return false;
  }
  ws_api_ = link;
  return true;
}

bool GameConfig::StoreAPILink(std::string_view link) {
  if (!ReplaceAPILink(link)) return false;
  Service<KeyValueStore>().SetString("key_ApiLink", link);
  return true;
}

void GameConfig::SetMasterServer(std::string host, int port) {
  auto& store = Service<KeyValueStore>();
  if (host != ip_name_) store.SetString("key_master_ip", ip_name_ = std::move(host));
  if (port != ip_port_) store.SetInt("key_master_port", ip_port_ = port);
}

std::string GameConfig::DeviceInfo() const {
  return fmt::format("{}|{}|{}|{}", BuildID, VersionGame, DeviceVersion, DevideID);
}

bool GameConfig::IsSimulator() const { return Service<DeviceBridge>().isEmulator(); }

std::string GameConfig::SimCountry() const {
  const std::string country = Service<DeviceBridge>().GetSimCountry();
  return country.empty() ? "no_sim" : ToLower(country);
}

std::string GameConfig::CurrentLANGKey() const { return LanguageManager::Instance().CurrentLANGKey(); }

}  // namespace ZUVI
