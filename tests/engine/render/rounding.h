// How far apart two pictures of one screen may lie where the software renderer fills them in other parts.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/render/bitmap.h"

namespace ZUVI {

/// The software renderer fills an upright quad of a picture read at its size eight bits a channel, and rounds it from
/// the corner of the part of the frame that it fills: the same screen drawn in other parts, or whole, differs by up to
/// this many levels of 255 here and there.
constexpr int kPartRounding = 3;

/// The most that a channel of `a` differs from the same channel of `b`, in levels of 255.
inline int MostApart(const Bitmap& a, const Bitmap& b) {
  if (a.pixels.size() != b.pixels.size()) return 255;
  int most = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) most = std::max(most, std::abs(a.pixels[i] - b.pixels[i]));
  return most;
}

}  // namespace ZUVI
