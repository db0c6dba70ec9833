/*
 * Packs small pictures into shared textures, each with its edge repeated around it so that smooth
 * filtering does not mix neighbours. `Place` reserves a rectangle on a page, queues the decoding
 * and returns a `Picture` whose texture pointer keeps the place; when its last copy goes, `Held`
 * gives the rectangle back through `Free`. `Write` copies the spots newer than a given serial to
 * the device, waiting for their decoding if need be. A page's `mutex_` guards its shelves and
 * spots; the list of pages has its own lock, taken before a page's.
 */
#include "engine/render/gl/shared_page.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>

#include "base/log.h"
#include "engine/render/decoding_thread.h"
#include "engine/render/gl/texture_cache.h"

namespace ZUVI {
namespace {

/// The texels of repeated edge around a picture at the whole size: one at the smallest copy, for smooth filtering.
/// A place starts at a multiple of it, so that each texel of a smaller copy averages texels of one picture alone.
constexpr int kGutter = 1 << (SharedPage::kLevels - 1);

// Rounds up to a multiple of `kGutter`: were that 8, both 1 and 8 would give 8, and 9 would give
// 16.
int RoundUp(int value) { return (value + kGutter - 1) / kGutter * kGutter; }

/// Each texel the average of the two by two above it, as the device makes a smaller copy; an odd side's last texel
/// averages its last row or column twice.
Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half{.width = (bitmap.width + 1) / 2, .height = (bitmap.height + 1) / 2};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  // A width of 5 halves to 3, and the last texel asks for columns 4 and 5, both answered by column
  // 4.
  const auto at = [&bitmap](int x, int y) {
    return bitmap.pixels.data() +
           (static_cast<std::size_t>(std::min(y, bitmap.height - 1)) * bitmap.width + std::min(x, bitmap.width - 1)) *
               4;
  };
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::uint8_t* corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                       at(2 * x + 1, 2 * y + 1)};
      for (int channel = 0; channel < 4; ++channel, ++out) {
        const int sum = corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
        *out = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

/// The levels decoded ahead, waited for: a thread that decodes ahead may be holding them back while a scene comes in.
template <class Levels>
Levels Await(const std::shared_future<Levels>& levels) {
  // A wait of 0 only polls. `get` could otherwise block on work that is being held back.
  if (levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) LetDecodingAheadGo();
  return levels.get();
}

/// The pages that have room, or had it: each is held by its pictures alone.
struct Pages {
  std::mutex mutex;
  std::vector<std::weak_ptr<SharedPage>> all;
};

Pages& AllPages() {
  static Pages pages;
  return pages;
}

}  // namespace

// The owner behind a picture's texture pointer. It holds the page strongly, so that the page is
// still there for `Free`. It cannot be copied, as each serial is to be freed once.
struct SharedPage::Held {
  std::shared_ptr<SharedPage> page;
  std::uint32_t serial = 0;

