// Tells, without building it, that a frame of the world would be the last one again: a print of all that it is drawn
// from.
#pragma once

#include <cstdint>

namespace ZUVI {

class FrameHash;
class Picture;
struct TextStyle;
class World;

/// The print of the world at `pixelScale`: its cameras, its nodes and how they stand, and what each visual draws from.
/// 0 where it cannot tell: where a camera's ripple spreads, where a cached layer keeps pictures from frame to frame,
/// or where a visual cannot say what it draws from. Equal prints draw equal frames.
std::uint64_t ScenePrint(World& world, float pixelScale);

/// What a frame draws of `picture`: its place in its texture, its size and borders, and the texture as it stands.
void AddPictureState(FrameHash& print, const Picture& picture);
/// What a text of `style` draws from besides its text.
void AddTextStyleState(FrameHash& print, const TextStyle& style);

}  // namespace ZUVI
