// Between the screen, where cannons, bullets, touches and effects live, and the world where the fish swim: the same
// plane in the CC2D view, a perspective seen by the main camera in the 3D view.
#pragma once

#include <vector>

#include "base/math.h"

namespace ZUVI {

class BaseObject;
class Node;

namespace PosConverter {

/// The layer of what stands in screen pixels in the 3D view: a camera of its own draws it over the sea.
inline constexpr int kScreenLayer = 5;
/// Where the 3D view's fish swim, as distances from the camera.
inline constexpr float kNearest = 4.5f, kFarthest = 8.5f;

/// Whether the room shows the 3D view.
bool Is3D();
/// Whether a screen point lies in the screen's inner part: from 1 - `share` to `share` of its width and of its height
/// (0.9: the inner 80 %).
bool OnInnerScreen(Vec2 screen, float share = 0.9f);
/// A fish's place on the screen, in logical pixels.
Vec2 ScreenOf(const BaseObject& fish);
/// A point of the fish's world on the screen, in logical pixels.
Vec2 ScreenOf(Vec3 world);
/// The world point under a screen point at a distance from the camera.
Vec3 WorldOf(Vec2 screen, float depth);
/// The nearest living fish under a screen point; with a lock, only that fish.
BaseObject* FishAt(Vec2 screen, int lockFishId = 0);
/// Puts a node that was made under a screen-space parent on that parent's layer, with all below it.
void AdoptLayer(Node& node);

}  // namespace PosConverter

/// Where effects in screen pixels go: coins, amounts, nets, lock marks. The scene's node "Effects".
Node& EffectLayer();

}  // namespace ZUVI