  Held(std::shared_ptr<SharedPage> page, std::uint32_t serial) : page(std::move(page)), serial(serial) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() { page->Free(serial); }
};

SharedPage::SharedPage() : Texture("shared page", kSide, kSide, nullptr, Wrap::Clamp, false) {
  shared_ = true;
  coverage_ = Coverage(glm::ivec2(kSide));
}

Picture SharedPage::Place(std::string name, int width, int height, Source source, const Runner& run) {
  if (width < 1 || height < 1 || std::max(width, height) > kLargest) return {};
  const glm::ivec2 size(width, height);
  const glm::ivec2 placeSize = glm::ivec2(RoundUp(width), RoundUp(height)) + 2 * kGutter;
  std::shared_ptr<SharedPage> page;
  std::optional<glm::ivec2> place;
  {
    Pages& pages = AllPages();
    const std::lock_guard lock(pages.mutex);
    std::erase_if(pages.all, [](const std::weak_ptr<SharedPage>& each) { return each.expired(); });
    for (const std::weak_ptr<SharedPage>& each : pages.all) {
      page = each.lock();
      if (page && (place = page->Reserve(placeSize))) break;
    }
    if (!place) {
      page = std::make_shared<SharedPage>();
      // The place is used below without a test, so a picture of `kLargest` with its gutters has to
      // fit on an empty page.
      place = page->Reserve(placeSize);
      pages.all.push_back(page);
    }
  }
  // `source` is copied here, for decoding again later, and moved into the task below, so this must
  // come first.
  Spot spot{.serial = ++page->placed_, .place = *place, .placeSize = placeSize, .size = size, .source = source};
  auto job = std::make_shared<std::packaged_task<std::shared_ptr<const Levels>()>>(
      [source = std::move(source), size, placeSize] { return Decode(source, size, placeSize); });
  spot.levels = job->get_future().share();
  // A picture let go of before its turn came is not decoded for nobody.
  run([job, wanted = std::weak_ptr<const bool>(spot.wanted)] {
    if (!wanted.expired()) (*job)();
  });
  const std::uint32_t serial = spot.serial;
  {
    const std::lock_guard lock(page->mutex_);
    // What the device held there was another picture's.
    page->coverage_.Forget(*place, *place + placeSize);
    page->spots_.push_back(std::move(spot));
  }
  // Made only once the spot is listed, so that `Free` can find it. The picture's pointer shares
  // ownership of this handle but points to the page.
  auto held = std::make_shared<Held>(page, serial);
  const glm::ivec2 corner = *place + kGutter;
  return Picture({.name = std::move(name),
                  // Each copy of the picture holds its place.
                  .texture = std::shared_ptr<const Texture>(held, page.get()),
                  .x = corner.x,
                  .y = corner.y,
                  .width = width,
                  .height = height,
                  .size = Vec2(width, height)});
}

// Only the size is read at once, since the place depends on it. Bytes whose size cannot be read
// give a warning and an empty picture, and a picture too large for a page goes to
// `Picture::DecodeAhead` instead.
Picture SharedPage::DecodeAhead(std::string bytes, std::string name, const Runner& run) {
  std::pair<int, int> size;
  try {
    size = Bitmap::SizeOf(bytes, name);
  } catch (const PictureError& error) {
    Log::Warn("{}", error.what());
    return {};
  }
  const auto [width, height] = size;
  if (std::max(width, height) > kLargest) return Picture::DecodeAhead(std::move(bytes), std::move(name), run);
  Source source = DecodingSource(std::move(bytes), name, width, height);
  return Place(std::move(name), width, height, std::move(source), run);
}

std::optional<glm::ivec2> SharedPage::Reserve(glm::ivec2 size) {
  const std::lock_guard lock(mutex_);
  for (Shelf& shelf : shelves_) {
    // A band much taller than the picture is left for taller ones, unless it is empty.
    if (shelf.height < size.y || (shelf.height > size.y * 5 / 4 && !shelf.taken.empty())) continue;
    // Walks the taken stretches, sorted by left edge, to the first gap wide enough. With (0, 100)
    // and (150, 50) taken, a width of 50 goes at 100, while 60 goes at 200 if the page has room
    // there. Inserting before `next` keeps the order.
    int left = 0;
    auto next = shelf.taken.begin();
    for (; next != shelf.taken.end() && next->first - left < size.x; ++next) left = next->first + next->second;
    if (next == shelf.taken.end() && kSide - left < size.x) continue;
    shelf.taken.insert(next, {left, size.x});
    return glm::ivec2(left, shelf.top);
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + size.y > kSide) return std::nullopt;
  shelves_.push_back({.top = top, .height = size.y, .taken = {{0, size.x}}});
  return glm::ivec2(0, top);
}

void SharedPage::Free(std::uint32_t serial) {
  const std::lock_guard lock(mutex_);
  const auto spot = std::ranges::find(spots_, serial, &Spot::serial);
  if (spot == spots_.end()) return;
  const auto shelf = std::ranges::find(shelves_, spot->place.y, &Shelf::top);
  // An emptied shelf between others keeps its top and height, ready for new pictures; only empty
  // ones at the end are dropped, which frees their height.
  if (shelf != shelves_.end()) std::erase(shelf->taken, std::pair(spot->place.x, spot->placeSize.x));
  spots_.erase(spot);
  while (!shelves_.empty() && shelves_.back().taken.empty()) shelves_.pop_back();
}

// A source that throws or gives the wrong size is logged and replaced by a clear picture of the
// expected size, because the place is already cut to that.
std::shared_ptr<const SharedPage::Levels> SharedPage::Decode(const Source& source, glm::ivec2 size,
                                                             glm::ivec2 placeSize) {
  Bitmap picture;
  try {
    picture = source();
    if (picture.width != size.x || picture.height != size.y) {
      Log::Error("A downloaded picture is {}x{} instead of {}x{}", picture.width, picture.height, size.x, size.y);
      picture = Bitmap::Filled(size.x, size.y, kClear);
    }
  } catch (const std::exception& error) {
    Log::Error("A downloaded picture cannot be decoded: {}", error.what());
    picture = Bitmap::Filled(size.x, size.y, kClear);
  }
  return std::make_shared<const Levels>(Spread(std::move(picture), placeSize));
}

SharedPage::Levels SharedPage::Spread(Bitmap picture, glm::ivec2 placeSize) {
  Levels levels;
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) picture = Halved(picture);
    // The gutter halves with each level, down to 1 at the last. Were it 8 at first, a picture 9
    // wide would have a place of 32; at level 1 that is a gutter of 4 and a picture of 5 within
    // 16.
    const int gutter = kGutter >> level;
    Bitmap spread{.width = placeSize.x >> level, .height = placeSize.y >> level};
    spread.pixels.resize(static_cast<std::size_t>(spread.width) * spread.height * 4);
    std::uint8_t* out = spread.pixels.data();
    for (int y = 0; y < spread.height; ++y) {
      // Clamping repeats the nearest edge row, both in the gutter and in what rounding up added
      // past the picture.
      const int row = std::clamp(y - gutter, 0, picture.height - 1);
      const std::uint8_t* from = picture.pixels.data() + static_cast<std::size_t>(row) * picture.width * 4;
      for (int x = 0; x < spread.width; ++x, out += 4) {
        std::copy_n(from + std::clamp(x - gutter, 0, picture.width - 1) * 4, 4, out);
      }
    }
    levels.push_back(std::move(spread));
  }
  return levels;
}

