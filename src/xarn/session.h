// The beginning and the end of a game's stay on the adapter, and the game's ways back to the host.
#pragma once

#include "base/signal.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

/// A game raises these; the launcher listens.
struct XarnApp : Shared<XarnApp> {
  Signal<> onBackHandler;
  Signal<bool> onSoundHandler;
  Signal<> onRunoutMoneyHandler;
  Signal<> onDisconnectHandler;
  /// True once the player sits at a table, false once he leaves it with nothing of his there that is still to be
  /// settled. A table left in a running match, or lost with the client, may settle his coins later without him.
  Signal<bool> onTableHoldsCoins;
};

namespace XarnInitManager {

/// Makes the managers that follow the server's events. Connecting does this, so a game need not.
void Initialize();

}  // namespace XarnInitManager

/// Drops the connection without a notice, and forgets all about the game: session, rooms, users, the portal's tokens,
/// command handlers, and the listeners of `onConnect` and of the watchdog.
void ClearXarnData();

}  // namespace ZUVI::XARN
