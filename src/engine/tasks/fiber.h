// One started task with the steps it has entered, as the scheduler sees it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/block_pool.h"
#include "base/object.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/task.h"

namespace ZUVI {

/// The points of a frame at which tasks resume.
enum class Resume { FixedStep, Update, EndOfFrame };

class Fiber : public Object {
 public:
  /// A task stops when its node is deactivated; a delayed call only with its owner.
  enum class Kind { Task, Call };

  ZUVI_POOLED

  Fiber(Task task, const Object& owner, Kind kind, std::string_view name, const Clock& clock);

  const Object* owner() const { return owner_.get(); }
  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  bool IsDone() const { return stopped_ || !owner_; }

  /// Runs up to the next wait.
  void Run();
  void RunIfDue(Resume point);
  void Suspend(Task::Handle step, Wait wait);
  /// Unwinds the coroutine now or, when it is running, as soon as it waits.
  void Stop();

 private:
  bool IsDue(Resume point) const;

  std::optional<Task> task_;
  Task::Handle step_;
  Ref<const Object> owner_;
  Kind kind_;
  std::string name_;
  const Clock& clock_;
  Wait wait_;
  double deadline_ = 0;
  std::int64_t suspended_frame_ = 0;
  bool running_ = false;
  bool stopped_ = false;
};

}  // namespace ZUVI