std::uint32_t SharedPage::Write(std::uint32_t since, int levels) const {
  const std::lock_guard lock(mutex_);
  for (Spot& spot : spots_) {
    if (spot.serial <= since) continue;
    std::shared_ptr<const Levels> decoded;
    if (spot.levels.valid()) {
      decoded = Await(spot.levels);
      // Its memory goes once it is on the device.
      spot.levels = {};
    } else {
      // An earlier write let the decoded levels go, so writing the spot again means decoding from
      // its source again.
      CountDecodedWhenAsked();
      decoded = Decode(spot.source, spot.size, spot.placeSize);
    }
    for (int level = 0; level < std::min(levels, kLevels); ++level) {
      const Bitmap& pixels = (*decoded)[static_cast<std::size_t>(level)];
      // The shifts lose nothing, as places start at multiples of `kGutter`.
      WriteTexels(level, spot.place.x >> level, spot.place.y >> level, pixels.width, pixels.height,
                  pixels.pixels.data());
    }
    coverage_.Place(decoded->front(), spot.place);
  }
  return placed_;
}

// Finds only a whole picture, by its corner inside the gutter and its exact size; any other box
// gives an empty bitmap. The levels stay with the spot, as `Write` may still need them.
Bitmap SharedPage::Pixels(int x, int y, int width, int height) const {
  const std::lock_guard lock(mutex_);
  const glm::ivec2 corner(x, y);
  const auto spot = std::ranges::find_if(spots_, [&](const Spot& each) {
    return each.place + kGutter == corner && each.size == glm::ivec2(width, height);
  });
  if (spot == spots_.end()) return {};
  std::shared_ptr<const Levels> levels;
  if (spot->levels.valid()) {
    levels = Await(spot->levels);
  } else {
    CountDecodedWhenAsked();
    levels = Decode(spot->source, spot->size, spot->placeSize);
  }
  return levels->front().Cropped(kGutter, kGutter, width, height);
}

}  // namespace ZUVI
