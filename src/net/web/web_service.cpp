// The APIs of the account and of start-up. Names and keys are what the service expects, misspelt or not.
#include "net/web/web_service.h"

#include "engine/scene/world.h"
#include "net/author_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

// Read anew for each request, so a push token that arrives after start-up goes out with the next
// login without further work.
const GameConfig& Config() { return GameConfig::Instance(); }

/// A header cannot carry more than ASCII, so the rest is escaped.
HttpFields ProfileHeader(const HttpFields& fields) {
  // The values are put in as the texts they already are, so an age of 30 becomes `"Age":"30"`, a
  // JSON string and not a number.
  json::Object profile;
  for (const auto& [key, value] : fields) profile[key] = value;
  return {{"UpdateProfile", json::SerializeValue(profile, {.ascii = true})}};
}

}  // namespace

WebService& WebService::Instance() { return Service<WebService>(); }

// The token and the flash vars are emptied before the request is made, not when its answer comes,
// so a login that is refused leaves them empty as well.
WebCall WebService::LoginApi(const WebValue& userName, const WebValue& password) {
  Token.clear();
  AuthorManager::Instance().FlashVars.clear();
  return CallAPI("ApiName={0}&username={1}&pass={2}&PushToken={3}",
                 {"LoginApiMobile", userName, password, Config().PushToken, Config().PushID, Config().AdsID});
}

// Unlike `LoginApi`, this leaves `Token` and the flash vars as they are when it sends.
WebCall WebService::LoginOpenProviderMobile(const WebValue& provider, const WebValue& accessToken) {
  // The numbers in the format are positions in the list below it: {0} is the API name and {5} the
  // ads id. A value added in the middle shifts the ones after it, and both places must change
  // together.
  return CallAPI(
      "ApiName={0}&providerName={1}&access_token={2}&PushToken={3}&PushID={4}&AdsID={5}",
      {"LoginOpenProviderMobile", provider, accessToken, Config().PushToken, Config().PushID, Config().AdsID});
}

// Sends the same keys in the same order as `LoginOpenProviderMobile`; only the API name tells the
// service to link rather than to log in.
WebCall WebService::LinkAccountPlayNow(const WebValue& provider, const WebValue& accessToken) {
  return CallAPI("ApiName={0}&providerName={1}&access_token={2}&PushToken={3}&PushID={4}&AdsID={5}",
                 {"LinkAccountPlayNow", provider, accessToken, Config().PushToken, Config().PushID, Config().AdsID});
}

WebCall WebService::RegisterApi(const WebValue& userName, const WebValue& displayName, const WebValue& password,
                                const WebValue& captcha) {
  // `utm_source` is a member of the service, not an argument, and stands between the caller's
  // values and those of the config. `Capchar` is the key here, whereas the profile updates use
  // `Captcha` and `captcha`.
  return CallAPI(
      "ApiName={0}&username={1}&displayname={2}&pass={3}&Capchar={4}&utm_source={5}&PushToken={6}&PushID={7}&AdsID={8}",
      {"RegisterApi", userName, displayName, password, captcha, utm_source, Config().PushToken, Config().PushID,
       Config().AdsID});
}

WebCall WebService::RegisterOpenProviderMobile(const WebValue& displayName, const WebValue& providerUserId,
                                               const WebValue& provider, const WebValue& email,
                                               const WebValue& accessToken) {
  // The order of the list is not that of the parameters: `utm_source` comes in at {3}, which moves
  // `provider` to {4}. The two literals join into one format, and the `&` that ends the first
  // keeps `access_token` and `PushToken` apart.
  return CallAPI(
      "ApiName={0}&DisplayName={1}&OpenProviderID={2}&utm_source={3}&providerName={4}&Email={5}&access_token={6}&"
      "PushToken={7}&PushID={8}&AdsID={9}",
      {"RegisterOpenProviderMobile", displayName, providerUserId, utm_source, provider, email, accessToken,
       Config().PushToken, Config().PushID, Config().AdsID});
}

