#include "engine/render/picture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <stdexcept>

#include "base/log.h"
#include "engine/render/decoding_thread.h"
#include "engine/render/gl/shared_page.h"

namespace ZUVI {
namespace {

std::atomic<std::uint64_t> textures_made = 0;
std::atomic<std::uint64_t> decoded_when_asked = 0;

/// Whether the pixels from `from` to `to` (the end excluded) of a bitmap whose top left pixel lies at `at` are all
/// clear, and whether they are all opaque.
std::pair<bool, bool> ClearAndOpaque(const Bitmap& bitmap, glm::ivec2 at, glm::ivec2 from, glm::ivec2 to) {
  bool clear = true, opaque = true;
  for (int y = from.y; y < to.y; ++y) {
    const std::uint8_t* alpha =
        bitmap.pixels.data() + (static_cast<std::size_t>(y - at.y) * bitmap.width + from.x - at.x) * 4 + 3;
    for (int x = from.x; x < to.x; ++x, alpha += 4) {
      clear &= *alpha == 0;
      opaque &= *alpha == 255;
    }
  }
  return {clear, opaque};
}

/// Pixels decoded ahead in bands come in bands of this many rows, and no more texels of them are decoded ahead of
/// those taken than this many (2 MB): less than one frame copies to the device while it makes a page ready ahead.
constexpr int kPreparedBandRows = 64;
constexpr std::size_t kTexelsDecodedAhead = std::size_t{1} << 19;

/// Decodes the pixels that `bands` reads, `rows` rows at a time, and hands each band to `take`, which may keep it and
/// gives false to stop. Where they cannot be decoded the error is logged and every row is handed on again, clear. Gives
/// the blocks that are clear and opaque where `find`, or nothing once stopped.
Coverage ReadBands(const Texture::Bands& bands, const std::string& name, glm::ivec2 size, int rows, bool find,
                   const std::function<bool(Bitmap& band, int top)>& take) {
  rows = std::max(rows, 1);
  Coverage coverage = find ? Coverage(size) : Coverage();
  int top = 0;
  try {
    const Texture::BandReader read = bands();
    Bitmap band;
    while (top < size.y) {
      const int wanted = std::min(rows, size.y - top);
      if (read(wanted, band) != wanted || band.width != size.x || band.height != wanted) {
        Log::Error("Texture {} is not {}x{}", name, size.x, size.y);
        break;
      }
      if (find) coverage.Place(band, {0, top});
      if (!take(band, top)) return {};
      top += wanted;
    }
  } catch (const std::exception& error) {
    Log::Error("Texture {} cannot be loaded: {}", name, error.what());
  }
  if (top < size.y) {
    for (top = 0; top < size.y; top += rows) {
      Bitmap clear = Bitmap::Filled(size.x, std::min(rows, size.y - top), kClear);
      if (find) coverage.Place(clear, {0, top});
      if (!take(clear, top)) return {};
    }
  }
  return coverage;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, Source source, Wrap wrap, bool atlas)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      wrap_(wrap),
      source_(std::move(source)),
      atlas_(atlas && source_ && wrap == Wrap::Clamp),
      id_(++textures_made) {
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
    throw PictureError(fmt::format("{}: a texture cannot be {}x{}", name_, width, height));
  }
}

Coverage::Coverage(const Bitmap& bitmap)
    : size_(bitmap.width, bitmap.height),
      blocks_across_((size_ + kBlock - 1) / kBlock),
      blocks_(static_cast<std::size_t>(blocks_across_.x * blocks_across_.y)) {
  Update(bitmap, {0, 0}, size_);
}

Coverage::Coverage(glm::ivec2 size)
    : size_(size),
      blocks_across_((size_ + kBlock - 1) / kBlock),
      blocks_(static_cast<std::size_t>(blocks_across_.x * blocks_across_.y)) {}

std::pair<glm::ivec2, glm::ivec2> Coverage::Within(glm::ivec2 from, glm::ivec2 to) const {
  // A block at the bitmap's right or bottom edge ends there.
  const glm::ivec2 end = glm::min(to, size_);
  glm::ivec2 last = end / kBlock;
  for (int axis = 0; axis < 2; ++axis) {
    if (end[axis] == size_[axis]) last[axis] = blocks_across_[axis];
  }
  return {(glm::max(from, 0) + kBlock - 1) / kBlock, last};
}

std::pair<glm::ivec2, glm::ivec2> Coverage::Touched(glm::ivec2 from, glm::ivec2 to) const {
  return {glm::max(from, 0) / kBlock, (glm::min(to, size_) + kBlock - 1) / kBlock};
}

void Coverage::Forget(glm::ivec2 from, glm::ivec2 to) {
  if (!known()) return;
  const auto [first, end] = Touched(from, to);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      blocks_[static_cast<std::size_t>(row * blocks_across_.x + column)] = 0;
    }
  }
}

