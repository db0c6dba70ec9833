/*
 * Brings up the managers of a game's stay and, at its end, takes the connection and the state down
 * through the same shared instances.
 */
#include "xarn/session.h"

#include "xarn/connection/router.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN {

void XarnInitManager::Initialize() {
  // The returned reference is dropped on purpose: construction is what counts, since this
  // manager's constructor subscribes to the login and logout events.
  XarnAuthorManager::Instance();
  XarnUserManager::Instance();
  XarnRoomManager::Instance();
  XarnLobbyManager::Instance();
  XarnZoneManager::Instance();
  XarnGroupManager::Instance();
  XarnGameDataFilterManager::Instance();
  XarnGameEventManager::Instance();
  XarnReconectManager::Instance();
  XarnPingManager::Instance();
}

void ClearXarnData() {
  XarnPingManager::Instance().Release();
  XarnBaseServer::Instance().Release();
  XarnGameEventManager::Instance().RemoveAllCommand();
  XarnAuthorManager::Instance().Reset();
  XarnRoomManager::Instance().Reset();
  XarnUserManager::Instance().Reset();
  auto& portal = XarnWebService::Instance();
  portal.Token.clear();
  portal.FlashVars.clear();
  portal.UserId = -1;
}

}  // namespace ZUVI::XARN
