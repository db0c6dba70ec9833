// Serves the coin-effect actions: flying coins, the medium, big and super bursts, and the small and large amounts,
// for the own seat or another.
#pragma once

#include "framework/notify/controller.h"

namespace ZUVI {

/// Each action reads its arguments by position and takes the default where one is missing or of another kind; a
/// point is in screen pixels, the screen's middle unless given. The effects play over the room's effect layer.
///
///   6301 coins (2 to 7 at random), own seat (true), start, end, scale: coins + 1 coins fly from start to end
///   6302, 6303, 6304 own seat (true), position (read only after the flag): the medium, big or super burst
///   6305 amount (64-bit), own seat, start, end (none), scale: the small amount, flying to the end when there is one
///   6306 amount (64-bit), own seat, start, end (not used), scale: the large amount
class DuvEzCoinEffectController : public Controller {
 public:
  DuvEzCoinEffectController();
};

}  // namespace ZUVI