void Coverage::Place(const Bitmap& patch, glm::ivec2 at) {
  if (!known()) return;
  const glm::ivec2 to = at + glm::ivec2(patch.width, patch.height);
  Forget(at, to);
  const auto [first, end] = Within(at, to);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const auto [clear, opaque] = ClearAndOpaque(patch, at, glm::ivec2(column, row) * kBlock,
                                                  glm::min(glm::ivec2(column + 1, row + 1) * kBlock, size_));
      blocks_[static_cast<std::size_t>(row * blocks_across_.x + column)] =
          (clear ? kClearBlock : 0) | (opaque ? kOpaqueBlock : 0);
    }
  }
}

void Coverage::Update(const Bitmap& bitmap, glm::ivec2 from, glm::ivec2 to) {
  if (!known() || bitmap.width != size_.x || bitmap.height != size_.y) return;
  const glm::ivec2 first = glm::max(from, 0) / kBlock;
  const glm::ivec2 end = (glm::min(to, size_) + kBlock - 1) / kBlock;
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const auto [clear, opaque] = ClearAndOpaque(bitmap, glm::ivec2(0), glm::ivec2(column, row) * kBlock,
                                                  glm::min(glm::ivec2(column + 1, row + 1) * kBlock, size_));
      blocks_[static_cast<std::size_t>(row * blocks_across_.x + column)] =
          (clear ? kClearBlock : 0) | (opaque ? kOpaqueBlock : 0);
    }
  }
}

Coverage Coverage::Taller(const Bitmap& bitmap, int rows) const {
  if (!known() || size_.x != bitmap.width) return Coverage(bitmap);
  Coverage taller;
  taller.size_ = {bitmap.width, bitmap.height};
  taller.blocks_across_ = (taller.size_ + kBlock - 1) / kBlock;
  taller.blocks_.assign(static_cast<std::size_t>(taller.blocks_across_.x * taller.blocks_across_.y), kClearBlock);
  const int whole = std::min(rows, size_.y) / kBlock;
  std::copy_n(blocks_.begin(), static_cast<std::size_t>(whole * blocks_across_.x), taller.blocks_.begin());
  taller.Update(bitmap, {0, whole * kBlock}, {bitmap.width, rows});
  return taller;
}

bool Coverage::All(glm::ivec2 from, glm::ivec2 to, std::uint8_t kind) const {
  if (!known() || from.x < 0 || from.y < 0 || to.x > size_.x || to.y > size_.y || from.x >= to.x || from.y >= to.y) {
    return false;
  }
  const glm::ivec2 first = from / kBlock, end = (to + kBlock - 1) / kBlock;
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      if (!(blocks_[static_cast<std::size_t>(row * blocks_across_.x + column)] & kind)) return false;
    }
  }
  return true;
}

Texture::Texture(std::string name, Bitmap bitmap, Wrap wrap)
    : Texture(std::move(name), bitmap.width, bitmap.height, nullptr, wrap) {
  kept_ = std::move(bitmap);
  coverage_ = Coverage(kept_);
}

struct Texture::Preparation {
  struct Decoded {
    Bitmap pixels;
    Coverage coverage;
  };
  static Decoded From(const Source& source) {
    Decoded decoded{source()};
    decoded.coverage = Coverage(decoded.pixels);
    return decoded;
  }
  /// Bands decoded ahead and not taken yet, shared with the thread that decodes them.
  struct Bands {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<Bitmap, int>> ready;
    std::size_t texels = 0;
    bool done = false;
    bool stopped = false;
    Coverage coverage;
  };

