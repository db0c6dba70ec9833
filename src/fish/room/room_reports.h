// What the fish room tells the services above it, such as the analytics, which it cannot reach itself:
// `Service<RoomReports>().ownLevelUp`.
#pragma once

#include "base/object.h"
#include "base/signal.h"

namespace ZUVI {

struct RoomReports : Object {
  /// The game server's notice of the own player's new level, also of one already reached.
  Signal<int> ownLevelUp;
};

}  // namespace ZUVI
