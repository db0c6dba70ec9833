// The light that meshes are seen in.
#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// As it stands, the light of a scene that has no `Light`.
struct Lighting {
  /// The way the rays travel, in world space.
  Vec3 direction{0.3f, -0.75f, 0.6f};
  Color color{0.58f, 0.56f, 0.5f};
  /// What reaches the sides that the rays miss.
  Color ambient{0.56f, 0.6f, 0.68f};
  /// Cast along the rays and added where they fall, repeating every `patternSize` units: sunlight through waves.
  Picture pattern;
  float patternSize = 4;
  /// The pattern is read texel by texel rather than blended between them: for a soft pattern that lies on the
  /// bodies at about its own size, the same to the eye and a good part cheaper on a processor.
  bool patternByTexel = false;
};

/// The light enabled last is the one that counts.
class Light : public Component, public Lighting {
 public:
  static const Lighting& Current();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace ZUVI
