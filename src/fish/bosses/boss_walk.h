// How the bosses of the 2D and 3D views walk and turn. In the 3D view they walk in depth, from far off the sides
// (z 10, x up to ±18) to the front of the sea (z 3); in the 2D view the sea is seen from above, one unit of a walk
// being kTopViewStep pixels from the middle of the screen, and the same 3D figures lie tilted towards the camera.
#pragma once

#include "base/math.h"
#include "engine/tween/tween.h"

namespace ZUVI {

class Node;

namespace BossWalk {

/// The 3D view's depths: the front of the sea, where bosses attack, and the far sea, where they come and go.
inline constexpr float kFront = 3, kFar = 10;
/// How far off the middle a boss of the 3D view starts and ends, out of sight.
inline constexpr float kOutOfSight = 18;
/// Pixels of the 2D view to a unit of a walk.
inline constexpr float kTopViewStep = 100;
/// Pixels of the 2D view to a unit of a boss's figure and its effects.
inline constexpr float kTopViewFigure = 160;
/// How far in front of the fish of the 2D view the bosses walk.
inline constexpr float kTopViewLift = 300;
/// How big a boss's figure and effects are in the current view: 1 in the 3D view.
float FigureScale();

/// Whether the room shows the 2D view from above; the 3D view otherwise.
bool IsTopView();
/// A point of a walk as the current view places it: as it stands in the 3D view, in pixels about the middle of the
/// screen in the 2D view.
Vec3 Place(Vec3 point);
/// The world point under a screen point (logical pixels) at a distance from the 3D view's camera; the point itself in
/// the 2D view.
Vec3 UnderScreen(Vec2 screen, float depth);
/// The screen point (logical pixels) of a world point.
Vec2 ScreenOf(Vec3 world);
/// The x of a walk's point under a screen point at depth 3, in walk units of the current view.
float XUnderScreen(float screenX);

/// A steady walk to a point of the current view (see Place), which `StopWalking` ends.
Tween WalkTo(Node& boss, Vec3 point, float seconds);
/// Ends the walks, leaving the boss where it is; the turns and the spin go on.
void StopWalking(Node& boss);

/// To Euler angles by the shortest way; at once for no time.
Tween TurnTo(Node& boss, Vec3 angles, float seconds, Space space = Space::Local);
/// Turns the boss's face (+z) along a world direction, by the shortest way.
Tween LookAlong(Node& boss, Vec3 direction, float seconds);
/// Adds turns about the up axis, the world's or the boss's own: a spin of 600 degrees turns it one and two-thirds.
Tween Spin(Node& boss, float degrees, float seconds, Space space);
/// Writes the turn as it stands without its tilt about x: the quaternion's x is dropped, and the rest made whole.
void DropTilt(Node& boss);

}  // namespace BossWalk
}  // namespace ZUVI