WebCall WebService::RegisterInstantPlay(const WebValue& displayName) {
  // The display name is the method's only argument but the last value, at {5}, after the values of
  // the service and the config.
  return CallAPI(
      "ApiName={0}&utm_source={1}&PushToken={2}&PushID={3}&AdsID={4}&DisplayName={5}",
      {"RegisterInstantPlayApi", utm_source, Config().PushToken, Config().PushID, Config().AdsID, displayName});
}

// Sends only what the player typed; the campaign source and the push values that the register
// calls add are left out.
WebCall WebService::ChangeInstanceUserInfo(const WebValue& userName, const WebValue& displayName,
                                           const WebValue& password) {
  return CallAPI("ApiName={0}&username={1}&displayname={2}&pass={3}",
                 {"ChangeInstanceUserInfo", userName, displayName, password});
}

// The text goes out as `username`, not as a display name; `CheckDisplayName` below is the one for
// the name that is shown.
WebCall WebService::CheckNickName(const WebValue& userName) {
  return CallAPI("ApiName={0}&username={1}", {"CheckNickName", userName});
}

WebCall WebService::CheckDisplayName(const WebValue& displayName) {
  return CallAPI("ApiName={0}&displayname={1}", {"CheckDisplayName", displayName});
}

// Only sends the request. `Token`, the flash vars and the session number are not touched here, so
// ending the local session takes steps of its own, `BeginWebSession` among them.
WebCall WebService::LogOut() { return CallAPI(APIDefaultFormat, {"LogoutApi"}); }

// The size is written into the format itself, so {0} is the only place to fill.
WebCall WebService::CreateCaptcha() { return CallAPI("ApiName={0}&Width=180&Height=105", {"CreateCaptcha"}); }

WebCall WebService::GetUserBaseInfo() { return CallAPI(APIDefaultFormat, {"GetUserBaseInfo"}); }

// The service knows this one as `UserInfoFull`, without the `Get`; look for the sent name, not the
// method's, when matching requests with answers.
WebCall WebService::GetUserInfoFull() { return CallAPI(APIDefaultFormat, {"UserInfoFull"}); }

WebCall WebService::GetUserInfoViaId(const WebValue& userId) {
  return CallAPI("ApiName={0}&ViewedUserId={1}", {"GetUserInfoViaId", userId});
}

WebCall WebService::GetLinkAvatar(const WebValue& userId) {
  return CallAPI("ApiName={0}&ViewedUserId={1}", {"GetLinkAvatar", userId});
}

// Sent as `GetUserProfile`: the method's name says what the answer is for, the string what the
// service calls it.
WebCall WebService::GetUserProfileForUpdate() { return CallAPI(APIDefaultFormat, {"GetUserProfile"}); }

WebCall WebService::UpdateUserProfile(const WebValue& displayName, const WebValue& country, const WebValue& age,
                                      bool gender, const WebValue& captcha) {
  // The format carries only the API name; the fields go in the header as JSON, which lets a
  // display name hold characters such as `&` without breaking a key-value list.
  return CallAPI(APIDefaultFormat, {"UpdateUserProfile"},
                 ProfileHeader({{"Displayname", displayName.text},
                                {"Country", country.text},
                                {"Age", age.text},
                                {"Gender", ToText(gender)},
                                {"Captcha", captcha.text}}));
}

WebCall WebService::RequestUpdateFullDataMainUser(const WebValue& fullName, const WebValue& birthDate,
                                                  const WebValue& captcha, const WebValue& address,
                                                  const WebValue& identityCardNumber, const WebValue& cardDate,
                                                  const WebValue& cardPlace, const WebValue& phone,
                                                  const WebValue& privateEmail) {
  // The keys differ from those of `UpdateUserProfile` in more than the fields: `captcha` begins
  // with a small letter here and with a capital there, so the two lists cannot share their
  // entries.
  return CallAPI(APIDefaultFormat, {"UpdateInfoOfUser"},
                 ProfileHeader({{"fullName", fullName.text},
                                {"dateOfBirth", birthDate.text},
                                {"captcha", captcha.text},
                                {"address", address.text},
                                {"cmnd", identityCardNumber.text},
                                {"cmndcreateDate", cardDate.text},
                                {"cmndFrom", cardPlace.text},
                                {"phone", phone.text},
                                {"privateEmail", privateEmail.text}}));
}

