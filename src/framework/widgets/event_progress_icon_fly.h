// A reward's icon that flies from where a reward panel shows it to where the reward goes: up or down in an arc, and
// gone a little after it lands.
#pragma once

#include "base/math.h"
#include "engine/render/picture.h"
#include "framework/notify/element.h"

namespace ZUVI {

class EventProgressIconFly : public Element {
 public:
  static constexpr bool IS_ROTATE_BG = false;
  static constexpr float SPEED_MOVING = 1.0f;
  static constexpr float kFlySeconds = 2.5f;
  static constexpr double kLife = 3;
  /// How far the arc bends away from the straight line, in units.
  static constexpr float kArc = 160;

  /// A new icon under `parent`, placed at `start` (world) without moving, `size` large, that will fly to `target`.
  static EventProgressIconFly& InitWithOutMoving(Node& parent, const Picture& picture, Vec3 target, Vec2 size,
                                                 Vec3 start);
  /// Placed and flown up in one call.
  static EventProgressIconFly& Init(Node& parent, const Picture& picture, Vec3 start, Vec3 target);

  void MovingUp() { Fly(+1); }
  void MovingDown() { Fly(-1); }

 private:
  void Fly(float bend);

  Vec3 _target{0};
};

}  // namespace ZUVI
