// A fish of one of the two schools of the schools' tide: it keeps its place in its school while the school's middle
// crosses the sea and the school turns about it.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class TideSchool : public Component {
 public:
  /// `from` and `to` are the school's middle in world units, `offset` the fish's place about it; the school turns
  /// about `axis` at `degreesPerSecond` and takes `seconds` to cross, when the fish leaves.
  void Swim(Vec3 from, Vec3 to, Vec3 offset, Vec3 axis, float degreesPerSecond, float seconds);
  /// Where the fish is `time` seconds after its school set off.
  Vec3 PlaceAt(float time) const;

 private:
  void OnUpdate() override;

  Vec3 from_{0}, to_{0}, offset_{0}, axis_{kUp};
  float degreesPerSecond_ = 0, seconds_ = 0, elapsed_ = 0;
  /// The fish's life when it joined the school: a fish caught and taken again for another life is let go.
  int life_ = -1;
};

}  // namespace ZUVI
