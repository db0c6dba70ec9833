#include "lobby/lobby_user.h"

#include <cmath>

#include "account/user_model.h"
#include "framework/notify/notify.h"
#include "net/gamer_manager.h"

namespace ZUVI {

bool IsLoggedIn() {
  const UserModel* user = GetModule<UserModel>();
  return user && user->isLoggedIn();
}

LobbyUser CurrentUser() {
  const UserModel* user = GetModule<UserModel>();
  if (!user) return {};
  // Until the full information arrives, the master server's login record names the player.
  const MSG_GP_UserInfo& login = GamerManager::Instance().UserInfo;
  const bool known = user->UserId() > 0 || !user->isLoggedIn();
  std::string name = known ? user->DisplayName() : login.nickName.str();
  if (!known && name.empty()) name = login.szName.str();
  return {.isLoggedIn = user->isLoggedIn(),
          .UserId = known ? user->UserId() : login.dwUserID,
          .DisplayName = std::move(name),
          .Coin = static_cast<std::int64_t>(std::llround(user->Coin())),
          .Avatar = user->Avatar(),
          .AvatarChecksum = user->AvatarChecksum()};
}

bool PassLoginGate() {
  if (IsLoggedIn()) return true;
  Notify(KeyAction::Login_ShowLoginPanel);
  return false;
}

}  // namespace ZUVI
