// A game command of a card table that the player waits on: it goes out, and when it could not go out for want of a
// connection, the room says so at once instead of leaving the table waiting for an answer that cannot come.
//
//   CARDS::SendWatched(Cmd::PlayCard, Request::PlayCardContent{cards, pn, now});
#pragma once

#include "xarn/game_commands.h"

namespace ZUVI::CARDS {

/// Sends `parameters` as command `cmd` and arms the room's disconnect popup for a request that was dropped.
void SendWatched(int cmd, json::Value parameters = json::Object());

template <class Content>
  requires boost::describe::has_describe_members<Content>::value
void SendWatched(int cmd, const Content& content) {
  SendWatched(cmd, json::ToValue(content));
}

}  // namespace ZUVI::CARDS
