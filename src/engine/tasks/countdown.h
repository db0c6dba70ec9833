// A wait that the player reads. It counts the clock's real time, which goes on while the game is in the background,
// so that what it shows after a return is what is left, not what was left when the frames stopped.
#pragma once

#include <functional>

#include "engine/tasks/task.h"

namespace ZUVI {

class Countdown {
 public:
  /// One that is over.
  Countdown() = default;
  /// Ends `seconds` from now on the current world's clock.
  explicit Countdown(double seconds);

  /// Seconds left, never below zero.
  double Left() const;
  /// Whole seconds left, a part of a second counting as one: 3 just after a start of 3 s, 0 once it is over.
  int WholeSecondsLeft() const;
  bool Over() const { return WholeSecondsLeft() <= 0; }

 private:
  double ends_ = 0;
};

/// Calls `show` with the whole seconds left at once and again whenever that figure changes, down to 0 once it is
/// over, then ends. Back from the background it shows the figure of the moment, and 0 at once when the time ran out
/// meanwhile.
Task CountDown(Countdown countdown, std::function<void(int)> show);

/// Calls `call` once `seconds` of real time have passed, the background included: for an end that the player reads
/// or that a server keeps by its own clock. Start it as a task of the component that owns the call.
Task AfterClock(double seconds, std::function<void()> call);

}  // namespace ZUVI
