/*
 * Carries what every boss shares: the blinking deaths, the floor light that makes way for a boss,
 * and the questions about its hittable body. The blinks are laid out in full as timed tasks when
 * the death starts, so nothing runs each frame. Arrival and departure are a pair: EnableInRoom
 * switches the floor's light off and DisableInRoom switches it back on.
 */
#include "fish/bosses/base_boss.h"

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/boss_spawner.h"
#include "fish/bosses/boss_walk.h"
#include "fish/objects/base_object.h"
#include "fish/weapons/background_dynamic_2d.h"

namespace ZUVI {

BaseObject* BaseBoss::body() const {
  const Ref<Node> hit = node().Find("Hit");
  return hit ? hit->Get<BaseObject>().get() : nullptr;
}

void BaseBoss::BlinkAndFade() {
  const Ref<Node> look = node().Find("Look");
  if (!look) return node().DestroyAfter(0.5);
  // 21 changes of tint, red first, each wait a tenth shorter than the one before.
  float at = 0, interval = 0.5f;
  for (int change = 0; change < 21; ++change) {
    const bool red = change % 2 == 0;
    After(at, [look, red] {
      look->Walk([red](Node& each) {
        if (const Ref<Sprite> sprite = each.Get<Sprite>())
          sprite->SetColor(red ? Color{1, 0.25f, 0.25f, 1} : Color{1, 1, 1, 1});
      });
    });
    at += interval;
    interval *= 0.9f;
  }
  // The fade ends at 0.5 + 4 = 4.5 s, just as the node is destroyed; the last tint, at about 4.39
  // s, still falls before that.
  FadeTo(*look, 0, 4).Delay(0.5f);
  node().DestroyAfter(4.5);
}

void BaseBoss::Blink(std::function<void(bool dead)> look, bool atOnce) {
  Stop("blink");
  float at = atOnce ? 0 : 0.5f, interval = 0.5f;
  for (int change = 0; change < 21; ++change) {
    const bool dead = change % 2 == 0;
    After(at, [look, dead] { look(dead); }, "blink");
    // With `atOnce` the first wait is still to come, so it is not shortened yet: changes fall at
    // 0, 0.5 and 0.95 s, otherwise at 0.5, 0.95 and 1.355 s.
    if (change > 0 || !atOnce) interval *= 0.9f;
    at += interval;
  }
}

void BaseBoss::ShowLightShadow(bool on) {
  if (!BossWalk::IsTopView()) return;
  if (const Ref<BackgrounDynamic2D> floor = World::Current().FindComponent<BackgrounDynamic2D>())
    floor->ControlLightShadow(on);
}

void BaseBoss::EnableInRoom() { ShowLightShadow(false); }

void BaseBoss::EndVisit() { BossSpawner::EndOfPath(*this); }

void BaseBoss::DisableInRoom() {
  ShowLightShadow(true);
  BossSpawner::BossGone(*this);
}

bool BaseBoss::IsAliveInRoom() const {
  const BaseObject* own = body();
  return own && own->IsAlive();
}

}  // namespace ZUVI
