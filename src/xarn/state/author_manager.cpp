/*
 * Sends login and logout requests and turns the server's answers into the shared session. The
 * constructor subscribes to the system events; `Login` marks a request as pending, and `OnLogin`
 * accepts one answer for it, clears the old state, then fills session, user, zone and groups
 * before it tells the listeners.
 */
#include "xarn/state/author_manager.h"

#include <utility>

#include "base/log.h"

#include "xarn/connection/server.h"
#include "xarn/events.h"
#include "xarn/game_utils.h"
#include "xarn/protocol/ids.h"
#include "xarn/state/lobby_manager.h"
#include "xarn/state/user_manager.h"
#include "xarn/web/game_config.h"
#include "xarn/web/web_service.h"

namespace ZUVI::XARN {

XarnAuthorManager::XarnAuthorManager() {
  auto& system = XarnSystemEventListener::Instance();
  system.onLogin.Connect(this, &XarnAuthorManager::OnLogin);
  // The session is forgotten before the event goes out, so listeners already find `IsLogin` false.
  system.onLogout.Connect(this, [this] {
    ForgetSession();
    XarnDetailsEventListener::Instance().onLogoutSuccess.Emit();
  });
}

void XarnAuthorManager::Login(std::string zoneName, std::string username, std::string email, std::int64_t playerId,
                              std::string flashVar, std::string pass, int gameId, std::string langKey) {
  username_ = std::move(username);
  loginAsked_ = true;
  // `icmb` and `uslot` are not named here and go out with their defaults, false and true.
  const XarnLoginInfo login{
      .un = username_,
      .pw = pass,
      .zn = std::move(zoneName),
      .em = email,
      .lang = langKey,
      .ld = {.uid = playerId, .em = email, .gid = gameId, .pass = pass, .fvar = std::move(flashVar), .lang = langKey}};
  XarnBaseServer::Instance().SendSystem(SYSTEM::Rid_Login, json::ToValue(login));
}

void XarnAuthorManager::Login(std::string username) {
  const auto& portal = XarnWebService::Instance();
  Login(std::string(kZoneName), std::move(username), "", portal.UserId, portal.FlashVars, "",
        static_cast<int>(XarnGameTypeManager::Instance().CurrentGameType), XarnGameConfig::Instance().CurrentLANGKey);
}

// Only sends the request; the local session stays until the server's logout event arrives.
void XarnAuthorManager::Logout() {
  XarnBaseServer::Instance().SendSystem(SYSTEM::Rid_Logout, json::ToValue(XarnLogoutInfo{}));
}

// `Reset` replaces only the `XarnSession` part, so `username_` and `loginAsked_` keep their
// values.
void XarnAuthorManager::ForgetSession() {
  Reset();
  XarnUserManager::Instance().Reset();
  XarnZoneManager::Instance().CurrentZoneName.clear();
  XarnGroupManager::Instance().CurrentGroupList.clear();
}

void XarnAuthorManager::OnLogin(const XarnMessageBase& message) {
  // Reads and clears the flag in one step, so a second answer to the same login is dropped here,
  // before it can touch the session.
  if (!std::exchange(loginAsked_, false)) return Log::Warn("Dropped a Xarn login answer that no login asked for");
  ForgetSession();
  auto& details = XarnDetailsEventListener::Instance();
  const auto answer = json::Parse<XarnOnLoginSuccessInfo>(XarnGameUtils::CharArrayToStringUTF8(message.Data));
  if (answer && !XarnGameUtils::IsCorrectMessage(*answer)) return details.onLoginFail.Emit(answer->ec, answer->ep);
  // Covers both an unreadable body and an answer without user data; neither brings a server error
  // to pass on.
  if (!answer || !answer->p.ud) return details.onLoginFail.Emit(SYSTEM::GENERIC_ERROR, "");

  XarnUserManager::Instance().SetMe(*answer->p.ud);
  XarnZoneManager::Instance().CurrentZoneName = answer->zn;
  XarnGroupManager::Instance().CurrentGroupList = answer->gl;
  IsLogin = true;
  LoginUserId = answer->id;
  LoginDisplayName = answer->un;
  LoginEmail = answer->p.em;
  LoginPass = answer->p.pass;
  LoginFVar = answer->p.fvar;
  IsClientMobile = answer->p.icmb;
  SessionToken = answer->st;
  // Comes last, so that listeners find the session, user, zone and groups already filled.
  details.onLoginSuccess.Emit(answer->id);
}

}  // namespace ZUVI::XARN
