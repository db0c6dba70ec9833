// A font whose characters are pictures: gold digits and the like.
#pragma once

#include <unordered_map>

#include "engine/render/picture.h"

namespace ZUVI {

/// Each glyph is as wide as its picture and centred on the line. A character without one leaves a narrow gap.
struct PictureFont {
  /// The height of a line in logical pixels. Text of this size shows the pictures at their own size.
  float height = 0;
  /// Added between glyphs; may be negative.
  float spacing = 0;
  std::unordered_map<char32_t, Picture> glyphs;
};

}  // namespace ZUVI
