// The message modules. Each checks and decodes the messages of one main id, and passes them on.
#pragma once

#include "net/connection/module_manager.h"

namespace ZUVI {

// Of the master server.
BaseModule PingModule();
BaseModule PingBaseOnClientModule();
BaseModule ConnectModule();
BaseModule MasterLoginModule();
BaseModule MasterRegisterCaptchaModule();
BaseModule MasterRegisterVerifyModule();
BaseModule MasterRegisterModule();
BaseModule UserInfoModule();
BaseModule RoomListModule();
BaseModule UserOnlineModule();
BaseModule AletInfoModule();
BaseModule AlertInfoModule();
BaseModule ShowPopupMasterModule();
BaseModule ChatLobbyModule();

// Of a game server.
BaseModule PingGameServerModule();
BaseModule GameConnectModule();
BaseModule GameLogonModule();
BaseModule GameReconnectModule();
BaseModule GameUserListModule();
BaseModule GameUserActionModule();
BaseModule GameFrameModule();
BaseModule GameNotifyModule();
BaseModule GameNotifyExtModule();
BaseModule GameMiniModule();
BaseModule GameExtContextModule();
BaseModule GameGemOfBattleShipModule();
BaseModule MissionModule();
BaseModule ItemIngameModule();

// Of both.
BaseModule CommonNotifyPopupModule();

/// Fills `ObjectInfoConfig`. Neither connection registers it, as no known server sends its messages.
BaseModule ConfigModule();

}  // namespace ZUVI
