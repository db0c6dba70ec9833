/*
 * Sends first, then gives the host bridge a callback that finds the room only when it runs, so a
 * table closed meanwhile is skipped.
 */
#include "games/cards/kit/game_request.h"

#include "engine/scene/world.h"
#include "games/cards/kit/card_room.h"
#include "games/common/host_bridge.h"

namespace ZUVI::CARDS {

void SendWatched(int cmd, json::Value parameters) {
  XARN::SendGameRequest(cmd, std::move(parameters));
  GAMES::HostBridge::SetTimerCallDisConnect([] {
    if (const Ref<CardRoom> room = World::Current().FindComponent<CardRoom>()) room->ShowPopupDisconnect();
  });
}

}  // namespace ZUVI::CARDS
