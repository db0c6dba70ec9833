/*
 * Computes easing curves from one "in" formula per family. The "out" form is that formula turned
 * around, and the "in-out" form joins two half-size copies, so a new family needs one formula.
 * Both `Evaluate` and `EaseNamed` rely on the order of the enumeration, and the family and way
 * tables must match it.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ZUVI {
namespace {

// After `Linear`, the enumeration is these families, each in these three ways.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
constexpr std::array<std::string_view, 10> kFamilies = {"sine", "quad", "cubic",   "quart", "quint",
                                                        "expo", "circ", "elastic", "back",  "bounce"};
constexpr std::array<std::string_view, 3> kWays = {"in-", "out-", "in-out-"};

// Four pieces of one parabola, each raised by its own floor so that neighbours meet at height 1.
float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float In(Family family, float t, float overshoot = 1.70158f) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    // Gives about 0.001 at t = 0, so the exact 0 comes from the check in `Evaluate`.
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t >= 1) return 1;
  // `Step` must be caught before the division below, as it belongs to no family.
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;
  // `OutBack` is 26, so index 25 gives family 8, `Back`, and remainder 1, "out".
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return In(family, t);
  if (index % 3 == 1) return 1 - In(family, 1 - t);
  // Each half is half as tall, so it overshoots further to keep the usual tenth.
  constexpr float kHalfOvershoot = 2.5949f;
  return t < 0.5f ? In(family, 2 * t, kHalfOvershoot) / 2 : 1 - In(family, 2 - 2 * t, kHalfOvershoot) / 2;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "step") return Ease::Step;
  for (std::size_t way = 0; way < kWays.size(); ++way) {
    if (!name.starts_with(kWays[way])) continue;
    // "in-out-sine" also starts with "in-", but "out-sine" is no family, so the search goes on to
    // the third way.
    const auto family = std::ranges::find(kFamilies, name.substr(kWays[way].size()));
    if (family != kFamilies.end()) return static_cast<Ease>(1 + 3 * (family - kFamilies.begin()) + way);
  }
  return std::nullopt;
}

}  // namespace ZUVI
