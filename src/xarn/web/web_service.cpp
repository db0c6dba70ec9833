#include "xarn/web/web_service.h"

#include <fmt/ranges.h>

#include "base/digest.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "platform/http.h"
#include "xarn/web/game_config.h"

namespace ZUVI::XARN {
namespace {

constexpr std::string_view kNameOnly = "ApiName={0}";
constexpr std::string_view kAPIRequireFormat =
    "&ChannelID={0}&PlatformID={1}&UserID={2}&AppVersion={3}&HardwareID={4}&Sign={5}&AppId={6}&Token={7}&Lang={8}";
// The portal has always been sent this, without its closing brace.
constexpr const char* kBody = R"({"x":"x")";

std::string Fill(std::string_view format, XarnWebService::Values values) {
  for (std::string& value : values) value = PercentEncode(value);
  return FormatList(format, values);
}

}  // namespace

XarnWebService::XarnWebService() { XarnGameConfig::Instance().InitPhoneInfos(); }

std::string XarnWebService::createRequestLink(std::string_view format, const Values& values) const {
  return createRequestLinkExternalLink(format, values, values);
}

std::string XarnWebService::createRequestLinkExternalLink(std::string_view format, const Values& varsAPI,
                                                          const Values& varsSign) const {
  const auto& config = XarnGameConfig::Instance();
  const std::string sign = MD5String(fmt::format("{}{}{}{}{}{}", fmt::join(varsSign, ""), config.PlatformID, UserId,
                                                 config.VersionGame, config.DevideID, Token));
  return config.WsAPI + Fill(format, varsAPI) +
         Fill(kAPIRequireFormat,
              {ToText(config.ChannelID), ToText(config.PlatformID), ToText(UserId), config.VersionGame, config.DevideID,
               sign, ToText(config.AppID), Token, config.CurrentLANGKey});
}

template <class Answer>
void XarnWebService::Call(Object& owner, WSCallback<Answer> callback, std::string_view format,
                          const Values& values) const {
  auto request = HttpRequest::Post(createRequestLink(format, values), kBody, "application/json; charset=utf-8");
  Service<Http>().Send(owner, std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
    callback(response.Ok() ? json::Parse<Answer>(response.body) : std::nullopt);
  });
}

void XarnWebService::GetUserBaseInfo(Object& owner, WSCallback<XarnJSONGetUserBaseInfo> callback) {
  Call(owner, std::move(callback), kNameOnly, {"GetUserBaseInfo"});
}

void XarnWebService::LoginApi(Object& owner, WSCallback<XarnJSONLoginApi> callback, std::string username,
                              std::string pass) {
  Token.clear();
  FlashVars.clear();
  Call(owner, std::move(callback), "ApiName={0}&username={1}&pass={2}",
       {"LoginApiMobile", std::move(username), std::move(pass)});
}

void XarnWebService::GetFlashVar(Object& owner, WSCallback<json::Value> callback) {
  Call(owner, std::move(callback), kNameOnly, {"GetFlashVarMobile"});
}

void XarnWebService::GetGameInfo(Object& owner, WSCallback<XarnJSONGetGameInfo> callback) {
  Call(owner, std::move(callback), kNameOnly, {"GetGameInfo"});
}

void XarnWebService::GetFlashVarGameViaGameId(Object& owner, WSCallback<XarnJSONGetFlashVarGameViaGameIdApi> callback,
                                              std::string gameId) {
  Call(owner, std::move(callback), "ApiName={0}&GameId={1}", Values{"GetFlashVarGameViaGameId", std::move(gameId)});
}

}  // namespace ZUVI::XARN
