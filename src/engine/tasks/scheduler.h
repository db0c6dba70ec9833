// Holds every started task and resumes those whose wait is over, oldest first.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tasks/fiber.h"

namespace ZUVI {

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  /// Runs the first step before it returns.
  TaskHandle Start(const Object& owner, Task task, Fiber::Kind kind = Fiber::Kind::Task, std::string_view name = {});
  /// Stops those of `owner` that are of this kind, or that have this name.
  void Stop(const Object& owner, Fiber::Kind kind);
  void Stop(const Object& owner, std::string_view name);
  bool IsRunning(const Object& owner, std::string_view name) const;

  void Run(Resume point);
  /// Frees what has ended. Not while a task is running.
  void Sweep();
  void Clear();

  std::size_t count() const { return fibers_.size(); }

 private:
  const Clock& clock_;
  std::vector<std::unique_ptr<Fiber>> fibers_;
};

}  // namespace ZUVI
