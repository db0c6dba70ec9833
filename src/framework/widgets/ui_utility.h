// An amount that appears over the popups and flies to where it belongs.
#pragma once

#include <cstdint>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// It lives under the scene's popup panel, and its pool of effects ends with it.
class UIUtility : public Component {
 public:
  /// Positions are on the screen. Nothing for less than one coin.
  static void PlaySuperMoneyTextEffect(std::int64_t money, Vec2 start, Vec2 end, float scale = 1);

 private:
  void Play(std::int64_t money, Vec2 start, Vec2 end, float scale);
  void Fly(Node& effect, std::int64_t money, Vec2 start, Vec2 end, float scale);
};

}  // namespace ZUVI
