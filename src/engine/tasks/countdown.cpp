#include "engine/tasks/countdown.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// A wake-up comes a hair before its time; such a hair is not a second of its own.
constexpr double kHair = 1e-4;

}  // namespace

Countdown::Countdown(double seconds) : ends_(RealTime() + std::max(seconds, 0.0)) {}

double Countdown::Left() const { return std::max(ends_ - RealTime(), 0.0); }

int Countdown::WholeSecondsLeft() const { return static_cast<int>(std::ceil(std::max(Left() - kHair, 0.0))); }

Task CountDown(Countdown countdown, std::function<void(int)> show) {
  int shown = -1;
  for (;;) {
    const int left = countdown.WholeSecondsLeft();
    if (left != shown) show(shown = left);
    if (left <= 0) co_return;
    // Until the figure drops by one.
    co_await RealSeconds(countdown.Left() - (left - 1));
  }
}

Task AfterClock(double seconds, std::function<void()> call) {
  co_await RealSeconds(seconds);
  if (call) call();
}

}  // namespace ZUVI
