// The queue through which other threads, and code in the middle of a dispatch, hand work to the frame loop.
#pragma once

#include <deque>
#include <mutex>

#include "base/guard.h"
#include "base/object.h"

namespace ZUVI {

/// A service; fetch it on the main thread. Each frame it runs what was posted, in order, and what that posts in turn.
/// An action that throws is logged and ends that frame's turn.
class DoMainThread : public Object {
 public:
  DoMainThread();

  /// Safe on any thread. On the main thread, wrap the action in `Owned` to end it with its owner.
  void Post(Action action);

 private:
  void Drain();

  std::mutex mutex_;
  std::deque<Action> queue_;
};

}  // namespace ZUVI
