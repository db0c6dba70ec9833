/*
 * Hands out the shared record of running downloads through Service.
 */
#include "lobby/start/lobby_downloads.h"

#include "engine/scene/world.h"

namespace ZUVI {

LobbyDownloads& LobbyDownloads::Instance() { return Service<LobbyDownloads>(); }

}  // namespace ZUVI
