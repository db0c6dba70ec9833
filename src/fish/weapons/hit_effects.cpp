/*
 * Runs decorative effects that need no caller once their node has started. The splat does its work
 * in OnStarted and leaves a new node behind, the aura and the flame advance by frame time in
 * OnUpdate, and the light shafts run as a task. The aura and the flame switch themselves off at
 * the start when they find nothing below them to show.
 */
#include "fish/weapons/hit_effects.h"

#include "engine/content/markup.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace ZUVI {

void TomatoEffect::OnStarted() {
  Node* parent = node().parent();
  const auto prefab = Service<Resources>().Find<Prefab>(splashEffect);
  if (parent && prefab) {
    Node& splat = prefab->Instantiate(*parent);
    Random& random = Rng();
    // The HUD stands from the screen's centre.
    const Vec2 at = Vec2(random.Real(0.2f, 0.8f) * kScreenWidth, random.Real(0.2f, 0.8f) * kScreenHeight);
    // Taking off half the screen makes the point relative to the centre: on a 1280 wide screen x
    // runs from -384 to 384.
    splat.SetPosition(Vec3(at - Vec2(kScreenWidth, kScreenHeight) * 0.5f, 0));
    const Vec3 size = splat.scale() * random.Real(1, 4);
    // The full size has to be read before this, as zeroing the scale loses it.
    splat.SetScale(0);
    ScaleTo(splat, size, kGrow).Eased(Ease::Linear).OwnedBy(&splat);
    splat.DestroyAfter(kHold);
  }
  // The splat hangs on the parent, so it outlives this node.
  node().Destroy();
}

void GiftBoxAura::OnStarted() {
  if (!node().GetBelow<Visual>()) SetEnabled(false);
}

void GiftBoxAura::OnUpdate() { node().SetRotation(node().rotation() * AngleAxis(rotateSpeed * DeltaTime(), kForward)); }

ZUVI_SCRIPT(GiftBoxAura)

void EffectGodRay::Read(const Markup& markup) { names_ = markup.Words("rays"); }

void EffectGodRay::OnStarted() {
  // Rays already in the list win over the names from the markup, and those win over the children.
  if (listRay.empty()) {
    if (names_.empty()) {
      for (const Ref<Node>& child : node().ChildList()) listRay.push_back(child);
    } else {
      for (const std::string& name : names_)
        if (const Ref<Node> ray = node().Find(name)) listRay.push_back(ray);
    }
  }
  for (const Ref<Node>& ray : listRay)
    if (ray) ray->SetActive(false);
  Start(
      [this]() -> Task {
        // The loop walks a copy, so a change to listRay during the waits cannot break it; a ray
        // that has gone by its turn is skipped, but its wait still runs.
        for (Ref<Node> ray : std::vector(listRay)) {
          if (ray) ray->SetActive(true);
          co_await Seconds(Rng().Int(2, 5));
        }
      },
      "rays");
}

void DelayShowFlame::Read(const Markup& markup) { delayTime = markup.Float("delay", 4); }

void DelayShowFlame::OnStarted() {
  particle = node().GetBelow<ParticleEmitter>();
  if (!particle || delayTime <= 0) SetEnabled(false);
}

void DelayShowFlame::OnUpdate() {
  elapsedTime += DeltaTime();
  if (elapsedTime < delayTime || !particle) return;
  // Keeping the remainder holds the average pace: with a delay of 4, a frame that reaches 4.1
  // leaves 0.1 for the next round.
  elapsedTime -= delayTime;
  particle->Play();
}

ZUVI_SCRIPT(EffectGodRay)
ZUVI_SCRIPT(DelayShowFlame)

}  // namespace ZUVI
