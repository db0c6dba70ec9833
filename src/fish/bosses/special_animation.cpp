/*
 * Ticks count through a quiet spell, then draw for a meal, which pauses the mover and plays "Eat"
 * until a delayed callback sends the fish swimming again. `pauseUpdate` joins the two halves: set
 * as a meal starts and cleared by that callback, it keeps meals from overlapping.
 */
#include "fish/bosses/special_animation.h"

#include "engine/anim/animator.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/spawn_manager.h"

namespace ZUVI {

void SpecialAnimation::Read(const Markup& markup) {
  rate = markup.Float("rate", rate);
  animDuration = markup.Float("duration", animDuration);
}

void SpecialAnimation::OnStarted() {
  unitLive_ = node().Get<BaseObject>();
  fishMover_ = node().Get<FishMover>();
  anim_ = node().GetBelow<Animator>();
  spawner_ = SpawnManager::current();
  pauseUpdate = false;
  if (!anim_ || !anim_->HasState("Eat")) {
    SetEnabled(false);
    return;
  }
  if (rate > 0) Every(1 / rate, 1 / rate, [this] { UpdateTime(); }, "eat ticks");
}

void SpecialAnimation::OnEnabled() {
  frame_ = 0;
  pauseUpdate = false;
}

bool SpecialAnimation::isEating() const { return pauseUpdate && unitLive_ && unitLive_->IsAlive(); }

void SpecialAnimation::UpdateTime() {
  if (pauseUpdate || !enabled()) return;
  if (!unitLive_) unitLive_ = node().Get<BaseObject>();
  // Death sets the same flag as a meal, and the return callback leaves it set for a dead fish, so
  // `isEating` also has to check for life.
  if (unitLive_ && !unitLive_->IsAlive()) {
    pauseUpdate = true;
    return;
  }
  if (!spawner_) spawner_ = SpawnManager::current();
  if (spawner_ && spawner_->isPlayCaTran) {
    // A tide restarts the count, so 90 quiet ticks follow it: nine seconds at a rate of 10.
    frame_ = 0;
    return;
  }
  if (++frame_ <= kQuietTicks) return;
  if (Rng().Int(0, 100) >= kEatChancePercent) return;
  if (fishMover_) fishMover_->SetPaused(true);
  if (anim_) anim_->Play("Eat");
  ReturnToSwimAfter(animDuration);
  pauseUpdate = true;
  // Ticks during the meal return early, so the next quiet spell counts from its end.
  frame_ = 0;
}

void SpecialAnimation::ReturnToSwimAfter(float time) {
  After(
      time,
      [this] {
        // A fish that died meanwhile keeps still: its death holds it.
        if (unitLive_ && !unitLive_->IsAlive()) return;
        // Ice or stone that came meanwhile keeps the fish where it is until it ends.
        const bool held = unitLive_ && (unitLive_->IsFrozen() || unitLive_->IsStone() || unitLive_->IsPaused());
        // Only the mover stays paused for a held fish; "Swim" and the ticks resume regardless.
        if (fishMover_ && !held) fishMover_->SetPaused(false);
        if (anim_ && anim_->HasState("Swim")) anim_->Play("Swim");
        pauseUpdate = false;
      },
      "return to swim");
}

ZUVI_SCRIPT(SpecialAnimation)

}  // namespace ZUVI
