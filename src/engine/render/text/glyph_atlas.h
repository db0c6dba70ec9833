// The glyphs drawn so far, packed into a page that every text shares.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/text/text_layout.h"

namespace ZUVI {

/// When the page is full it starts a new one and forgets the old, which lives on until the frame has been drawn.
class GlyphAtlas {
 public:
  struct Entry {
    /// Null for a blank.
    std::shared_ptr<const Texture> texture;
    Rect uv;
    /// Around the glyph's origin, in pixels of the page, y up.
    Rect bounds;
  };

  static GlyphAtlas& OfThread();

  /// The glyph in a font `pixelSize` high, grown all round by `outline` pixels. Holds until the next call.
  const Entry& Find(const TextLayout::Glyph& glyph, int pixelSize, float outline);

 private:
  static constexpr int kPageSize = 2048;

  struct Shelf {
    int top;
    int height;
    int used;
  };

  /// The top left corner of a free place.
  glm::ivec2 Reserve(int width, int height);

  std::shared_ptr<Texture> page_;
  std::vector<Shelf> shelves_;
  /// By glyph, size, outline in half pixels, and font.
  std::map<std::tuple<std::uint32_t, int, int, const void*>, Entry> entries_;
};

}  // namespace ZUVI
