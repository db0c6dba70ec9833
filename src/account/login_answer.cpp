/*
 * Picks the master server's address out of a web login's answer and starts the login there. The
 * address is checked first, so the session is written to WebService, AuthorManager and GameConfig
 * only when there is one to use, and before the connection is touched.
 */
#include "account/login_answer.h"

#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "net/author_manager.h"
#include "net/config/game_config.h"
#include "net/servers.h"
#include "net/web/web_service.h"

namespace ZUVI {

std::optional<LoginEndpoint> ChooseEndpoint(const JSONLoginApiData& data, SocketType type) {
  const std::optional<JSONLoginApiDataBySocketType>* chosen = nullptr;
  switch (type) {
    case SocketType::Raw: chosen = &data.raw; break;
    case SocketType::WS: chosen = &data.ws; break;
    case SocketType::WSS: chosen = &data.wss; break;
  }
  if (!chosen || !*chosen || (*chosen)->IP.empty()) return std::nullopt;
  const std::string_view port = (*chosen)->Port;
  // Checking the digits first refuses "+80" or "80 " whatever ParseNumber would accept; "70000"
  // passes here and falls at the range check.
  const bool decimal = !port.empty() && std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
  const std::optional<int> number = decimal ? ParseNumber<int>(port) : std::nullopt;
  if (!number || *number <= 0 || *number > 65535) return std::nullopt;
  return LoginEndpoint{(*chosen)->IP, *number, (*chosen)->FlashVar};
}

bool StartMasterLogin(const JSONLoginApiData& data) {
  const std::optional<LoginEndpoint> endpoint = ChooseEndpoint(data, ConfigManager::Instance().CurrentSocketType());
  if (!endpoint) return false;
  WebService& web = WebService::Instance();
  web.Token = data.token;
  web.SetUserId(data.userid);
  AuthorManager& author = AuthorManager::Instance();
  author.FlashVars = endpoint->flashVar;
  GameConfig::Instance().SetMasterServer(endpoint->ip, endpoint->port);

  MasterServer& master = MasterServer::Instance();
  // An open connection to the same address brings no new confirmation, so the login is sent here.
  // Otherwise LoginController::onMasterConfirmConnect sends it, using the FlashVars stored above.
  if (master.IsConnect() && master.IP() == endpoint->ip && master.Port() == endpoint->port) {
    author.LoginViaFlashVars(author.FlashVars, author.TempUsername, author.TempPassword.master);
  } else {
    master.Connect(endpoint->ip, endpoint->port);
  }
  return true;
}

}  // namespace ZUVI
