// The adapter's own client of the portal's web API. Its session is that of the open game, not the host's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "xarn/protocol/web_records.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

/// The portal's calls: the name part of each link, and the tail that every link ends with.
namespace XarnWebServiceName {

inline constexpr std::string_view APIRequireFormat =
    "&ChannelID={0}&PlatformID={1}&UserID={2}&AppVersion={3}&HardwareID={4}&Sign={5}&AppId={6}&Token={7}&Lang={8}";
inline constexpr std::string_view APIGetUserBaseInfoFormat = "ApiName={0}";
inline constexpr std::string_view APIGetUserBaseInfoName = "GetUserBaseInfo";
inline constexpr std::string_view APILoginApiMobileFormat = "ApiName={0}&username={1}&pass={2}";
inline constexpr std::string_view APILoginApiMobileName = "LoginApiMobile";
inline constexpr std::string_view APIGetFlashVarFormat = "ApiName={0}";
inline constexpr std::string_view APIGetFlashVarName = "GetFlashVarMobile";
inline constexpr std::string_view APIGetGameInfoFormat = "ApiName={0}";
inline constexpr std::string_view APIGetGameInfoName = "GetGameInfo";
inline constexpr std::string_view APIGetFlashVarGameViaGameIdFormat = "ApiName={0}&GameId={1}";
inline constexpr std::string_view APIGetFlashVarGameViaGameIdName = "GetFlashVarGameViaGameId";

}  // namespace XarnWebServiceName

class XarnWebService : public Shared<XarnWebService> {
 public:
  /// Gets nothing when the transfer failed or the answer is unreadable. It is not called once its owner is gone.
  template <class Answer>
  using WSCallback = std::function<void(const std::optional<Answer>&)>;
  using Values = std::vector<std::string>;

  XarnWebService();

  void GetUserBaseInfo(Object& owner, WSCallback<XarnJSONGetUserBaseInfo> callback);
  /// Forgets the token and the flash variables first.
  void LoginApi(Object& owner, WSCallback<XarnJSONLoginApi> callback, std::string username, std::string pass);
  void GetFlashVar(Object& owner, WSCallback<json::Value> callback);
  void GetGameInfo(Object& owner, WSCallback<XarnJSONGetGameInfo> callback);
  void GetFlashVarGameViaGameId(Object& owner, WSCallback<XarnJSONGetFlashVarGameViaGameIdApi> callback,
                                std::string gameId);

  /// `format` places the values, of which the first is the API's name. They are signed as they are and sent escaped.
  std::string createRequestLink(std::string_view format, const Values& values) const;
  std::string createRequestLinkExternalLink(std::string_view format, const Values& varsAPI,
                                            const Values& varsSign) const;

  std::string Token;
  std::string FlashVars;
  int UserId = 0;

 private:
  template <class Answer>
  void Call(Object& owner, WSCallback<Answer> callback, std::string_view format, const Values& values) const;
};

}  // namespace ZUVI::XARN
