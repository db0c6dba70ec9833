// The tremble of the view of the sea when a boss strikes the ground. It stays on the camera from one shake to the
// next, so that a boss that shakes the room at every stamp makes nothing as it does.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class CameraShake : public Component {
 public:
  /// The one on the room's main camera, added the first time; null when there is no camera.
  static CameraShake* OfMainCamera();

  /// Trembles by up to `strength` along each axis, less and less over `seconds`, and leaves the camera where it
  /// would have been. A shake that comes during another takes its place.
  void Shake(Vec3 strength, float seconds);
  bool IsShaking() const { return seconds_ > 0; }

 private:
  void OnUpdate() override;
  void OnDisabled() override;
  /// Moves the camera by the change of the offset that the shake adds.
  void Add(Vec3 offset);

  Vec3 strength_{0};
  float seconds_ = 0;
  float elapsed_ = 0;
  Vec3 added_{0};
};

}  // namespace ZUVI
