#include "fish/objects/fish_mover.h"

#include <cmath>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace ZUVI {

void FishMover::Play(std::vector<Vec3> wayPoints, float duration, float delay) {
  if (wayPoints.empty()) return Reset();
  Play(Path(std::move(wayPoints)), duration, delay);
}

void FishMover::Play(Path path, float duration, float delay) {
  path_.emplace(std::move(path));
  duration_ = std::max(duration, 0.1f);
  delay_ = delay;
  elapsed_ = 0;
  paused_ = false;
  Place(0);
}

void FishMover::Reset() {
  path_.reset();
  speed = 1;
  elapsed_ = 0;
  delay_ = 0;
  paused_ = false;
  turns = true;
  face3D = false;
  fromAbove = false;
  nemoStopMovingPoint = -1;
}

void FishMover::OnUpdate() {
  if (!path_ || paused_) return;
  // A fish's way runs with the tweens: faster while the sea clears for a boss.
  const float step = DeltaTime() * TweenTimeScale();
  if (delay_ > 0) {
    delay_ -= step;
    return;
  }
  elapsed_ += step * Rate() * speed;
  if (elapsed_ >= duration_) {
    Place(1);
    path_.reset();
    if (onEnd) onEnd();
    return;
  }
  Place(elapsed_ / duration_);
}

float FishMover::Rate() const {
  const int stop = nemoStopMovingPoint;
  if (stop < 1 || stop + 1 >= path_->WayPointCount()) return 1;
  const float walked = elapsed_ / duration_;
  return walked >= path_->FractionOf(stop) && walked < path_->FractionOf(stop + 1) ? kNemoRate : 1;
}

void FishMover::Place(float fraction) {
  const Vec3 here = path_->At(fraction);
  node().SetPosition(here);
  if (!turns) return;
  // The look-ahead of the curve gives the heading; a fish keeps its belly down by mirroring, never by rolling over.
  const Vec3 ahead = path_->At(std::min(fraction + 0.001f, 1.0f));
  const Vec3 behind = path_->At(std::max(fraction - 0.001f, 0.0f));
  Face(here, ahead - behind);
}

void FishMover::Face(Vec3 here, Vec3 heading) {
  if (face3D) {
    if (glm::length(heading) > 1e-5f) node().LookAt(here + heading);
    return;
  }
  if (fromAbove) {
    // The camera looks along +z, so a back turned to -z faces it.
    const Vec3 flat(heading.x, heading.y, 0);
    if (glm::length(flat) > 1e-4f) node().LookAt(here + flat, Vec3(0, 0, -1));
    return;
  }
  if (glm::length(Vec2(heading)) < 1e-4f) return;
  node().SetAngle(glm::degrees(std::atan2(heading.y, heading.x)));
  if (!std::exchange(spriteSought_, true)) sprite_ = node().Peek<Sprite>();
  if (sprite_) sprite_->flipY = heading.x < 0;
}

}  // namespace ZUVI
