#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/render/text/shaper.h"
#include "engine/render/texture_preparation.h"

namespace ZUVI {
namespace {

/// The height of a page that holds `rows` rows: a power of two, so that scaling the glyphs' coordinates is exact.
int RowsFor(int rows) {
  return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(rows))), GlyphAtlas::kFirstRows,
                    GlyphAtlas::kPageSize);
}

}  // namespace

GlyphAtlas& GlyphAtlas::OfThread() {
  thread_local GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const TextLayout::Glyph& glyph, int pixelSize, float outline) {
  // The texts draw from the grown page from the frame after the device has it whole.
  if (next_ && next_->IsHeld()) MoveTo(std::exchange(next_, nullptr));
  if (growing_.valid()) TakeGrowing(false);
  const auto halves = static_cast<int>(std::lround(outline * 2));
  const Key key(glyph.index, pixelSize, halves, glyph.font);
  const bool large = pixelSize >= kLargePixels;
  std::map<Key, Entry>& entries = large ? large_entries_ : entries_;
  large_drawn_ = large_drawn_ || large;
  if (const auto found = entries.find(key); found != entries.end()) return found->second;

  const auto [bitmap, offset] = Rasterise(glyph, pixelSize / kShapingSize, halves / 2.0f);
  if (bitmap.empty() || std::max(bitmap.width, bitmap.height) > kPageSize) return entries[key];
  const auto [corner, page] =
      large ? ReserveLarge(bitmap.width, bitmap.height) : Place{Reserve(bitmap.width, bitmap.height), page_};
  page->Write(corner.x, corner.y, bitmap);
  if (next_ && !large) next_->Write(corner.x, corner.y, bitmap);
  const Vec2 size(page->width(), page->height());
  return entries[key] = {
             .texture = page,
             .uv = {Vec2(corner.x, corner.y + bitmap.height) / size, Vec2(corner.x + bitmap.width, corner.y) / size},
             .bounds = {Vec2(offset.x, -offset.y - bitmap.height), Vec2(offset.x + bitmap.width, -offset.y)}};
}

void GlyphAtlas::StartOver() {
  if (!page_ || page_->height() <= kFirstRows) return;
  // The memory being made for a page grown ahead is of no use to the next one.
  if (growing_.valid()) growing_.wait();
  growing_ = {};
  page_ = nullptr;
  next_ = nullptr;
  shelves_.clear();
  entries_.clear();
}

void GlyphAtlas::FrameBuilt(double now) {
  ++frames_;
  if (std::exchange(large_drawn_, false)) {
    large_used_ = frames_;
    large_used_at_ = now;
    return;
  }
  if (!large_shelves_.empty() &&
      (frames_ - large_used_ > kLargeKeptFrames || now - large_used_at_ >= kLargeKeptSeconds)) {
    // The frame just built draws none of them; one built before that still shows them holds their pages until it has
    // been drawn.
    large_shelves_.clear();
    large_entries_.clear();
  }
}

GlyphAtlas::Place GlyphAtlas::ReserveLarge(int width, int height) {
  // The letters of one large text differ in height by a third or more, outlined or not: coarser shelves keep them
  // together.
  const int shelfHeight = (height + 31) / 32 * 32;
  for (LargeShelf& shelf : large_shelves_) {
    const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
    if (suits && shelf.used + width <= shelf.page->width())
      return {{std::exchange(shelf.used, shelf.used + width), shelf.top}, shelf.page};
  }
  if (!large_shelves_.empty()) {
    const LargeShelf& last = large_shelves_.back();
    const int top = last.top + last.height;
    if (width <= last.page->width() && top + shelfHeight <= last.page->height()) {
      std::shared_ptr<Texture> page = last.page;
      large_shelves_.push_back({top, shelfHeight, width, page});
      return {{0, top}, std::move(page)};
    }
  }
  // Seldom written to, and never copied to grow.
  const auto page = std::make_shared<Texture>(
      "large glyphs", Bitmap::Clear(std::max(kLargeWidth, width), std::max(kLargeRows, shelfHeight)));
  large_shelves_.push_back({0, shelfHeight, width, page});
  return {{0, 0}, page};
}

glm::ivec2 GlyphAtlas::Reserve(int width, int height) {
  const int shelfHeight = (height + 7) / 8 * 8;
  for (Shelf& shelf : shelves_) {
    const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 5 / 4;
    if (suits && shelf.used + width <= kPageSize) return {std::exchange(shelf.used, shelf.used + width), shelf.top};
  }
  int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (!page_ || top + shelfHeight > kPageSize) {
    page_ = std::make_shared<Texture>("glyphs", Bitmap::Clear(kPageSize, RowsFor(shelfHeight)));
    next_ = nullptr;
    shelves_.clear();
    entries_.clear();
    top = 0;
  } else if (top + shelfHeight > page_->height()) {
    // Full before the device had the page grown ahead: the frame that draws it copies what is left.
    if (growing_.valid()) TakeGrowing(true);
    MoveTo(next_ && next_->height() >= top + shelfHeight ? std::exchange(next_, nullptr) : Grown(top + shelfHeight));
    next_ = nullptr;
  }
  shelves_.push_back({top, shelfHeight, width});
  const int left = page_->height() - top - shelfHeight;
  if (!next_ && !growing_.valid() && page_->height() < kPageSize &&
      left < std::max(page_->height() / kGrowAheadShare, 2 * shelfHeight)) {
    // The rows that hold glyphs by the time it is there, as far as the page can tell.
    const int width = page_->width(), height = RowsFor(page_->height() * 2);
    const int touched = std::min(height, top + shelfHeight + page_->height() / kGrowAheadShare);
    growing_ = std::async(std::launch::async, [width, height, touched] {
      const std::size_t row = static_cast<std::size_t>(width) * 4;
      Bitmap memory{width, height, std::vector<std::uint8_t>(row * height)};
      ForgetPages(memory.pixels.data() + row * touched, row * (height - touched));
      return memory;
    });
  }
  return {0, top};
}

void GlyphAtlas::TakeGrowing(bool wait) {
  if (!wait && growing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  Bitmap memory = growing_.get();
  // Grown meanwhile, or a page of its own begun.
  if (next_ || memory.height <= page_->height()) return;
  next_ = Grown(memory.height, std::move(memory));
  PrepareTexture(*next_);
}

std::shared_ptr<Texture> GlyphAtlas::Grown(int rows, Bitmap memory) const {
  // Only the rows that hold glyphs are copied: the others stay clear without taking memory.
  return page_->Taller(RowsFor(rows), shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height,
                       std::move(memory));
}

void GlyphAtlas::MoveTo(std::shared_ptr<Texture> grown) {
  // Both heights are powers of two, so that the glyphs' coordinates are scaled exactly and draw the same texels.
  const float scale = static_cast<float>(page_->height()) / grown->height();
  for (auto& [key, entry] : entries_) {
    if (entry.texture != page_) continue;
    entry.texture = grown;
    entry.uv.min.y *= scale;
    entry.uv.max.y *= scale;
  }
  page_ = std::move(grown);
}

}  // namespace ZUVI
