// The delayed steps of one match at one table: a deal that lands, a turn that follows a play, a notice after the
// result. A new deal, a resumed session or leaving the table calls them all off at once, so that a step of the match
// before never reaches the next one, while the component's other tasks (its clocks, its sounds) run on.
//
//   timers_.Later(1.0f, [this, play] { Turn(play.pn, play.np); });
//   timers_.Cancel();   // on a new deal, a resume, the table left
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ZUVI::CARDS {

class MatchTimers {
 public:
  explicit MatchTimers(Component& owner) : owner_(&owner) {}

  /// Runs `action` `seconds` from now, unless the steps are called off first or the owner goes.
  void Later(float seconds, std::function<void()> action);
  /// Calls off every step not yet run.
  void Cancel() { ++epoch_; }

 private:
  Component* owner_;
  int epoch_ = 0;
};

}  // namespace ZUVI::CARDS
