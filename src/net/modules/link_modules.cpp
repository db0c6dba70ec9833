// The modules that keep a connection going: the greeting and the pings.
#include "framework/notify/notify.h"
#include "net/game_server_manager.h"
#include "net/master_server_manager.h"
#include "net/modules/modules.h"
#include "net/servers.h"
#include "net/wire/records/connection.h"

namespace ZUVI {
namespace {

// Both servers' greetings run through here and differ in the signal they raise. The parameter is a
// plain function pointer, so a lambda given for it must capture nothing.
BaseModule GreetingModule(std::string name, void (*confirm)()) {
  BaseModule module(wire::kConnectSuccess.main, std::move(name));
  module.OnExact<MSG_S_ConnectSuccess>(wire::kConnectSuccess.sub, [confirm](const MSG_S_ConnectSuccess& greeting) {
    // Made unsigned before the shift, so that zeros and not copies of the sign come in from the
    // left.
    const auto mixed = static_cast<std::uint64_t>(greeting.i64CheckCode ^ GameConfig::Instance().keys.SecrectKey);
    // Folds the upper half onto the lower: 0x0000000100000002 gives 1 ^ 2 = 3. It is stored before
    // confirm, so listeners find the new code, and each greeting from either server overwrites the
    // last.
    ConfigManager::Instance().GameCheckCode = static_cast<std::uint32_t>(mixed ^ mixed >> 32);
    confirm();
  });
  return module;
}

BaseModule PingModuleOf(wire::MessageId id, std::string name, void (*pinged)()) {
  BaseModule module(id.main, std::move(name));
  module.On(id.sub, [pinged](const MessageBase&) { pinged(); });
  return module;
}

}  // namespace

BaseModule ConnectModule() {
  return GreetingModule("Connect", [] { MasterServerManager::Instance().onMasterConfirmConnect.Emit(); });
}

BaseModule GameConnectModule() {
  return GreetingModule("GameConnect", [] { GameServerManager::Instance().onGameConfirmConnect.Emit(); });
}

BaseModule PingModule() {
  // Only notes the ping. MasterServer::AnswerPingIfAsked sends the answer and clears the flag, so
  // two pings before its next call get one answer.
  return PingModuleOf(wire::master::kServerPing, "Ping", [] { MasterServer::Instance().SendPingPongBack = true; });
}

BaseModule PingBaseOnClientModule() {
  return PingModuleOf(wire::master::kClientPing, "PingBaseOnClient", [] {
    MasterServer::Instance().IsPing = true;
    Notify(KeyAction::CheckPingPongLobby_ReceivePong);
  });
}

BaseModule PingGameServerModule() {
  return PingModuleOf(wire::game::kPing, "PingGameServerModule", [] { GameServer::Instance().IsPing = true; });
}

}  // namespace ZUVI
