/*
 * A queued step keeps its epoch and does nothing once `Cancel` has raised the counter.
 */
#include "games/cards/kit/match_timers.h"

namespace ZUVI::CARDS {

void MatchTimers::Later(float seconds, std::function<void()> action) {
  owner_->After(seconds, [this, epoch = epoch_, action = std::move(action)] {
    if (epoch == epoch_) action();
  });
}

}  // namespace ZUVI::CARDS
