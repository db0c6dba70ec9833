#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/shaper.h"

namespace ZUVI {

GlyphAtlas& GlyphAtlas::OfThread() {
  thread_local GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const TextLayout::Glyph& glyph, int pixelSize, float outline) {
  const auto halves = static_cast<int>(std::lround(outline * 2));
  const std::tuple<std::uint32_t, int, int, const void*> key(glyph.index, pixelSize, halves, glyph.font);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

  const auto [bitmap, offset] = Rasterise(glyph, pixelSize / kShapingSize, halves / 2.0f);
  if (bitmap.empty() || std::max(bitmap.width, bitmap.height) > kPageSize) return entries_[key];
  const glm::ivec2 corner = Reserve(bitmap.width, bitmap.height);
  page_->Write(corner.x, corner.y, bitmap);
  return entries_[key] = {
             .texture = page_,
             .uv = {Vec2(corner.x, corner.y + bitmap.height) / float{kPageSize},
                    Vec2(corner.x + bitmap.width, corner.y) / float{kPageSize}},
             .bounds = {Vec2(offset.x, -offset.y - bitmap.height), Vec2(offset.x + bitmap.width, -offset.y)}};
}

glm::ivec2 GlyphAtlas::Reserve(int width, int height) {
  const int shelfHeight = (height + 7) / 8 * 8;
  for (Shelf& shelf : shelves_) {
    const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 5 / 4;
    if (suits && shelf.used + width <= kPageSize) return {std::exchange(shelf.used, shelf.used + width), shelf.top};
  }
  int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (!page_ || top + shelfHeight > kPageSize) {
    page_ = std::make_shared<Texture>("glyphs", Bitmap::Clear(kPageSize, kPageSize));
    shelves_.clear();
    entries_.clear();
    top = 0;
  }
  shelves_.push_back({top, shelfHeight, width});
  return {0, top};
}

}  // namespace ZUVI
