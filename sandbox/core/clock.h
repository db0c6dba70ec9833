// The sandbox's time: a clock that is moved from outside, and timers that end with their owner.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace ZUVI::sandbox {

/// Names a timer of a `Timers`. Zero names none.
using TimerId = std::uint64_t;

class Timers;

class Clock {
 public:
  explicit Clock(double unixStart) : unixStart_(unixStart) {}

  /// Seconds since the sandbox started. Inside a timer, exactly the time at which it was due.
  double Now() const { return now_; }
  /// Whole seconds since 1970, UTC.
  std::int64_t UnixTime() const { return static_cast<std::int64_t>(unixStart_ + now_); }
  std::int64_t UnixMilliseconds() const { return static_cast<std::int64_t>((unixStart_ + now_) * 1000); }

  std::optional<double> NextDue() const;
  /// Runs the timers due by `time`, earliest first. If one throws, calling again goes on with the next.
  void AdvanceTo(double time);

 private:
  friend class Timers;
  struct Timer {
    const Timers* owner;
    double period;
    std::function<void()> action;
  };

  double unixStart_;
  double now_ = 0;
  TimerId lastId_ = 0;
  std::map<std::pair<double, TimerId>, Timer> queue_;
};

/// The timers of one owner, such as a room. They are cancelled when it is destroyed, which a timer itself may do.
class Timers {
 public:
  explicit Timers(Clock& clock) : clock_(clock) {}
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;
  ~Timers() { CancelAll(); }

  TimerId After(double seconds, std::function<void()> action);
  /// First runs after one period.
  TimerId Every(double seconds, std::function<void()> action);
  /// Seconds until the timer runs; 0 when it has run or was cancelled.
  double Remaining(TimerId id) const;
  void Cancel(TimerId id);
  void CancelAll();

 private:
  TimerId Add(double delay, double period, std::function<void()> action);

  Clock& clock_;
};

}  // namespace ZUVI::sandbox
