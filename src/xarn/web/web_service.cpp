/*
 * Builds signed links to the portal, posts them and hands the parsed answers to callbacks. Each
 * public call passes its API name and arguments to Call, which has the link made from the format,
 * the shared XarnGameConfig and this object's UserId and Token. Those two are read when the link
 * is built, so they must be set before the call that needs them. Answers are not stored here; the
 * callback gets them.
 */
#include "xarn/web/web_service.h"

#include <fmt/ranges.h>

#include "base/digest.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "platform/http.h"
#include "xarn/web/game_config.h"

namespace ZUVI::XARN {
namespace {

using namespace XarnWebServiceName;

// The portal has always been sent this, without its closing brace.
constexpr const char* kBody = R"({"x":"x")";

// Takes the list by value, so the escaping leaves the caller's strings as they were. Escaping
// comes before the placing, so that a "&" inside a user name stays part of its value instead of
// starting a new parameter.
std::string Fill(std::string_view format, XarnWebService::Values values) {
  for (std::string& value : values) value = PercentEncode(value);
  return FormatList(format, values);
}

}  // namespace

// The device id goes into both the signature and the tail of a link, so the config must have it
// before the first link is built.
XarnWebService::XarnWebService() { XarnGameConfig::Instance().InitPhoneInfos(); }

std::string XarnWebService::createRequestLink(std::string_view format, const Values& values) const {
  return createRequestLinkExternalLink(format, values, values);
}

std::string XarnWebService::createRequestLinkExternalLink(std::string_view format, const Values& varsAPI,
                                                          const Values& varsSign) const {
  const auto& config = XarnGameConfig::Instance();
  // The order of the parts is fixed and nothing separates them. For GetUserBaseInfo with user 0
  // the signed text starts "GetUserBaseInfo301.0": the name, platform 3, user 0 and version 1.0,
  // followed by the device id and the token.
  const std::string sign = MD5String(fmt::format("{}{}{}{}{}{}", fmt::join(varsSign, ""), config.PlatformID, UserId,
                                                 config.VersionGame, config.DevideID, Token));
  // WsAPI ends with "?" and the tail format starts with "&", so the three pieces join without
  // further marks. The tail's values are matched to {0} to {8} by position alone.
  return config.WsAPI + Fill(format, varsAPI) +
         Fill(APIRequireFormat,
              {ToText(config.ChannelID), ToText(config.PlatformID), ToText(UserId), config.VersionGame, config.DevideID,
               sign, ToText(config.AppID), Token, config.CurrentLANGKey});
}

template <class Answer>
void XarnWebService::Call(Object& owner, WSCallback<Answer> callback, std::string_view format,
                          const Values& values) const {
  auto request = HttpRequest::Post(createRequestLink(format, values), kBody, "application/json; charset=utf-8");
  Service<Http>().Send(owner, std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
    // A failed transfer and an answer that does not parse look the same to the callback: both give
    // an empty optional.
    callback(response.Ok() ? json::Parse<Answer>(response.body) : std::nullopt);
  });
}

void XarnWebService::GetUserBaseInfo(Object& owner, WSCallback<XarnJSONGetUserBaseInfo> callback) {
  Call(owner, std::move(callback), APIGetUserBaseInfoFormat, {std::string(APIGetUserBaseInfoName)});
}

void XarnWebService::LoginApi(Object& owner, WSCallback<XarnJSONLoginApi> callback, std::string username,
                              std::string pass) {
  // Has to come before Call, which signs and sends the current token: a login goes out with an
  // empty one.
  Token.clear();
  FlashVars.clear();
  Call(owner, std::move(callback), APILoginApiMobileFormat,
       {std::string(APILoginApiMobileName), std::move(username), std::move(pass)});
}

void XarnWebService::GetFlashVar(Object& owner, WSCallback<json::Value> callback) {
  Call(owner, std::move(callback), APIGetFlashVarFormat, {std::string(APIGetFlashVarName)});
}

void XarnWebService::GetGameInfo(Object& owner, WSCallback<XarnJSONGetGameInfo> callback) {
  Call(owner, std::move(callback), APIGetGameInfoFormat, {std::string(APIGetGameInfoName)});
}

void XarnWebService::GetFlashVarGameViaGameId(Object& owner, WSCallback<XarnJSONGetFlashVarGameViaGameIdApi> callback,
                                              std::string gameId) {
  Call(owner, std::move(callback), APIGetFlashVarGameViaGameIdFormat,
       Values{std::string(APIGetFlashVarGameViaGameIdName), std::move(gameId)});
}

}  // namespace ZUVI::XARN
