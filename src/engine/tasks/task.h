// Timed tasks: coroutines that a component owns, and what they can wait for.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "base/block_pool.h"
#include "base/object.h"

namespace ZUVI {

class Fiber;

/// What a suspended task waits for. Made by the functions below.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Condition };

  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
/// After this frame's late updates.
Wait EndOfFrame();
Wait FixedStep();
/// Game time, which follows the time scale. Lasts at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Does not wait when `condition` already holds; otherwise it is asked once a frame.
Wait Until(std::function<bool()> condition);

/// A tween, a request, a started task: whatever can say that it is over can be awaited.
template <class T>
concept Finishing = requires(const T& value) {
  { value.IsDone() } -> std::convertible_to<bool>;
};

/// A coroutine that has not begun: hand it to `Component::Start`, or `co_await` it to run it as a step of the current
/// task. Take arguments by value, because the caller's are gone after the first wait.
class [[nodiscard]] Task {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept;
  Task& operator=(Task&& other) noexcept;
  ~Task();

 private:
  friend class Fiber;
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class Task::promise_type {
 public:
  ZUVI_POOLED

  struct Pause {
    bool await_ready() const { return false; }
    bool await_suspend(Handle task);
    void await_resume() const {}
    Wait wait;
  };
  struct Enter {
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;
    Task step;
  };
  struct Leave {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle task) const noexcept;
    void await_resume() const noexcept {}
  };
  /// Waits for a tween, a request or a started task. The value stays in the task's frame while it waits, so the
  /// condition holds only its address, which the function keeps without a block of its own.
  template <Finishing T>
  struct PauseUntilDone {
    bool await_ready() const { return false; }
    bool await_suspend(Handle task) {
      return Pause{Until([this] { return value.IsDone(); })}.await_suspend(task);
    }
    void await_resume() const {}
    T value;
  };

  Task get_return_object() { return Task(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  Leave final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  Pause await_transform(Wait wait);
  Enter await_transform(Task step);
  template <Finishing T>
  PauseUntilDone<T> await_transform(T value) {
    return {std::move(value)};
  }

 private:
  friend class Fiber;

  Fiber* fiber_ = nullptr;
  Handle caller_;
  std::exception_ptr failure_;
};

/// A started task or delayed call. Dropping the handle does not stop it; an empty handle counts as done.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(Fiber& fiber);

  bool IsDone() const;
  bool IsRunning() const { return !IsDone(); }
  /// A task that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<Fiber> fiber_;
};

}  // namespace ZUVI