  Preparation() = default;
  explicit Preparation(std::future<Decoded> decoded) : decoded(std::move(decoded)) {}
  Preparation(const Preparation&) = delete;
  Preparation& operator=(const Preparation&) = delete;
  /// A thread still decoding bands stops after the band it is decoding, and is waited for.
  ~Preparation() {
    if (!bands) return;
    {
      const std::lock_guard lock(bands->mutex);
      bands->stopped = true;
    }
    bands->changed.notify_all();
  }

  std::future<Decoded> decoded;
  std::shared_ptr<Bands> bands;
  std::future<void> banding;
};

Texture::~Texture() = default;

std::uint64_t Texture::DecodedWhenAsked() { return decoded_when_asked; }

void Texture::CountDecodedWhenAsked() { ++decoded_when_asked; }

void Texture::Prepare() const {
  if (!source_ || prepared_ || held_ > 0) return;
  if (!bands_) {
    prepared_ = std::make_shared<Preparation>(
        std::async(std::launch::async, [source = source_] { return Preparation::From(source); }));
    return;
  }
  auto preparation = std::make_shared<Preparation>();
  auto queue = preparation->bands = std::make_shared<Preparation::Bands>();
  const auto decode = [queue, bands = bands_, name = name_, size = glm::ivec2(width_, height_),
                       find = !coverage_.known()] {
    Coverage coverage = ReadBands(bands, name, size, kPreparedBandRows, find, [&queue](Bitmap& band, int top) {
      const std::size_t texels = static_cast<std::size_t>(band.width) * band.height;
      std::unique_lock lock(queue->mutex);
      // The first band waits for nothing, so that a band larger than the whole allowance still goes.
      queue->changed.wait(lock, [&] {
        return queue->stopped || queue->ready.empty() || queue->texels + texels <= kTexelsDecodedAhead;
      });
      if (queue->stopped) return false;
      queue->ready.emplace_back(std::move(band), top);
      queue->texels += texels;
      lock.unlock();
      queue->changed.notify_all();
      return true;
    });
    {
      const std::lock_guard lock(queue->mutex);
      queue->coverage = std::move(coverage);
      queue->done = true;
    }
    queue->changed.notify_all();
  };
  preparation->banding = std::async(std::launch::async, decode);
  prepared_ = std::move(preparation);
}

bool Texture::DecodesInBands() const { return bands_ && (!prepared_ || prepared_->bands); }

bool Texture::PreparedInBands() const { return prepared_ && prepared_->bands; }

bool Texture::TakeBands(std::size_t texels, bool wait, const TakeBand& take) const {
  const std::shared_ptr<Preparation> prepared = prepared_;
  if (!prepared || !prepared->bands) return true;
  Preparation::Bands& queue = *prepared->bands;
  std::size_t handed = 0;
  for (;;) {
    std::unique_lock lock(queue.mutex);
    if (wait) queue.changed.wait(lock, [&queue] { return !queue.ready.empty() || queue.done; });
    if (queue.ready.empty() && queue.done) {
      if (!coverage_.known() && queue.coverage.known()) coverage_ = std::move(queue.coverage);
      lock.unlock();
      prepared_ = nullptr;
      return true;
    }
    if (queue.ready.empty() || handed >= texels) return false;
    auto [band, top] = std::move(queue.ready.front());
    queue.ready.pop_front();
    const std::size_t bandTexels = static_cast<std::size_t>(band.width) * band.height;
    queue.texels -= bandTexels;
    lock.unlock();
    queue.changed.notify_all();
    take(band, top);
    handed += bandTexels;
  }
}

void Texture::Prepare(const Runner& run) const {
  if (!source_ || prepared_ || held_ > 0) return;
  auto job = std::make_shared<std::packaged_task<Preparation::Decoded()>>(
      [source = source_] { return Preparation::From(source); });
  prepared_ = std::make_shared<Preparation>(job->get_future());
  // A texture let go of before its turn came (a face of a table that has closed) is not decoded for nobody: a queue of
  // such pictures would hold their files and keep those that are wanted waiting.
  run([job, wanted = std::weak_ptr<const Preparation>(prepared_)] {
    if (!wanted.expired()) (*job)();
  });
}

