// A countdown that the player reads: it keeps to the clock, so that it still says the truth after the background
// and at whatever pace the sea plays (a tide runs the game three times as fast).
#pragma once

#include <functional>

#include "engine/tasks/task.h"

namespace ZUVI {

/// Shows `from` at once, then, as each whole second of real time passes, the seconds left, down to 0, and ends
/// there. After a stall or the background only the count that is due is shown, so a server that counted on meanwhile
/// and the screen agree.
Task CountDownByClock(int from, std::function<void(int left)> show);

/// Calls `call` once `seconds` of real time have passed, the background included: for an end that the player reads
/// or that a server keeps by its own clock. Start it as a task of the component that owns the call.
Task AfterClock(double seconds, std::function<void()> call);

}  // namespace ZUVI
