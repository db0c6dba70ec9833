/*
 * Plays one delayed ripple on the main camera for each time the component is turned on. The caller
 * gets it from OnMainCamera, sets startPos and enables it; OnEnabled arms the drop, OnUpdate lets
 * it fall once the delay has passed, and OnDisabled calms the water.
 */
#include "fish/bosses/ripple_effect_of_boom.h"

#include "engine/render/camera.h"
#include "engine/render/ripple.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {

RippleEffectOfBoom* RippleEffectOfBoom::OnMainCamera() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  if (RippleEffectOfBoom* found = camera->node().Peek<RippleEffectOfBoom>()) return found;
  RippleEffectOfBoom& made = camera->node().Add<RippleEffectOfBoom>();
  // Kept off at first, because turning it on arms a drop and the caller has yet to choose the
  // place.
  made.SetEnabled(false);
  return &made;
}

void RippleEffectOfBoom::OnCreated() {
  Ripple& ripple = node().GetOrAdd<Ripple>();
  // A sharp rise, then waves that ring down to calm.
  ripple.waveform = {{0, 0.5f},     {0.05f, 1},     {0.15f, 0.1f},  {0.25f, 0.8f},  {0.35f, 0.3f}, {0.45f, 0.6f},
                     {0.55f, 0.4f}, {0.65f, 0.55f}, {0.75f, 0.46f}, {0.85f, 0.52f}, {0.99f, 0.5f}};
  ripple.SetEnabled(false);
  ripple_ = &ripple;
}

void RippleEffectOfBoom::OnEnabled() {
  // Every turning on arms a drop, also one that comes before the last one fell.
  pending_ = true;
  timer_ = 0;
  if (ripple_) {
    // Copied just here, so changed strengths wait for the next turning on, while startPos is read
    // when the drop falls.
    ripple_->speed = waveSpeed;
    ripple_->refraction = refractionStrength;
    ripple_->reflection = reflectionStrength;
    ripple_->Calm();
    ripple_->SetEnabled(true);
  }
}

void RippleEffectOfBoom::OnUpdate() {
  if (!pending_) return;
  timer_ += DeltaTime();
  if (timer_ <= kDropInterval) return;
  pending_ = false;
  timer_ -= kDropInterval;
  ++dropCount_;
  if (ripple_) ripple_->Drop(startPos);
}

void RippleEffectOfBoom::OnDisabled() {
  dropCount_ = 0;
  pending_ = false;
  if (ripple_) {
    ripple_->Calm();
    ripple_->SetEnabled(false);
  }
}

}  // namespace ZUVI
