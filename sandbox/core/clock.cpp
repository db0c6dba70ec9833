/*
 * Moves simulated time forward and runs the timers that fall due. All `Timers` of a clock share
 * its one queue, sorted by due time and then id, and each entry carries its owner, so that one
 * owner cannot cancel another's timers. Nothing runs until `AdvanceTo` is called.
 */
#include "sandbox/core/clock.h"

#include <algorithm>

namespace ZUVI::sandbox {

std::optional<double> Clock::NextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

void Clock::AdvanceTo(double time) {
  while (!queue_.empty() && queue_.begin()->first.first <= time) {
    // Taken out before it runs, so the action may add or cancel timers, or destroy its owner,
    // without disturbing the loop.
    auto entry = queue_.extract(queue_.begin());
    const auto [due, id] = entry.key();
    now_ = std::max(now_, due);
    Timer& timer = entry.mapped();
    std::function<void()> action = timer.period > 0 ? timer.action : std::move(timer.action);
    // A repeating timer is queued again first, so that it may cancel itself.
    if (timer.period > 0) {
      // Counts from the due time, not from `time`, so nothing drifts: advancing from 0 to 5 runs a
      // 2-second timer at 2 and 4 and leaves it queued for 6.
      entry.key() = {due + timer.period, id};
      queue_.insert(std::move(entry));
    }
    action();
  }
  now_ = std::max(now_, time);
}

TimerId Timers::Add(double delay, double period, std::function<void()> action) {
  // Ids only rise, so timers due at the same moment run in the order they were added.
  const TimerId id = ++clock_.lastId_;
  clock_.queue_.emplace(std::pair{clock_.now_ + std::max(delay, 0.0), id},
                        Clock::Timer{this, period, std::move(action)});
  return id;
}

TimerId Timers::After(double seconds, std::function<void()> action) { return Add(seconds, 0, std::move(action)); }

TimerId Timers::Every(double seconds, std::function<void()> action) {
  // A period of zero would mark the timer as running once; the minimum also keeps `AdvanceTo`
  // moving forward.
  seconds = std::max(seconds, 0.001);
  return Add(seconds, seconds, std::move(action));
}

double Timers::Remaining(TimerId id) const {
  for (const auto& [key, timer] : clock_.queue_) {
    if (key.second == id && timer.owner == this) return key.first - clock_.now_;
  }
  return 0;
}

void Timers::Cancel(TimerId id) {
  if (id == 0) return;
  std::erase_if(clock_.queue_,
                [&](const auto& entry) { return entry.first.second == id && entry.second.owner == this; });
}

void Timers::CancelAll() {
  std::erase_if(clock_.queue_, [&](const auto& entry) { return entry.second.owner == this; });
}

}  // namespace ZUVI::sandbox
