// The glyphs drawn so far, packed into a page that every text shares.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/text/text_layout.h"

namespace ZUVI {

/// The page is as tall as its glyphs need, in powers of two, since the device keeps every row of it: it grows to
/// twice its height, its glyphs copied over, while it can, and when it is full at its largest it starts a new one. The
/// old one is forgotten, and lives on until the frame has been drawn.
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

  /// The page's width, and its greatest height.
  static constexpr int kPageSize = 2048;
  /// The height of a new page.
  static constexpr int kFirstRows = 512;

  /// The glyph in a font `pixelSize` high, grown all round by `outline` pixels. Holds until the next call.
  const Entry& Find(const TextLayout::Glyph& glyph, int pixelSize, float outline);

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  /// The top left corner of a free place.
  glm::ivec2 Reserve(int width, int height);
  /// A page at least `rows` high, twice as high as before or more, that holds the glyphs of the one before.
  void Grow(int rows);

  std::shared_ptr<Texture> page_;
  std::vector<Shelf> shelves_;
  /// By glyph, size, outline in half pixels, and font.
  std::map<std::tuple<std::uint32_t, int, int, const void*>, Entry> entries_;
};

}  // namespace ZUVI
