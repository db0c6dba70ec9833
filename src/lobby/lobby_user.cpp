#include "lobby/lobby_user.h"

#include "framework/notify/notify.h"
#include "net/gamer_manager.h"
#include "session/session.h"

namespace ZUVI {

bool IsLoggedIn() { return Session::Instance().isLoggedIn; }

LobbyUser CurrentUser() {
  if (!IsLoggedIn()) return {};
  const MSG_GP_UserInfo& info = GamerManager::Instance().UserInfo;
  std::string name = info.nickName.str();
  if (name.empty()) name = info.szName.str();
  return {.isLoggedIn = true, .UserId = info.dwUserID, .DisplayName = std::move(name), .Coin = info.i64Money};
}

bool PassLoginGate() {
  if (IsLoggedIn()) return true;
  Notify(KeyAction::Login_ShowLoginPanel);
  return false;
}

}  // namespace ZUVI