WebCall WebService::GetPhone() { return CallAPI(APIDefaultFormat, {"GetPhone"}); }

WebCall WebService::ChangePhone(const WebValue& phone) {
  return CallAPI("ApiName={0}&Phone={1}", {"ChangePhone", phone});
}

WebCall WebService::GetCMND() { return CallAPI(APIDefaultFormat, {"GetCMND"}); }

// The number goes out alone under `CMND`, whereas the full update sends it as `cmnd` together with
// its date and place.
WebCall WebService::ChangeCMND(const WebValue& number) {
  return CallAPI("ApiName={0}&CMND={1}", {"ChangeCMND", number});
}

WebCall WebService::GetEmail() { return CallAPI(APIDefaultFormat, {"GetEmail"}); }

WebCall WebService::ChangeEmail(const WebValue& email) {
  return CallAPI("ApiName={0}&Email={1}", {"ChangeEmail", email});
}

WebCall WebService::GetListCountry() { return CallAPI(APIDefaultFormat, {"GetListCountry"}); }

WebCall WebService::GetListHistoryCoin(const WebValue& pageNumber, const WebValue& pageSize) {
  return CallAPI("ApiName={0}&PageNumber={1}&PageSize={2}", {"GetListHistoryCoin", pageNumber, pageSize});
}

WebCall WebService::GetOfflineMessage() {
  // The type, page and size are fixed, so one call asks for the first 100 messages and no further
  // page.
  return CallAPI("ApiName={0}&MessageType={1}&PageNumber={2}&PageSize={3}", {"GetOfflineMessage", "-1", "1", "100"});
}

WebCall WebService::GetOfflineMessageDetail(std::int64_t messageId) {
  // The sent name ends in an `s` that the method's name lacks.
  return CallAPI("ApiName={0}&MessageId={1}", {"GetOfflineMessageDetails", messageId});
}

WebCall WebService::GetConfigServer() {
  // `ConfigId` is fixed at 1. The version is a static member of `GameConfig`, so it is read
  // without the instance, while `ServerCode()` is asked anew at each call.
  return CallAPI("ApiName={0}&ConfigId={1}&GameVersion={2}&ServerCode={3}",
                 {"GetConfigServer", "1", GameConfig::VersionGame, ServerCode()});
}

WebCall WebService::GetResourceConfig3D() { return CallAPI(APIDefaultFormat, {"GetResourceConfig3D"}); }

WebCall WebService::GetListSupportLanguage() { return CallAPI(APIDefaultFormat, {"GetListSupportLanguage"}); }

// Sent as `GetListGame`, with nothing about slots in the name; the card games have
// `GetListCardGame`.
WebCall WebService::GetListSlotGameInfo() { return CallAPI(APIDefaultFormat, {"GetListGame"}); }

WebCall WebService::GetListCardGameInfo() { return CallAPI(APIDefaultFormat, {"GetListCardGame"}); }

WebCall WebService::GetAdsProvider() { return CallAPI(APIDefaultFormat, {"GetAdsProviderByLocation"}); }

// Sent as `GetFlashVarMobile` and without a game; `GetFlashVarGameViaGameId` is the call that
// names one.
WebCall WebService::GetFlashVar() { return CallAPI(APIDefaultFormat, {"GetFlashVarMobile"}); }

WebCall WebService::GetFlashVarGameViaGameId(const WebValue& gameId) {
  return CallAPI("ApiName={0}&GameId={1}", {"GetFlashVarGameViaGameId", gameId});
}

WebCall WebService::GetGameInfo() { return CallAPI(APIDefaultFormat, {"GetGameInfo"}); }

WebCall WebService::GetXarnGameInfo() { return CallAPI(APIDefaultFormat, {"GetXarnGameInfo"}); }

// The service's name for this ends in `Ids`, which the method's name leaves out.
WebCall WebService::GetCannotLockFish() { return CallAPI(APIDefaultFormat, {"GetCannotLockFishIds"}); }

WebCall WebService::GetContextFishTraceData() { return CallAPI(APIDefaultFormat, {"GetContextFishTraceData"}); }

}  // namespace ZUVI
