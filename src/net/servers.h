// The client's two connections, each with its modules: the master server, and the game server of the current room.
#pragma once

#include "net/connection/base_server.h"
#include "net/wire/ids.h"

namespace ZUVI {

class MasterServer : public BaseServer {
 public:
  static MasterServer& Instance();
  MasterServer();

  /// Also answers the server's own ping.
  void SendPingMessageBaseOnServer() { Send(wire::master::kServerPing); }
  void SendPingMessageBaseOnClient() { Send(wire::master::kClientPing); }
  /// Sends the answer that the server's ping asked for, once. Only the lobby and a fish room call it, each frame: in
  /// a card, table or slot game the server's ping goes unanswered.
  void AnswerPingIfAsked() {
    if (!SendPingPongBack) return;
    SendPingPongBack = false;
    SendPingMessageBaseOnServer();
  }

  /// The server pinged us and waits for the answer.
  bool SendPingPongBack = false;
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
