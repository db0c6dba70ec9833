/*
 * Turns a disc or slides a strip to a given prize: two pure functions work out the stop, and
 * SpinTo tweens there and waits.
 */
#include "games/slots/kit/prize_wheel.h"

#include <cmath>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ZUVI::SLOTS {

// Example: from 30, prize 1 of 8, 4 turns: the target is 45, the travel 30 - 45 + 360 = 345, the
// result 30 - 345 - 1440 = -1755, which is 45 again modulo 360.
float WheelStop(float from, int prize, int prizes, int turns, float startAngle) {
  const float step = 360.0f / static_cast<float>(std::max(prizes, 1));
  // The angle that shows the prize, in 0..360, then the whole turns on top, clockwise (downwards).
  float target = std::fmod(startAngle + static_cast<float>(prize) * step, 360.0f);
  if (target < 0) target += 360;
  float current = std::fmod(from, 360.0f);
  if (current < 0) current += 360;
  float travel = current - target;
  if (travel < 0) travel += 360;
  return from - travel - 360.0f * static_cast<float>(std::max(turns, 0));
}

// Prize 2 of 8 after 4 turns with cells of 120 gives -(34 x 120) = -4080.
float StripStop(int prize, int prizes, int turns, float cell) {
  return -(static_cast<float>(std::max(turns, 0) * prizes + prize) * cell);
}

Task PrizeWheel::SpinTo(int prize) {
  if (prize < 0 || prize >= profile_.prizes) {
    Log::Warn("Dropped a prize {} of a wheel of {}", prize, profile_.prizes);
    co_return;
  }
  spinning_ = true;
  Node& disc = node().At("Disc");
  const auto seconds = static_cast<float>(profile_.seconds);
  if (profile_.strip) {
    // StripStop measures from 0, whereas a wheel goes on from its present angle.
    disc.SetX(0);
    MoveXTo(disc, StripStop(prize, profile_.prizes, profile_.turns, profile_.cell), seconds)
        .Eased(Ease::OutCubic)
        .OwnedBy(this);
  } else {
    ::ZUVI::SpinTo(disc, WheelStop(disc.angle(), prize, profile_.prizes, profile_.turns, profile_.startAngle), seconds)
        .Eased(Ease::OutCubic)
        .OwnedBy(this);
  }
  co_await Seconds(profile_.seconds);
  spinning_ = false;
}

ZUVI_SCRIPT(PrizeWheel)

}  // namespace ZUVI::SLOTS
