/*
 * Draws the short-lived pictures of the boss guns. Each effect spawns its own nodes, starts their
 * tweens and books their destruction at once, so a caller has nothing to keep or clean up. No
 * state is shared between calls, and a picture that cannot be spawned is simply left out. Nothing
 * here hits a fish or reports to the server.
 */
#include "fish/bosses/boss_gun_effects.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bosses/effect_spawn.h"

namespace ZUVI {
namespace {

constexpr int kMermaidRings = 10;
constexpr float kMermaidReach = 1280;
/// The chain's picture is this long before it is stretched between its ends.
constexpr float kChainLength = 400;

}  // namespace

void PlayCentaurArrow(Vec2 from, Vec2 to, float seconds) {
  Node* arrow = SpawnEffect("BulletCentaurMoving");
  if (!arrow) return;
  arrow->SetPosition(Vec3(from, -5));
  arrow->SetAngle(AngleOf(to - from));
  MoveTo(*arrow, to, seconds).OnComplete([to] {
    Node* burst = SpawnEffect("CentaurSkillParticle");
    if (!burst) return;
    burst->SetPosition(Vec3(to, -5));
    burst->SetScale(0.3f);
    ScaleTo(*burst, 1.1f, 0.35f).Eased(Ease::OutQuad);
    FadeTo(*burst, 0, 0.3f).Delay(0.3f);
    burst->DestroyAfter(0.6f);
  });
  // The arrow outlives its flight by a hundredth of a second, so that the move completes and sets
  // off the burst before the node goes.
  arrow->DestroyAfter(seconds + 0.01f);
}

void PlayMermaid(Vec2 muzzle, float angle) {
  const Vec2 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
  for (int i = 0; i < kMermaidRings; ++i) {
    Node* ring = SpawnEffect("MermaidSpecialEffect");
    if (!ring) return;
    // The rings leave one after another and swell as they roll on, the first ones farthest.
    const float delay = 0.06f * static_cast<float>(i);
    ring->SetPosition(Vec3(muzzle, -5));
    ring->SetAngle(angle);
    ring->SetScale(0.2f);
    ring->SetOpacity(0);
    FadeTo(*ring, 1, 0.1f).Delay(delay);
    // Each ring goes 4% less far than the one before: ring 0 rolls 1280 pixels, ring 9 rolls 1280
    // * 0.64 = 819, leaving at 0.54 s and arriving at 1.94 s, within its 2 s.
    MoveTo(*ring, muzzle + direction * (kMermaidReach * (1 - 0.04f * static_cast<float>(i))), 1.4f)
        .Delay(delay)
        .Eased(Ease::OutQuad);
    ScaleTo(*ring, 1.0f + 0.05f * static_cast<float>(i), 1.4f).Delay(delay);
    FadeTo(*ring, 0, 0.4f).Delay(delay + 1.2f);
    ring->DestroyAfter(2);
  }
}

void PlayStoneDust(Vec2 at) {
  Node* dust = SpawnEffect("MedusaStoneDust");
  if (!dust) return;
  dust->SetPosition(Vec3(at, -5));
  dust->SetScale(0.4f);
  ScaleTo(*dust, 1.2f, 0.5f).Eased(Ease::OutQuad);
  FadeTo(*dust, 0, 0.4f).Delay(0.3f);
  dust->DestroyAfter(0.7f);
}

void PlayChainLink(Vec2 from, Vec2 to, std::string_view prefab) {
  Node* link = SpawnEffect(prefab);
  if (!link) return;
  const Vec2 span = to - from;
  link->SetPosition(Vec3((from + to) / 2.0f, -5));
  link->SetAngle(AngleOf(span));
  // The picture sits on the midpoint and is stretched to the span: 200 pixels give a scale of 0.5.
  // The floor of 0.05 keeps a link between two nearly equal points from vanishing.
  link->SetScale(Vec3(std::max(0.05f, glm::length(span) / kChainLength), 0.4f, 1));
  ScaleTo(*link, Vec3(std::max(0.05f, glm::length(span) / kChainLength), 1, 1), 0.12f).Eased(Ease::OutQuad);
  FadeTo(*link, 0, 0.3f).Delay(0.45f);
  link->DestroyAfter(0.75f);
}

}  // namespace ZUVI
