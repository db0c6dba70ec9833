// What the desktop's network services have under way: `Service<Traffic>()`.
#pragma once

#include <cstdint>

#include "base/signal.h"

namespace ZUVI {

/// Lets whoever runs the frames on a virtual clock tell when nothing is in flight.
struct Traffic {
  /// Moves bytes without blocking and queues the events, which the next frame delivers.
  Signal<> pump;

  /// Rises with everything that the client sends, begins or ends.
  std::uint64_t actions = 0;
  /// HTTP requests and WebSocket handshakes that have no outcome yet.
  int requests = 0;
  int handshakes = 0;
  /// WebSockets that are open, and messages that they have yet to write.
  int sockets = 0;
  int unwritten = 0;
  /// The whole messages that those open WebSockets have carried.
  std::uint64_t written = 0;
  std::uint64_t read = 0;
};

}  // namespace ZUVI
