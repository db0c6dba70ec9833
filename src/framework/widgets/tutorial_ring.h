// The tutorials' ring around what a step points at: it keeps its band off the texts on the screen, holds its target's
// own label in its hole where it can, and has its finger point from above where, below, it would hide a text.
#pragma once

#include <span>
#include <vector>

#include "base/math.h"

namespace ZUVI {

class Node;

/// Where the ring picture's band lies, from its centre, at scale 1: its dashes begin at `inner`, its yellow stroke
/// ends at `outer`.
struct RingBand {
  float inner = 0;
  float outer = 0;
  /// The band of the ring picture drawn `side` points across, swelling to `pulse` times its size as it pulses.
  static RingBand OfRing(float side, float pulse = 1);
};

/// The scale to draw the ring at, centred on `centre`, so that its band crosses none of `texts` (rectangles on the
/// screen): `scale` itself when it crosses none, else the largest round ring down to `smallest`, else one as wide but
/// flatter, else one as tall but narrower, else `scale`. A text wholly inside the ring or wholly outside it is not
/// crossed.
Vec2 RingScaleClearOf(Vec2 centre, Vec2 scale, std::span<const Rect> texts, float smallest, const RingBand& band);

/// `scale` widened, up to `widest`, so that each of `own` (the target's own words, such as a button's label) lies in
/// the ring's hole rather than under its band; a text too tall for the hole leaves it as it is.
Vec2 RingScaleHolding(Vec2 centre, Vec2 scale, std::span<const Rect> own, float widest, const RingBand& band);

/// The visible texts of the scene and of what outlives it (the top bar, the popups), but those under `overlay`; those
/// under `target` go to `own`, the others are returned. With `within`, only those under it count: the popup that the
/// target stands in, which covers what lies behind it.
std::vector<Rect> TextsOnScreen(const Node* overlay, const Node* target, std::vector<Rect>& own,
                                const Node* within = nullptr);

/// Whether a finger standing at `place`, `size` large about its `pivot` (shares of its size from its bottom left),
/// would hide one of `texts` as it points up from below. One that would stands mirrored about its place's height,
/// above its target, pointing down.
bool FingerHidesText(Vec2 place, Vec2 size, Vec2 pivot, std::span<const Rect> texts);

/// How much of `texts` the finger hides, as FingerHidesText places it: where it hides some both below and above, it
/// stands where it hides less.
float TextHiddenByFinger(Vec2 place, Vec2 size, Vec2 pivot, std::span<const Rect> texts);

}  // namespace ZUVI
