/*
 * Queues actions posted from any thread and runs them in order during the world's update phase.
 */
#include "framework/do_main_thread.h"

#include "engine/scene/world.h"

namespace ZUVI {

DoMainThread::DoMainThread() { World::Current().On(Phase::Update).Connect(this, &DoMainThread::Drain); }

void DoMainThread::Post(Action action) {
  const std::scoped_lock lock(mutex_);
  if (action) queue_.push_back(std::move(action));
}

void DoMainThread::Drain() {
  for (std::unique_lock lock(mutex_); !queue_.empty(); lock.lock()) {
    const Action action = std::move(queue_.front());
    queue_.pop_front();
    // Unlocked while the action runs, so it may call Post itself; what it adds still runs in this
    // same drain.
    lock.unlock();
    action();
  }
}

}  // namespace ZUVI
