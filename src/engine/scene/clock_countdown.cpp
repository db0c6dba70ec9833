#include "engine/scene/clock_countdown.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace ZUVI {
namespace {

// A frame that ends a wait may come a hair before the second it waited for.
constexpr double kEarly = 1e-3;

}  // namespace

Task CountDownByClock(int from, std::function<void(int left)> show) {
  const double end = RealTime() + std::max(from, 0);
  int shown = std::max(from, 0);
  show(shown);
  while (shown > 0) {
    co_await RealSeconds(end - (shown - 1) - RealTime());
    const int due = static_cast<int>(std::ceil(end - RealTime() - kEarly));
    shown = std::clamp(due, 0, shown - 1);
    show(shown);
  }
}

Task AfterClock(double seconds, std::function<void()> call) {
  co_await RealSeconds(seconds);
  if (call) call();
}

}  // namespace ZUVI
