/*
 * Reads the player from the user model, with the login record as fallback, and gates actions
 * behind a login. A gated action runs at once, waits in the login model's afterSignIn, or is
 * dropped for the login panel.
 */
#include "lobby/lobby_user.h"

#include "account/login_model.h"
#include "account/user_model.h"
#include "base/coin_text.h"
#include "engine/render/text_block.h"
#include "framework/language/tr.h"
#include "framework/notify/notify.h"
#include "net/gamer_manager.h"

namespace ZUVI {

std::string ShownName(std::string_view name) { return EscapeTags(KhmerUtil::Convert(std::string(name))); }

void AskFiguresAfterCredit() {
  Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
  Notify(KeyAction::GetUserBaseInfo_CallAPIFull);
  Notify(KeyAction::PopupVip_GetData);
}

bool IsLoggedIn() {
  const UserModel* user = GetModule<UserModel>();
  return user && user->isLoggedIn();
}

LobbyUser CurrentUser() {
  const UserModel* user = GetModule<UserModel>();
  if (!user) return {};
  // Until the full information arrives, the master server's login record names the player and says what they hold.
  const MSG_GP_UserInfo& login = GamerManager::Instance().UserInfo;
  // Signed out counts as known, so the login record's values are not used for a player who is not
  // logged in.
  const bool known = user->UserId() > 0 || !user->isLoggedIn();
  std::string name = known ? user->DisplayName() : login.nickName.str();
  if (!known && name.empty()) name = login.szName.str();
  return {.isLoggedIn = user->isLoggedIn(),
          .UserId = known ? user->UserId() : login.dwUserID,
          .DisplayName = std::move(name),
          .Coin = known ? user->Coin() : CoinsWithinBound(login.i64Money).value_or(0),
          .Avatar = user->Avatar(),
          .AvatarChecksum = user->AvatarChecksum()};
}

bool PassLoginGate(Action retry) {
  if (IsLoggedIn()) return true;
  LoginModel* login = GetModule<LoginModel>();
  if (!retry || !login || !login->isSigningIn) {
    Notify(KeyAction::Login_ShowLoginPanel);
    return false;
  }
  // The login panel would only flash: the login's success closes it.
  login->afterSignIn = std::move(retry);
  // One retry is held, so a second tap replaces the first. The time-out clears it, or a late login
  // would still run an action the player has been told failed.
  ShowWaiting([] {
    if (LoginModel* waited = GetModule<LoginModel>()) waited->afterSignIn = {};
    HideWaiting();
    ShowPopupOneBtn(Tr("key_connect_time_out"));
  });
  return false;
}

void WhenLoggedIn(const Action& action) {
  if (PassLoginGate(action)) action();
}

}  // namespace ZUVI
