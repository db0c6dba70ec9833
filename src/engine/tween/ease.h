// The curves by which tweens and keyframes speed up and slow down.
#pragma once

#include <optional>
#include <string_view>

namespace ZUVI {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Step,  ///< Stays at the start until the very end.
};
// clang-format on

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; the back and elastic curves overshoot in between.
float Evaluate(Ease ease, float t);

/// Reads "linear", "step", "out-back", "in-out-sine" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace ZUVI
