#include "net/web/base_web_service.h"

#include "base/digest.h"
#include "engine/scene/world.h"
#include "net/config/game_config.h"
#include "net/gamer_manager.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

// Not JSON, but what the service has always been sent. Every argument travels in the link.
constexpr const char* kBody = R"({"x":"x")";
constexpr double kCheckIPSeconds = 20;

std::vector<std::string> Texts(const WebValues& values) {
  std::vector<std::string> texts;
  for (const WebValue& value : values) texts.push_back(value.text);
  return texts;
}

}  // namespace

BaseWebService::BaseWebService() : server_code_(Service<KeyValueStore>().GetString("key_server_code")) {}

void BaseWebService::SetUserId(int id) {
  if (id == user_id_) return;
  Service<KeyValueStore>().SetInt("key_userid", user_id_ = id);
  BeginWebSession();
}

void BaseWebService::SetServerCode(std::string code) {
  if (code != server_code_) Service<KeyValueStore>().SetString("key_server_code", server_code_ = std::move(code));
}

wire::Caller BaseWebService::Caller() const {
  const auto& config = GameConfig::Instance();
  return {.ChannelID = config.ChannelID,
          .PlatformID = config.PlatformID,
          .UserID = user_id_,
          .SignedUserID = GamerManager::Instance().UserInfo.dwUserID,
          .AppVersion = std::string(config.VersionGame),
          .HardwareID = config.DevideID,
          .AppId = config.AppID,
          .AppIdForSlot = config.AppIDForSlot,
          .Token = Token,
          .Lang = config.CurrentLANGKey(),
          .BundleID = config.BuildID,
          .IsEmulator = config.IsSimulator(),
          .SimCountry = config.SimCountry()};
}

std::string BaseWebService::createRequestLink(std::string_view format, const WebValues& values,
                                              const WebValues& signedValues) const {
  const wire::Caller caller = Caller();
  return GameConfig::Instance().WsAPI() + wire::createAPIName(format, Texts(values)) +
         wire::createAPIRequire(wire::Signature(Texts(signedValues), caller), caller);
}

WebCall BaseWebService::createAPI(std::string link, HttpFields headers) {
  HttpRequest request = HttpRequest::Post(std::move(link), kBody, "application/json; charset=utf-8");
  request.headers.insert(request.headers.end(), headers.begin(), headers.end());
  return {*this, std::move(request)};
}

WebCall BaseWebService::CallAPI(std::string_view format, const WebValues& values, HttpFields headers) {
  return createAPI(createRequestLink(format, values, values), std::move(headers));
}

WebCall BaseWebService::CallSigningOnly(std::string_view format, const WebValues& values,
                                        const WebValues& signedValues) {
  return createAPI(createRequestLink(format, values, signedValues));
}

WebCall BaseWebService::CallSlotAPI(std::string_view format, const WebValues& values, bool signAppId) {
  const wire::Caller caller = Caller();
  std::vector<std::string> texts = Texts(values);
  if (signAppId) texts.push_back(ToText(caller.AppIdForSlot));
  return createAPI(GameConfig::Instance().WsAPI() + wire::createAPIName(format, texts) +
                   wire::createAPIRequireForSlot(wire::Signature(texts, caller), caller));
}

WebCall BaseWebService::CheckIPVietNam() {
  HttpRequest request = HttpRequest::Get(GameConfig::Instance().LinkCheckIP);
  // Someone else's service, which may never answer.
  request.timeout = kCheckIPSeconds;
  return {*this, std::move(request)};
}

WebCall BaseWebService::UploadAvatarWebRequest(std::span<const std::uint8_t> image) {
  const WebValues values{"UploadAvatarMobile", "avatar.png"};
  const wire::Caller caller = Caller();
  const HttpFields form{{"ApiName", values[0].text},
                        {"FileName", values[1].text},
                        {"AvatarData", Base64Encode(image)},
                        {"ChannelID", ToText(caller.ChannelID)},
                        {"PlatformID", ToText(caller.PlatformID)},
                        {"UserID", ToText(caller.SignedUserID)},
                        {"AppVersion", caller.AppVersion},
                        {"HardwareID", caller.HardwareID},
                        {"Sign", wire::Signature(Texts(values), caller)},
                        {"AppId", ToText(caller.AppId)},
                        {"Token", caller.Token},
                        {"BundleID", caller.BundleID},
                        {"Lang", caller.Lang},
                        {"IsEmulator", caller.IsEmulator ? "1" : "0"}};
  return {*this, HttpRequest::Form(createRequestLink("ApiName={0}&FileName={1}", values, values), form)};
}

}  // namespace ZUVI
