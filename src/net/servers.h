// The client's two connections, each with its modules: the master server, and the game server of the current room.
#pragma once

#include "net/connection/base_server.h"
#include "net/wire/ids.h"

namespace ZUVI {

class MasterServer : public BaseServer {
 public:
  static MasterServer& Instance();
  MasterServer();

  /// Also answers the server's own ping; its module does that by itself.
  void SendPingMessageBaseOnServer() { Send(wire::master::kServerPing); }
  void SendPingMessageBaseOnClient() { Send(wire::master::kClientPing); }
};

class GameServer : public BaseServer {
 public:
  static GameServer& Instance();
  GameServer();

  void SendPingMessage() { Send(wire::game::kPing); }
  /// Asks for the room's players.
  void SendReconectMessage() { Send(wire::game::kRoomPlayers); }
};

}  // namespace ZUVI