bool Texture::PixelsReady() const {
  if (!prepared_) return false;
  if (const std::shared_ptr<Preparation::Bands>& queue = prepared_->bands) {
    const std::lock_guard lock(queue->mutex);
    return !queue->ready.empty() || queue->done;
  }
  return prepared_->decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<Texture> Texture::Taller(int height, int rows, Bitmap memory) const {
  rows = std::clamp(rows, 0, std::min(height, kept_.height));
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  Bitmap pixels{width_, height, {}};
  if (memory.width == width_ && memory.height == height && memory.pixels.size() == row * height) {
    pixels = std::move(memory);
    std::copy_n(kept_.pixels.begin(), row * rows, pixels.pixels.begin());
  } else {
    pixels.pixels.reserve(row * height);
    pixels.pixels.assign(kept_.pixels.begin(), kept_.pixels.begin() + static_cast<std::ptrdiff_t>(row * rows));
    pixels.pixels.resize(row * height);
  }
  ForgetPages(pixels.pixels.data() + row * rows, row * (height - rows));
  auto taller = std::make_shared<Texture>(name_, width_, height, nullptr, wrap_);
  taller->coverage_ = coverage_.Taller(pixels, rows);
  taller->kept_ = std::move(pixels);
  return taller;
}

Bitmap Texture::Pixels() const {
  if (!source_) return kept_;
  if (PreparedInBands()) {
    Bitmap whole{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
    TakeBands(std::numeric_limits<std::size_t>::max(), true, [&whole](const Bitmap& band, int top) {
      std::ranges::copy(band.pixels, whole.pixels.begin() + static_cast<std::ptrdiff_t>(top) * whole.width * 4);
    });
    return whole;
  }
  try {
    const std::shared_ptr<Preparation> prepared = std::exchange(prepared_, nullptr);
    if (!prepared) ++decoded_when_asked;
    // Pixels that a thread decodes ahead may wait there while a scene comes in: they are wanted now.
    if (prepared && prepared->decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      LetDecodingAheadGo();
    }
    Preparation::Decoded decoded = prepared ? prepared->decoded.get() : Preparation::Decoded{source_()};
    const Bitmap& bitmap = decoded.pixels;
    if (bitmap.width == width_ && bitmap.height == height_) {
      if (!coverage_.known()) coverage_ = decoded.coverage.known() ? std::move(decoded.coverage) : Coverage(bitmap);
      // Handed on, not copied: a page's pixels are many megabytes.
      return std::move(decoded.pixels);
    }
    Log::Error("Texture {} is {}x{} instead of {}x{}", name_, bitmap.width, bitmap.height, width_, height_);
  } catch (const std::exception& error) {
    Log::Error("Texture {} cannot be loaded: {}", name_, error.what());
  }
  return Bitmap::Filled(width_, height_, kClear);
}

void Texture::PixelsInBands(int rows, const TakeBand& take) const {
  if (PreparedInBands()) {
    TakeBands(std::numeric_limits<std::size_t>::max(), true, take);
    return;
  }
  ++decoded_when_asked;
  const bool find = !coverage_.known();
  Coverage coverage = ReadBands(bands_, name_, {width_, height_}, rows, find, [&take](Bitmap& band, int top) {
    take(band, top);
    return true;
  });
  if (find) coverage_ = std::move(coverage);
}

Bitmap Texture::Pixels(int x, int y, int width, int height) const { return Pixels().Cropped(x, y, width, height); }

std::pair<glm::ivec2, glm::ivec2> Texture::Reach(glm::ivec2 from, glm::ivec2 to, int smallest) const {
  // The device keeps the whole size alone of a texture that is written to, a copy of half the size too of an atlas,
  // whose regions would otherwise run into each other, the copies that a shared page makes of its pictures, and
  // every copy of any other.
  const int copy = std::min(smallest, version_ > 0 ? 0 : atlas_ ? 1 : shared_ ? SharedPage::kLevels - 1 : kAnyCopy);
  // The smallest copies average everything.
  if (copy > 12) return {glm::ivec2(0), glm::ivec2(width_, height_)};
  // A texel of copy n averages about 2^n by 2^n of the whole size, a few more where a side is odd, and smooth
  // filtering reads the next texel of whichever copy it reads.
  const int reach = copy == 0 ? 1 : (2 << copy) + 2;
  return {from - reach, to + reach};
}

bool Texture::ShowsOnlyClear(glm::ivec2 from, glm::ivec2 to, int smallest) const {
  if (wrap_ == Wrap::Repeat) return false;
  const auto [first, end] = Reach(from, to, smallest);
  return coverage_.Clear(glm::max(first, 0), glm::min(end, glm::ivec2(width_, height_)));
}

bool Texture::ShowsOnlyOpaque(glm::ivec2 from, glm::ivec2 to, int smallest) const {
  if (wrap_ == Wrap::Repeat) return false;
  const auto [first, end] = Reach(from, to, smallest);
  return coverage_.Opaque(glm::max(first, 0), glm::min(end, glm::ivec2(width_, height_)));
}

bool Texture::KnowsWhatItShows() const { return coverage_.known(); }

void Texture::Write(int x, int y, const Bitmap& patch) {
  if (x < 0 || y < 0 || x + patch.width > kept_.width || y + patch.height > kept_.height) {
    throw std::out_of_range(fmt::format("A patch lies outside the kept pixels of texture {}", name_));
  }
  ++version_;
  row_versions_.resize(height_);
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(patch.pixels.data() + row * patch.width * 4, patch.width * 4,
                kept_.pixels.data() + ((y + row) * width_ + x) * 4);
    row_versions_[y + row] = version_;
  }
  coverage_.Update(kept_, {x, y}, {x + patch.width, y + patch.height});
}

Picture::Picture(Definition definition) {
  Rect uv;
  if (const Texture* texture = definition.texture.get()) {
    const Vec2 whole(texture->width(), texture->height());
    uv.min = Vec2(definition.x, definition.y + definition.height) / whole;
    uv.max = Vec2(definition.x + definition.width, definition.y) / whole;
  }
  data_ = std::make_shared<const Data>(Data{std::move(definition), uv});
}

Picture Picture::FromBitmap(Bitmap bitmap, std::string name, Texture::Wrap wrap) {
  if (bitmap.empty()) return {};
  Definition definition{
      .name = name, .width = bitmap.width, .height = bitmap.height, .size = Vec2(bitmap.width, bitmap.height)};
  definition.texture = std::make_shared<Texture>(std::move(name), std::move(bitmap), wrap);
  return Picture(std::move(definition));
}

Picture Picture::Decode(std::string_view bytes, std::string_view name) {
  try {
    return FromBitmap(Bitmap::Decode(bytes, name), std::string(name));
  } catch (const PictureError& error) {
    Log::Warn("{}", error.what());
    return {};
  }
}

Picture Picture::DecodeAhead(std::string bytes, std::string name, const Texture::Runner& run) {
  try {
    const auto [width, height] = Bitmap::SizeOf(bytes, name);
    auto texture = std::make_shared<Texture>(name, width, height, DecodingSource(std::move(bytes), name, width, height),
                                             Texture::Wrap::Clamp, false);
    texture->Prepare(run);
    return Picture(Definition{.name = std::move(name),
                              .texture = std::move(texture),
                              .width = width,
                              .height = height,
                              .size = Vec2(width, height)});
  } catch (const PictureError& error) {
    Log::Warn("{}", error.what());
    return {};
  }
}

Bitmap Picture::Pixels() const {
  return texture() ? texture()->Pixels(data_->x, data_->y, data_->width, data_->height) : Bitmap();
}

Texture::Source DecodingSource(std::string bytes, std::string name, int width, int height) {
  // Each copy of the source, a preparation's among them, shares the bytes.
  auto file = std::make_shared<const std::string>(std::move(bytes));
  return [file, name = std::move(name), width, height] {
    try {
      return Bitmap::Decode(*file, name);
    } catch (const PictureError& error) {
      Log::Warn("{}", error.what());
      return Bitmap::Filled(width, height, kClear);
    }
  };
}

const Picture::Data& Picture::Nothing() {
  static const Data nothing;
  return nothing;
}

}  // namespace ZUVI
