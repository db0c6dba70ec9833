/*
 * Shakes the main camera with an offset laid over its position. Shake sets the strength and time,
 * and OnUpdate passes a fading sine to Add until the time is up. A seconds_ of 0 means no shake.
 */
#include "fish/bosses/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

// Rates that share no rhythm look random, and leave the game's random numbers alone.
constexpr float kRadiansPerSecond[] = {83, 109, 67};

}  // namespace

CameraShake* CameraShake::OfMainCamera() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? &camera->node().GetOrAdd<CameraShake>() : nullptr;
}

void CameraShake::Shake(Vec3 strength, float seconds) {
  strength_ = strength;
  seconds_ = std::max(seconds, 0.0f);
  elapsed_ = 0;
  // OnUpdate does nothing at 0 seconds, so an earlier shake's offset is removed here.
  if (seconds_ == 0) Add(Vec3(0));
}

void CameraShake::OnUpdate() {
  if (seconds_ == 0) return;
  elapsed_ += DeltaTime();
  const float t = std::min(elapsed_ / seconds_, 1.0f);
  Vec3 offset(0);
  for (int axis = 0; axis < 3; ++axis)
    offset[axis] = strength_[axis] * std::sin(kRadiansPerSecond[axis] * elapsed_) * (1 - t);
  Add(offset);
  // At t = 1 the offset just added was zero, so nothing remains.
  if (t == 1) seconds_ = 0;
}

void CameraShake::OnDisabled() {
  Add(Vec3(0));
  seconds_ = 0;
}

void CameraShake::Add(Vec3 offset) {
  node().SetPosition(node().position() + offset - added_);
  added_ = offset;
}

}  // namespace ZUVI
