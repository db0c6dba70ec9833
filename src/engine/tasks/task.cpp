/*
 * Joins coroutines to the fiber that drives them. Awaiting a Wait gives the fiber the suspended
 * handle and what to wait for. Awaiting a Task switches straight into that step, which takes over
 * the caller's fiber and remembers the caller, so that its final suspend can switch back. A
 * failure stays in the step's promise until the caller resumes, and is rethrown there.
 */
#include "engine/tasks/task.h"

#include "engine/tasks/fiber.h"

namespace ZUVI {

Wait NextFrame() { return {.kind = Wait::Kind::NextFrame}; }
Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }
Wait FixedStep() { return {.kind = Wait::Kind::FixedStep}; }
Wait Seconds(double seconds) { return {.kind = Wait::Kind::GameTime, .seconds = seconds}; }
Wait RealSeconds(double seconds) { return {.kind = Wait::Kind::RealTime, .seconds = seconds}; }
Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Task::Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Task& Task::operator=(Task&& other) noexcept {
  // The frame held until now passes to `other`, whose destructor destroys it.
  std::swap(handle_, other.handle_);
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

Task::promise_type::Pause Task::promise_type::await_transform(Wait wait) { return {std::move(wait)}; }

Task::promise_type::Enter Task::promise_type::await_transform(Task step) { return {std::move(step)}; }

bool Task::promise_type::Pause::await_suspend(Handle task) {
  Fiber& fiber = *task.promise().fiber_;
  // Returning false resumes the task at once. On a done fiber the condition is not asked, and the
  // task suspends.
  if (!fiber.IsDone() && wait.kind == Wait::Kind::Condition && wait.condition()) return false;
  fiber.Suspend(task, std::move(wait));
  return true;
}

std::coroutine_handle<> Task::promise_type::Enter::await_suspend(Handle caller) {
  promise_type& promise = step.handle_.promise();
  promise.fiber_ = caller.promise().fiber_;
  promise.caller_ = caller;
  // The step never begins on a done fiber; control returns to whoever resumed the caller.
  if (promise.fiber_->IsDone()) return std::noop_coroutine();
  return step.handle_;
}

void Task::promise_type::Enter::await_resume() const {
  if (const std::exception_ptr& failure = step.handle_.promise().failure_) std::rethrow_exception(failure);
}

std::coroutine_handle<> Task::promise_type::Leave::await_suspend(Handle task) const noexcept {
  const promise_type& promise = task.promise();
  // The outermost task has no caller to go back to.
  if (!promise.caller_ || promise.fiber_->IsDone()) return std::noop_coroutine();
  return promise.caller_;
}

TaskHandle::TaskHandle(Fiber& fiber) : fiber_(fiber) {}

bool TaskHandle::IsDone() const { return !fiber_ || fiber_->IsDone(); }

void TaskHandle::Stop() const {
  if (fiber_) fiber_->Stop();
}

}  // namespace ZUVI
