/*
 * Sends a game's own commands inside the common envelope and hands the answers to the handler
 * registered for their id. Requests end in SendGameBody, with or without a command id added on the
 * way; answers enter through Excute, where an id without a handler is ignored silently.
 */
#include "xarn/game_commands.h"

#include "base/log.h"
#include "xarn/connection/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::XARN {

bool SendGameRequest(int cmd, json::Value parameters, const json::Object& extra, MemberOrder order) {
  return SendGameBody(WithCommandId(std::move(parameters), cmd), extra, order);
}

bool SendGameBody(json::Value parameters, const json::Object& extra, MemberOrder order) {
  auto& server = XarnBaseServer::Instance();
  server.Send(
      EXTENSION::Cid_EXTENSION, EXTENSION::Rid_EXTENSION,
      WriteGameCommand(XarnCommandKey::CMDSlotGameRequest, std::move(parameters), extra, {.ascii = true}, order));
  // Send drops its message without a report, so the state of the link is what tells the caller
  // whether it could go out.
  return server.IsConnect();
}

void XarnGameEventManager::AddCommamd(int cmd, const Object* owner, OnGameCommand handler) {
  handlers_[cmd] = Owned(owner, std::move(handler));
}

void XarnGameEventManager::Excute(int cmd, const std::string& body) const {
  const auto found = handlers_.find(cmd);
  if (found == handlers_.end()) return;
  const OnGameCommand handler = found->second;  // It may leave the game, which empties the table.
  handler(cmd, body);
}

void XarnGameEventManager::Dropped(int cmd) { Log::Warn("Dropped an unreadable answer to the game command {}", cmd); }

void XarnGameEventManager::PastBounds(int cmd) {
  Log::Warn("Dropped the game command {}: its coins are below zero or past {}", cmd, kMostAmount);
}

}  // namespace ZUVI::XARN
