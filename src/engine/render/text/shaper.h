// Shapes and wraps text with Pango, and draws single glyphs with Cairo.
#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_layout.h"

namespace ZUVI {

TextLayout Shape(const RichText& text, const TextStyle& style, const LayoutLimits& limits);

struct GlyphImage {
  /// White, unless the glyph has colours of its own. Empty for a blank.
  Bitmap bitmap;
  /// From the glyph's origin to the bitmap's top left corner, y down.
  glm::ivec2 offset{0};
};

/// The glyph at `scale` times its shaped size, grown all round by `outline` pixels.
GlyphImage Rasterise(const TextLayout::Glyph& glyph, float scale, float outline);

/// The glyph's outlines at its shaped size, as closed polygons with y up.
std::vector<std::vector<Vec2>> Contours(const TextLayout::Glyph& glyph);

}  // namespace ZUVI
