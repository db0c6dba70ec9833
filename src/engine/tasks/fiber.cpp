/*
 * Runs one coroutine a stretch at a time: Run resumes it until it waits, Suspend records the step
 * and the wait, and RunIfDue, asked at each resume point, continues it once the wait is over. Stop
 * unwinds it, at once or after the current stretch.
 */
#include "engine/tasks/fiber.h"

#include "base/guard.h"

namespace ZUVI {
namespace {

// Sums of frame times fall a hair short of the round figure that they stand for.
constexpr double kSlack = 1e-6;

}  // namespace

Fiber::Fiber(Task task, const Object& owner, Kind kind, std::string_view name, const Clock& clock)
    : task_(std::move(task)), step_(task_->handle_), owner_(owner), kind_(kind), name_(name), clock_(clock) {
  step_.promise().fiber_ = this;
}

void Fiber::Run() {
  running_ = true;
  step_.resume();
  running_ = false;

  if (const std::exception_ptr failure = task_->handle_.promise().failure_) {
    try {
      std::rethrow_exception(failure);
    } catch (...) {
      LogCaught(kind_ == Kind::Task ? "A task" : "A delayed call", owner());
    }
  }
  if (IsDone() || task_->handle_.done()) Stop();
}

void Fiber::RunIfDue(Resume point) {
  if (IsDone()) return;
  bool due = false;
  running_ = true;  // A condition may stop its own task.
  try {
    due = IsDue(point);
  } catch (...) {
    LogCaught("A task's condition", owner());
    stopped_ = true;
  }
  running_ = false;

  if (IsDone()) {
    Stop();
  } else if (due) {
    Run();
  }
}

void Fiber::Suspend(Task::Handle step, Wait wait) {
  step_ = step;
  wait_ = std::move(wait);
  suspended_frame_ = clock_.frame();
  deadline_ = (wait_.kind == Wait::Kind::RealTime ? clock_.real_time() : clock_.game_time()) + wait_.seconds - kSlack;
}

void Fiber::Stop() {
  stopped_ = true;
  // A running coroutine must not be destroyed from inside; Run or RunIfDue calls Stop again once
  // control is back.
  if (running_) return;
  // Both members are emptied before anything is destroyed, so a Stop called while the task unwinds
  // finds nothing left to destroy.
  const Wait wait = std::exchange(wait_, {});
  const std::optional<Task> task = std::exchange(task_, std::nullopt);
}

bool Fiber::IsDue(Resume point) const {
  // Keeps a wait begun during this frame's updates from ending in the same frame, even one of 0 s.
  const bool later_frame = point == Resume::Update && clock_.frame() > suspended_frame_;
  switch (wait_.kind) {
    case Wait::Kind::NextFrame: return later_frame;
    case Wait::Kind::EndOfFrame: return point == Resume::EndOfFrame;
    case Wait::Kind::FixedStep: return point == Resume::FixedStep;
    case Wait::Kind::GameTime: return later_frame && clock_.game_time() >= deadline_;
    case Wait::Kind::RealTime: return later_frame && clock_.real_time() >= deadline_;
    case Wait::Kind::Condition: return point == Resume::Update && wait_.condition();
  }
  return false;
}

}  // namespace ZUVI
