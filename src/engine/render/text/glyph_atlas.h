// The glyphs drawn so far, packed into a page that every text shares.
#pragma once

#include <algorithm>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/text/text_layout.h"

namespace ZUVI {

/// The page is as tall as its glyphs need, in powers of two, since the device keeps every row of it: it grows to
/// twice its height, its glyphs copied over, while it can, and when it is full at its largest it starts a new one. The
/// old one is forgotten, and lives on until the frame has been drawn.
///
/// Copying a grown page to the device costs the frame that first draws it milliseconds, so a page grows ahead, once
/// its shelves come near its bottom: the grown page is listed for the device, which copies it a band a frame, and
/// takes every glyph written meanwhile too; the texts go on drawing from the page they have until the device holds
/// the grown one, or until it is full. The memory of the grown page is made on a thread of its own first, its rows
/// that hold glyphs touched there: fresh pages cost the frame that touches them about 0.7 ms a megabyte.
///
/// The glyphs of texts drawn at `kLargePixels` or more, such as a grand catch's amount, go to pages of their own, so
/// that a few seconds of large letters do not grow the shared page for the rest of the run: once a frame is built
/// that draws none of them, `kLargeKeptFrames` built frames or `kLargeKeptSeconds` after the last that drew from them,
/// they are let go. The seconds count for a screen that builds few frames, at rest or seldom drawn, which would
/// otherwise keep them long after they were last shown. Their shelves stack on one page while it has room,
/// so that the large texts of a moment, their short letters, outlines and shadows among them, draw from one page in
/// one batch.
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
  /// A page grows ahead once its shelves come within a sixteenth of its height of its bottom, or within twice the
  /// height of the last shelf, so that the next shelf still fits while the device copies the grown page.
  static constexpr int kGrowAheadShare = 16;
  /// The glyphs of this size and larger are kept on the pages of large glyphs: those of letters seen 80 pixels high
  /// and more, while smaller ones are drawn from glyphs of at most 80 pixels.
  static constexpr int kLargePixels = 100;
  /// The width and height of a page of large glyphs, unless one glyph is wider or taller.
  static constexpr int kLargeWidth = 1024, kLargeRows = 512;
  /// How many built frames, or seconds of real time, the pages of large glyphs outlive their last use by: at the
  /// frame rate of a moving screen the two are alike.
  static constexpr int kLargeKeptFrames = 90;
  static constexpr double kLargeKeptSeconds = 1.5;

  /// The glyph in a font `pixelSize` high, grown all round by `outline` pixels. Holds until the next call.
  const Entry& Find(const TextLayout::Glyph& glyph, int pixelSize, float outline);
  /// Counts a frame built at `now`, in seconds of real time, once its texts have been drawn, and lets the pages of
  /// large glyphs go when no text has drawn from them for a while.
  void FrameBuilt(double now);
  /// As a new scene comes in: a page grown past its first height for the scenes before starts over, and the glyphs
  /// that the new one writes go to a page of their own, at the height that they need. The old page goes once no frame
  /// draws from it; a glyph drawn again is made again. A page of the first height is kept.
  void StartOver();
  /// How many pages of large glyphs there are.
  int LargePages() const { return static_cast<int>(std::ranges::count(large_shelves_, 0, &LargeShelf::top)); }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  /// The top left corner of a free place.
  glm::ivec2 Reserve(int width, int height);
  /// A page at least `rows` high, twice as high as the page or more, that holds its glyphs, in the memory made ahead
  /// where it is of that height.
  std::shared_ptr<Texture> Grown(int rows, Bitmap memory = {}) const;
  /// Lists the page grown ahead for the device, once its memory is there, or at once where `wait`.
  void TakeGrowing(bool wait);
  /// Moves the glyphs' entries to `grown`, which holds them.
  void MoveTo(std::shared_ptr<Texture> grown);
  struct Place {
    glm::ivec2 corner;
    std::shared_ptr<Texture> page;
  };
  struct LargeShelf {
    int top;
    int height;
    int used;
    std::shared_ptr<Texture> page;
  };
  /// A free place among the large glyphs: on a shelf that suits it, on a new shelf under the last one, or on a new
  /// page where the last page has no room.
  Place ReserveLarge(int width, int height);

  std::shared_ptr<Texture> page_;
  /// The page grown ahead, which the device is copying; null when there is none.
  std::shared_ptr<Texture> next_;
  /// The memory of the page to grow ahead, being made; not valid when none is.
  std::future<Bitmap> growing_;
  std::vector<Shelf> shelves_;
  /// By glyph, size, outline in half pixels, and font.
  using Key = std::tuple<std::uint32_t, int, int, const void*>;
  std::map<Key, Entry> entries_;

  std::vector<LargeShelf> large_shelves_;
  std::map<Key, Entry> large_entries_;
  /// Built frames counted, and the last one in which a text drew from the pages of large glyphs, with its time; whether
  /// one has since that frame.
  std::uint64_t frames_ = 0;
  std::uint64_t large_used_ = 0;
  double large_used_at_ = 0;
  bool large_drawn_ = false;
};

}  // namespace ZUVI
