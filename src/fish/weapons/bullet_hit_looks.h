// What a bullet's hit shows besides the seat's net: a boss gun's own explosion, the water bubble, and how often a big
// fish answers a hit with its injured reaction.
#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"

namespace ZUVI {

/// The divisor that thins a kind's injured reaction: it plays only for bullet ids that are multiples of it, never for
/// 0; nothing for a kind that reacts to every hit. The CC2D view's bosses react to every hit.
std::optional<int> InjuredAnimDivisor(int kind, bool cc2d);
bool PlaysInjuredAnim(int kind, int bulletId, bool cc2d);

/// The explosion of a boss gun's bullet: Centaur, Poseidon, Mermaid, Cerberus and Dragon have their own; empty for
/// every other kind, which casts its net.
std::string_view GunExplosionOf(int bulletKind);

/// Makes the water bubbles of the 2D and 3D seas as the room opens, so that no hit has to.
void PrewarmBulletHitLooks();
/// At `at`, on the effect layer: the gun's explosion when it has one (true), and outside the CC2D view a water bubble
/// that rises for a while. False when the caller casts the net.
bool PlayBulletHitLooks(int bulletKind, Vec2 at);

}  // namespace ZUVI
