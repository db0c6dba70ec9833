#include "engine/tasks/scheduler.h"

#include <algorithm>

namespace ZUVI {

// Running or unwinding a task can start others, so the loops below go by index.

/// Room for the tasks of a busy scene, so that starting one seldom grows the list.
constexpr std::size_t kTasksAtOnce = 512;

TaskHandle Scheduler::Start(const Object& owner, Task task, Fiber::Kind kind, std::string_view name) {
  if (fibers_.capacity() < kTasksAtOnce) fibers_.reserve(kTasksAtOnce);
  Fiber& fiber = *fibers_.emplace_back(std::make_unique<Fiber>(std::move(task), owner, kind, name, clock_));
  fiber.Run();
  return TaskHandle(fiber);
}

void Scheduler::Stop(const Object& owner, Fiber::Kind kind) {
  for (std::size_t i = 0; i < fibers_.size(); ++i) {
    if (fibers_[i]->owner() == &owner && fibers_[i]->kind() == kind) fibers_[i]->Stop();
  }
}

void Scheduler::Stop(const Object& owner, std::string_view name) {
  for (std::size_t i = 0; i < fibers_.size(); ++i) {
    if (fibers_[i]->owner() == &owner && fibers_[i]->name() == name) fibers_[i]->Stop();
  }
}

bool Scheduler::IsRunning(const Object& owner, std::string_view name) const {
  return std::ranges::any_of(fibers_, [&](const auto& fiber) {
    return fiber->owner() == &owner && !fiber->IsDone() && fiber->name() == name;
  });
}

void Scheduler::Run(Resume point) {
  for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) fibers_[i]->RunIfDue(point);
}

void Scheduler::Sweep() {
  for (std::size_t i = 0; i < fibers_.size(); ++i) {
    if (fibers_[i]->IsDone()) fibers_[i]->Stop();
  }
  std::erase_if(fibers_, [](const auto& fiber) { return fiber->IsDone(); });
}

void Scheduler::Clear() {
  for (std::size_t i = 0; i < fibers_.size(); ++i) fibers_[i]->Stop();
  fibers_.clear();
}

}  // namespace ZUVI
