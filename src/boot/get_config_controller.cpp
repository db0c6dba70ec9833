#include "boot/get_config_controller.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "boot/get_config_model.h"
#include "boot/popup_choose_lang_model.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/language/language_manager.h"
#include "net/config/game_config.h"
#include "net/web/config_fetch.h"
#include "net/web/web_service.h"
#include "net/wire/scramble.h"
#include "platform/device_bridge.h"
#include "platform/http.h"
#include "platform/key_value_store.h"
#include "platform/profile.h"
#include "xarn/config/games_config.h"

namespace ZUVI {
namespace {

constexpr char kSlotConfigAsset[] = "config_gp_slot";
/// The digest of the served file whose content was built in, as the packer records it.
constexpr char kSlotConfigDigest[] = "config_gp_slot.digest";
/// Each fetch of start-up ends, so that the chain that waits on it never hangs.
constexpr double kFetchSeconds = 20;

struct JSONGetResourceConfig {
  std::string link{};
};
BOOST_DESCRIBE_STRUCT(JSONGetResourceConfig, (), (link))

struct JSONGetListSupportLanguage {
  std::string Languages{};
};
BOOST_DESCRIBE_STRUCT(JSONGetListSupportLanguage, (), (Languages))

std::filesystem::path SlotConfigFile() { return Service<Profile>().folder() / MD5String(kSlotConfigAsset); }

/// The text of the slot configuration, parsed, made the games' configuration.
bool ApplySlotConfig(GetConfigModel& model, const std::string& text, bool builtIn) {
  const std::optional<XARN::XarnGamesConfig> config = json::Parse<XARN::XarnGamesConfig>(text);
  if (!config) return false;
  model.txtJsonAllXarnGameConfig = builtIn ? GetConfigModel::OK : text;
  model.dataJsonXarnGameConfig = json::ParseValue(text);
  Service<XARN::XarnGameConfigManager>().Config = *config;
  return true;
}

/// The text inside a downloaded, scrambled slot configuration bundle.
std::optional<std::string> ReadSlotConfigFile(const std::filesystem::path& file) {
  std::optional<wire::Bytes> bytes = wire::DecryptFile(GameConfig::Instance().keys.KeyEncryptAssetBundle, file);
  if (!bytes) return std::nullopt;
  try {
    Resources& resources = Service<Resources>();
    resources.OpenMemory("slot-config-download", std::move(*bytes));
    const auto raw = resources.FindIn<RawData>("slot-config-download", kSlotConfigAsset);
    std::optional<std::string> text = raw ? std::optional(raw->bytes) : std::nullopt;
    resources.Unload("slot-config-download");
    return text;
  } catch (const std::exception& failure) {
    Log::Warn("The slot configuration file is not a bundle: {}", failure.what());
    return std::nullopt;
  }
}

}  // namespace

GetConfigController::GetConfigController() : model_(GetConfigModel::Instance()) {
  AddEvent(KeyAction::GetConfig_CheckIP, &GetConfigController::GetConfig_CheckIP);
  AddEvent(KeyAction::GetConfig_CheckPermision, &GetConfigController::GetConfig_CheckPermision);
  AddEvent(KeyAction::GetConfig_GetConfigDuvEz, &GetConfigController::GetConfig_GetConfigDuvEz);
  AddEvent(KeyAction::GetConfig_UpdateLang, &GetConfigController::GetConfig_UpdateLang);
  AddEvent(KeyAction::GetConfig_GetLinkContainResources, &GetConfigController::GetConfig_GetLinkContainResources);
  AddEvent(KeyAction::GetConfig_GetConfigBundle, &GetConfigController::GetConfig_GetConfigBundle);
  AddEvent(KeyAction::GetConfig_GetLinkAlternative, &GetConfigController::GetConfig_GetLinkAlternative);
  AddEvent(KeyAction::GetConfig_GetDataResourcesXarnGame, &GetConfigController::GetConfig_GetDataResourcesXarnGame);
  AddEvent(KeyAction::GetConfig_GetConfigIgnoreXarnGame, &GetConfigController::GetConfig_GetConfigIgnoreXarnGame);
  AddEvent(KeyAction::GetConfig_GetConfigSlotGame, &GetConfigController::GetConfig_GetConfigSlotGame);
  AddEvent(KeyAction::GetConfig_GetConfigSlotUI, &GetConfigController::GetConfig_GetConfigSlotUI);
  AddEvent(KeyAction::GetConfig_GetConfigCardUI, &GetConfigController::GetConfig_GetConfigCardUI);
  AddEvent(KeyAction::GetConfig_GetListSupportLanguages, &GetConfigController::GetConfig_GetListSupportLanguages);
}

void GetConfigController::OnEnabled() {
  ConfigFetch::Instance().onServerConfigCheckUpdateHandler.Connect(
      this, [this](const ConfigFetch::Config& config) { onServerConfigUpdateHandler(config); });
}

void GetConfigController::OnDisabled() { ConfigFetch::Instance().onServerConfigCheckUpdateHandler.Disconnect(this); }

void GetConfigController::onServerConfigUpdateHandler(const std::optional<JSONServerConfigDataContent>& config) {
  model_.UpdateConfig(config);
}

void GetConfigController::Get(const std::string& url, std::function<void(std::optional<std::string>)> done) {
  if (!IsHttpLink(url)) return done(std::nullopt);
  HttpRequest request = HttpRequest::Get(url);
  request.timeout = kFetchSeconds;
  Service<Http>().Send(*this, std::move(request), [done = std::move(done)](const HttpResponse& response) {
    done(response.Ok() ? std::optional(response.body) : std::nullopt);
  });
}

void GetConfigController::GetConfig_CheckIP() {
  WebService::Instance().CheckIPVietNam().WhenDone(this, [this](const WebCall& call) {
    const std::optional<JSONIpLookup> lookup =
        call.error().empty() ? json::Parse<JSONIpLookup>(call.text()) : std::nullopt;
    if (!lookup) {
      model_.stateCheckIP = GetConfigModel::ERROR;
      return;
    }
    GameConfig::Instance().IpLookup = *lookup;
    const bool home = ToLower(lookup->country).find("vn") != std::string::npos;
    WebService::Instance().isIPVietNam = home;
    KeyValueStore& store = Service<KeyValueStore>();
    store.SetString("key_check_ip_vietnam", home ? "vn" : "not_vn");
    store.SetInt("is_ip_ok", home ? 1 : 0);
    model_.stateCheckIP = GetConfigModel::OK;
  });
}

void GetConfigController::GetConfig_CheckPermision() {
  model_.ishavePermisionSD = Service<DeviceBridge>().IsHaveWriteExternalStorage();
}

void GetConfigController::GetConfig_GetConfigDuvEz() { ConfigFetch::Instance().GetConfig(true); }

void GetConfigController::GetConfig_UpdateLang() {
  LanguageManager& languages = LanguageManager::Instance();
  KeyValueStore& store = Service<KeyValueStore>();
  const std::string saved = store.GetString(LanguageManager::kStoreKey);
  if (languages.IsSuportLANGKey(saved)) {
    languages.SetCurrentType(GetLANGTypeViaLANGKey(saved));
  } else if (languages.IsSuportLANGKey(PopupChooseLangModel::FIRST_CHOOSE_LANG)) {
    languages.SetCurrentType(GetLANGTypeViaLANGKey(PopupChooseLangModel::FIRST_CHOOSE_LANG));
  } else {
    languages.SetCurrentType(LANGType::English);
  }
  languages.DefaultType = LANGType::English;
  languages.Reload();
  store.SetString(LanguageManager::kStoreKey, languages.CurrentLANGKey());
}

void GetConfigController::GetConfig_GetLinkContainResources() {
  WebService::Instance().GetResourceConfig3D().WhenDone(this, [this](const WebCall& call) {
    const auto answer = call.Answer<JSONGetResourceConfig>();
    model_.linkResources = !answer.error.empty() || answer.Data.link.empty() ? GetConfigModel::ERROR : answer.Data.link;
  });
}

void GetConfigController::GetConfig_GetConfigBundle() {
  if (!GetConfigModel::IsSet(model_.linkResources)) return;
  Get(model_.linkResources, [this](std::optional<std::string> body) {
    const auto parsed = body ? json::Parse<JSONAssetbundleManager>(*body) : std::nullopt;
    // An unreadable configuration fails here, where the chain can offer a retry, rather than later.
    if (!parsed) {
      if (body) Log::Warn("The content configuration could not be read");
      model_.txtJsonServer = GetConfigModel::ERROR;
      return;
    }
    model_.dataJsonServer = *parsed;
    model_.txtJsonServer = *body;
  });
}

void GetConfigController::GetConfig_GetListSupportLanguages(const Args& args) {
  if (args.size() == 1) {
    if (const auto codes = args.Get<std::string>(0); codes && !codes->empty()) return ProcessLanguages(*codes);
  }
  WebService::Instance().GetListSupportLanguage().WhenDone(this, [this](const WebCall& call) {
    ProcessLanguages(call.Answer<JSONGetListSupportLanguage>().Data.Languages);
  });
}

void GetConfigController::ProcessLanguages(const std::string& codes) {
  std::vector<LANGType> supported;
  for (const std::string& code : Split(codes, ',')) {
    if (Trim(code).empty()) continue;
    const LANGType type = GetLANGTypeViaLANGKey(Trim(code));
    if (std::ranges::find(supported, type) == supported.end()) supported.push_back(type);
  }
  if (supported.empty()) supported.push_back(LANGType::English);
  LanguageManager::Instance().typesSuport = std::move(supported);
}

void GetConfigController::GetConfig_GetDataResourcesXarnGame() {
  Get(GameConfig::Instance().InGameMiniRes, [this](std::optional<std::string> body) {
    const auto parsed = body ? json::Parse<MiniGameResourcesData>(*body) : std::nullopt;
    model_.txtJsonResourcesXarnGame = parsed ? *body : GetConfigModel::ERROR;
    if (parsed) model_.dataJsonResourcesXarnGame = *parsed;
  });
}

void GetConfigController::GetConfig_GetConfigSlotUI() {
  WebService::Instance().GetListSlotGameInfo().WhenDone(this, [this](const WebCall& call) {
    const auto parsed = call.error().empty() ? json::Parse<JSONAllSlotInfo>(call.text()) : std::nullopt;
    if (parsed) model_.dataJSONAllSlotInfo = *parsed;
    model_.txtJSONAllSlotInfo = parsed && parsed->Result == 1 ? call.text() : GetConfigModel::ERROR;
  });
}

void GetConfigController::GetConfig_GetConfigCardUI() {
  WebService::Instance().GetListCardGameInfo().WhenDone(this, [this](const WebCall& call) {
    const auto parsed = call.error().empty() ? json::Parse<JSONAllSlotInfo>(call.text()) : std::nullopt;
    if (parsed) model_.dataJSONAllCardInfo = *parsed;
    model_.txtJSONAllCardInfo = parsed && parsed->Result == 1 ? call.text() : GetConfigModel::ERROR;
  });
}

void GetConfigController::GetConfig_GetConfigIgnoreXarnGame() {
  const std::string& table = GameConfig::Instance().Slot;
  if (auto parsed = json::Parse<XarnGameOpenByVersion>(table)) {
    model_.dataJsonConfigIgnoreSlot = std::move(*parsed);
  } else if (!table.empty()) {
    Log::Warn("The table of game versions could not be read");
  }
}

void GetConfigController::GetConfig_GetConfigSlotGame() {
  if (GetConfigModel::IsSet(model_.txtJsonAllXarnGameConfig)) return;
  const JSONMiniGameResources entry = model_.dataJsonResourcesXarnGame.ConfigFile;
  const std::filesystem::path file = SlotConfigFile();
  const auto applyFile = [this, file] {
    const std::optional<std::string> text = ReadSlotConfigFile(file);
    if (!text || !ApplySlotConfig(model_, *text, false)) model_.txtJsonAllXarnGameConfig = GetConfigModel::ERROR;
  };
  // The built-in copy serves when the server names none, or names the very file that was built in.
  const auto builtInDigest = Service<Resources>().FindIn<RawData>(Resources::kBuiltIn, kSlotConfigDigest);
  if (entry.link.empty() || (builtInDigest && ToLower(entry.checksum) == ToLower(builtInDigest->bytes))) {
    const auto builtIn = Service<Resources>().FindIn<RawData>(Resources::kBuiltIn, kSlotConfigAsset);
    if (!builtIn || !ApplySlotConfig(model_, builtIn->bytes, true)) {
      model_.txtJsonAllXarnGameConfig = GetConfigModel::ERROR;
    }
    return;
  }
  if (GetCheckSum(file).value_or("") == ToLower(entry.checksum)) return applyFile();

  // The download goes to a temporary file and replaces the cache only when whole and of the promised digest.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  HttpRequest request = HttpRequest::Download(entry.link, file.string() + ".part");
  request.timeout = kFetchSeconds;
  Service<Http>().Send(*this, std::move(request), [file, entry, applyFile](const HttpResponse& response) {
    const std::filesystem::path part = file.string() + ".part";
    std::error_code error;
    if (response.Ok() && GetCheckSum(part).value_or("") == ToLower(entry.checksum)) {
      std::filesystem::rename(part, file, error);
      if (error) Log::Warn("The slot configuration file could not be kept: {}", error.message());
    } else {
      if (response.Ok()) Log::Warn("The slot configuration file's digest is wrong");
      std::filesystem::remove(part, error);
    }
    applyFile();
  });
}

void GetConfigController::GetConfig_GetLinkAlternative() {
  ConfigFetch& fetch = ConfigFetch::Instance();
  if (fetch.HasRequestAlternativeLink) return;
  fetch.RequestAlternativeLink(this, [](const std::string& link) {
    if (!link.empty()) GameConfig::Instance().ReplaceAPILink(link);
  });
}

}  // namespace ZUVI
