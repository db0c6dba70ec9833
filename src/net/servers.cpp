/*
 * Builds the client's two connections and fits each with its message modules. Each constructor
 * walks a list of functions, calls every one once and registers the module it returns. A module
 * therefore works only on a connection whose list names it, and CommonNotifyPopupModule is the one
 * in both.
 */
#include "net/servers.h"

#include "net/modules/modules.h"

namespace ZUVI {

MasterServer& MasterServer::Instance() { return Service<MasterServer>(); }

MasterServer::MasterServer() : BaseServer("MasterServer") {
  for (const auto make :
       {PingModule, PingBaseOnClientModule, ConnectModule, MasterLoginModule, MasterRegisterCaptchaModule,
        MasterRegisterVerifyModule, MasterRegisterModule, UserInfoModule, RoomListModule, UserOnlineModule,
        AletInfoModule, AlertInfoModule, ShowPopupMasterModule, ChatLobbyModule, CommonNotifyPopupModule}) {
    modules().Register(make());
  }
}

GameServer& GameServer::Instance() { return Service<GameServer>(); }

GameServer::GameServer() : BaseServer("GameServer") {
  for (const auto make :
       {PingGameServerModule, GameConnectModule, GameLogonModule, GameReconnectModule, GameUserListModule,
        GameUserActionModule, GameFrameModule, GameNotifyModule, GameNotifyExtModule, GameMiniModule,
        GameExtContextModule, GameGemOfBattleShipModule, MissionModule, ItemIngameModule, CommonNotifyPopupModule}) {
    // Each call builds a new module, so the two connections do not share one.
    modules().Register(make());
  }
}

}  // namespace ZUVI
