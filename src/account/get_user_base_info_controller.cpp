#include "account/get_user_base_info_controller.h"

#include "account/login_model.h"
#include "account/profile_records.h"
#include "account/user_model.h"
#include "base/coin_text.h"
#include "base/digest.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "net/web/web_service.h"
#include "platform/http.h"
#include "platform/social_network.h"

namespace ZUVI {
namespace {

/// The player's coins in an answer of the web service are held to the bound of every server's figures: an answer
/// past it is dropped, and the screens keep what they showed.
bool CoinsTrusted(double coins, std::string_view answer) {
  if (CoinsWithinBound(coins)) return true;
  Log::Warn("Dropped the web service's {}: its coins {} are below zero or past {}", answer, coins, kMostCoins);
  return false;
}

}  // namespace

GetUserBaseInfoController::GetUserBaseInfoController() {
  AddEvent(KeyAction::GetUserBaseInfo_CallAPIFull, &GetUserBaseInfoController::CallAPIFull);
  AddEvent(KeyAction::GetUserBaseInfo_CallAPIBase, &GetUserBaseInfoController::CallAPIBase);
  AddEvent(KeyAction::GetUserBaseInfo_RenewDataWhenUpdateProfile,
           &GetUserBaseInfoController::RenewDataWhenUpdateProfile);
  AddEvent(KeyAction::GetUserBaseInfo_UploadAvatarToServer, &GetUserBaseInfoController::UploadAvatarToServer);
}

void GetUserBaseInfoController::Redraw() {
  Notify(KeyAction::TopPanel_RenderAlreadyLogin);
  Notify(KeyAction::CenterPanel_RenderAlreadyLogin);
  Notify(KeyAction::BotPanel_RenderAlreadyLogin);
  // The popups that show the coins while they are open follow a figure that came meanwhile, a crediting's.
  if (const UserModel* user = GetModule<UserModel>(); user && user->Coin() > 0)
    Notify(KeyAction::Shop_UpdateCoin, user->Coin());
  Notify(KeyAction::InfoUserProfile_UpdateData);
}

void GetUserBaseInfoController::CallAPIFull() {
  WebService::Instance().GetUserInfoFull().WhenDone(this, [this](const WebCall& call) {
    const auto answer = call.Answer<JsonUserInfoFullDetail>();
    if (LoginModel* login = GetModule<LoginModel>()) login->GetUserBaseInfo_CallAPIFull = true;
    UserModel* user = GetModule<UserModel>();
    // A failed refresh keeps the last good record rather than showing a player without coins or id.
    if (!answer.Ok() || !user) {
      if (!answer.error.empty()) Log::Warn("The full user information could not be read: {}", answer.error);
      // A reward for a video watched meanwhile is still claimed.
      return Notify(KeyAction::BotPanel_OnAdsVideoRewardCompleted);
    }
    if (!CoinsTrusted(answer.Data.Coin, "full user information")) return;
    user->UpdateData(answer.Data, call.asked());
    Redraw();
    Notify(KeyAction::BotPanel_OnAdsVideoRewardCompleted);
    AdoptSocialPicture();
  });
}

void GetUserBaseInfoController::AdoptSocialPicture() {
  LoginModel* login = GetModule<LoginModel>();
  SocialNetwork& social = Service<SocialNetwork>();
  if (!login || !login->justRegisterface || !social.IsLoggedIn()) return;
  login->justRegisterface = false;
  social.RequestPicture(this, [this](const std::string& error, const std::string& url) {
    if (!error.empty()) return Log::Warn("The social network gave no picture: {}", error);
    // The upload is told of a picture that did not come, with a null entry, and does nothing then.
    if (url.empty()) return Notify(KeyAction::GetUserBaseInfo_UploadAvatarToServer, nullptr);
    Service<Http>().Send(*this, HttpRequest::Get(url), [](const HttpResponse& response) {
      if (!response.Ok()) {
        Log::Warn("The social network's picture did not arrive: {}", response.error);
        return Notify(KeyAction::GetUserBaseInfo_UploadAvatarToServer, nullptr);
      }
      Notify(KeyAction::GetUserBaseInfo_UploadAvatarToServer, response.body);
    });
  });
}

void GetUserBaseInfoController::CallAPIBase() {
  WebService::Instance().GetUserBaseInfo().WhenDone(this, [this](const WebCall& call) {
    const auto answer = call.Answer<JSONGetUserBaseInfoData>();
    if (LoginModel* login = GetModule<LoginModel>()) login->GetUserBaseInfo_CallAPIBase = true;
    UserModel* user = GetModule<UserModel>();
    if (!answer.Ok() || !user) {
      if (!answer.error.empty()) Log::Warn("The base user information could not be read: {}", answer.error);
      return;
    }
    if (!CoinsTrusted(answer.Data.Gold, "base user information")) return;
    user->UpdateData(answer.Data, call.asked());
    Redraw();
  });
}

void GetUserBaseInfoController::RenewDataWhenUpdateProfile(const std::string& displayName, const std::string& country,
                                                           int age, bool gender) {
  if (UserModel* user = GetModule<UserModel>()) user->UpdateDisplayInfo(displayName, country, age, gender);
}

void GetUserBaseInfoController::UploadAvatarToServer(const Args& args) {
  const std::optional<std::string> pictureBytes = args.Get<std::string>(0);
  if (!pictureBytes) return;
  WebService::Instance()
      .UploadAvatarWebRequest(AsBytes(*pictureBytes))
      .Then<JSONUploadAvatarMobileData>(this, [](const auto& answer) {
        UserModel* user = GetModule<UserModel>();
        if (!answer.Ok() || !user) return Log::Warn("The avatar was not taken: {}", answer.Message);
        user->AdoptAvatar(answer.Data.ImagePath);
        Notify(KeyAction::BotPanel_RenderAlreadyLogin);
        Notify(KeyAction::TopPanel_RenderAlreadyLogin);
      });
}

}  // namespace ZUVI
