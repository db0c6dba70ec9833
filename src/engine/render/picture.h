// Textures, and pictures: the regions of them that everything on the screen is made of.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"
#include "engine/render/bitmap.h"

namespace ZUVI {

/// Which blocks of a bitmap's pixels are wholly clear and which wholly opaque.
class Coverage {
 public:
  /// Pixels a side.
  static constexpr int kBlock = 8;

  /// Nothing known.
  Coverage() = default;
  explicit Coverage(const Bitmap& bitmap);
  /// Of a bitmap of `size` whose pixels are not known yet: no block is clear or opaque until it is `Place`d.
  explicit Coverage(glm::ivec2 size);
  /// Finds the blocks under the pixels from `from` to `to` (the end excluded) again, after they changed.
  void Update(const Bitmap& bitmap, glm::ivec2 from, glm::ivec2 to);
  /// Finds the blocks under `patch`, whose top left corner lies at `at`, from its pixels. A block that the patch
  /// covers only in part is neither clear nor opaque.
  void Place(const Bitmap& patch, glm::ivec2 at);
  /// Forgets what is known of the blocks under the pixels from `from` to `to`, until they are placed again.
  void Forget(glm::ivec2 from, glm::ivec2 to);
  /// Of `bitmap`, which holds the first `rows` rows of this one's bitmap and clear pixels below them; only the blocks
  /// across the last of those rows are looked at.
  Coverage Taller(const Bitmap& bitmap, int rows) const;

  bool known() const { return !blocks_.empty(); }
  /// Whether every pixel from `from` to `to` (the end excluded, the top row first) is clear, or opaque. False where
  /// some of them lie outside the bitmap, or nothing is known.
  bool Clear(glm::ivec2 from, glm::ivec2 to) const { return All(from, to, kClearBlock); }
  bool Opaque(glm::ivec2 from, glm::ivec2 to) const { return All(from, to, kOpaqueBlock); }

 private:
  static constexpr std::uint8_t kClearBlock = 1;
  static constexpr std::uint8_t kOpaqueBlock = 2;

  bool All(glm::ivec2 from, glm::ivec2 to, std::uint8_t kind) const;
  /// The blocks that lie wholly within the pixels from `from` to `to`, and those that the pixels touch.
  std::pair<glm::ivec2, glm::ivec2> Within(glm::ivec2 from, glm::ivec2 to) const;
  std::pair<glm::ivec2, glm::ivec2> Touched(glm::ivec2 from, glm::ivec2 to) const;

  glm::ivec2 size_{0};
  glm::ivec2 blocks_across_{0};
  std::vector<std::uint8_t> blocks_;
};

/// Pixels for the graphics device, which asks for them when it first draws them. Always held by a shared pointer.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Gives a bitmap of the texture's size. When it throws, the error is logged and the texture stays clear.
  using Source = std::function<Bitmap()>;
  enum class Wrap { Clamp, Repeat };

  /// Regions of one texture want 2 clear or repeated pixels around them, because it is also drawn at half size. A
  /// texture that is one picture alone, not a page of many (`atlas` false), is drawn at every smaller size.
  Texture(std::string name, int width, int height, Source source, Wrap wrap = Wrap::Clamp, bool atlas = true);
  /// A texture that keeps its pixels, and so can be changed by `Write`.
  Texture(std::string name, Bitmap bitmap, Wrap wrap = Wrap::Clamp);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Wrap wrap() const { return wrap_; }
  /// Whether the device keeps only the whole size and a copy of half of it, as for a page of many pictures, whose
  /// regions would otherwise run into each other in the smaller copies.
  bool IsAtlas() const { return atlas_; }
  /// Whether it is a page that pictures from outside share, each with smaller copies of its own.
  bool IsShared() const { return shared_; }

  /// A copy of the pixels, decoded now if need be, or once their preparation has finished.
  Bitmap Pixels() const;
  /// Those of the part from `x`, `y` (the top left corner) on.
  virtual Bitmap Pixels(int x, int y, int width, int height) const;
  /// Decodes the next `rows` rows of pixels, fewer at the bottom, into the bitmap that it is given, and gives how many,
  /// 0 at the end. Throws as a source does.
  using BandReader = std::function<int(int rows, Bitmap& band)>;
  /// Makes a reader of the pixels from their top row.
  using Bands = std::function<BandReader()>;
  /// Lets the pixels be decoded a band of rows at a time, in the frame that first draws them or ahead of it.
  void DecodeInBands(Bands bands) { bands_ = std::move(bands); }
  /// Whether `PixelsInBands` would hand the pixels over a band at a time: decoded now, or by a thread ahead.
  bool DecodesInBands() const;
  /// Hands `take` the pixels a band at a time, top first, with the top row of each, so that a large page is never
  /// whole in memory: decoded now, `rows` rows a band, or as a thread decodes them ahead. Where they cannot be decoded
  /// the error is logged and every row is handed on again, clear, as `Pixels` gives them.
  using TakeBand = std::function<void(const Bitmap& band, int top)>;
  void PixelsInBands(int rows, const TakeBand& take) const;
  /// Starts decoding the pixels on a thread of its own, so that the frame that first draws the texture finds them
  /// ready. Pixels that can be decoded in bands are decoded a band at a time, no further ahead than a few bands until
  /// they are taken, so that a page going to the device is never whole in memory beside its copy there. Does nothing
  /// for a texture that keeps its pixels, whose pixels are on their way already, or that a graphics device holds: its
  /// decoded pixels would stay in memory, since no frame asks for them again.
  void Prepare() const;
  /// Whether the pixels are being decoded ahead a band at a time, to be taken by `TakeBands`.
  bool PreparedInBands() const;
  /// Of pixels prepared in bands: hands `take` the bands decoded so far, top first, while the texels handed over come
  /// to less than `texels`, each band waited for where `wait`; gives whether every row has been handed over, after
  /// which the preparation is done with. Where the pixels turn out damaged every row is handed on again, clear.
  bool TakeBands(std::size_t texels, bool wait, const TakeBand& take) const;
  /// Runs a job once, on a thread of its own choosing.
  using Runner = std::function<void(std::function<void()>)>;
  /// As `Prepare`, with the decoding run by `run`.
  void Prepare(const Runner& run) const;
  /// Whether pixels being prepared are decoded, so that `Pixels` hands them over without waiting.
  bool PixelsReady() const;
  /// How many times, in this process, pixels were decoded when they were asked for, not prepared ahead.
  static std::uint64_t DecodedWhenAsked();
  /// Counts pixels decoded so, where a texture of another kind decodes its own.
  static void CountDecodedWhenAsked();
  /// Whether a graphics device holds a copy of the pixels, or for decoded ones is making it.
  bool IsHeld() const { return held_ > 0; }
  /// A texture that keeps its pixels, as this one does, `height` high: this one's first `rows` rows, and clear rows
  /// below them that take memory only as they are written. `memory`, where it is of that size, is taken for the
  /// pixels: clear memory whose first rows were touched ahead, so that copying the rows touches no fresh pages.
  std::shared_ptr<Texture> Taller(int height, int rows, Bitmap memory = {}) const;
  /// Replaces the pixels under `patch`, whose top left corner goes to `x`, `y`.
  void Write(int x, int y, const Bitmap& patch);

  /// Any of the smaller copies of a texture, each half the size of the one before.
  static constexpr int kAnyCopy = std::numeric_limits<int>::max();
  /// Whether everything that drawing the texels from `from` to `to` (the end excluded, the top row first) may read is
  /// clear, or opaque: their neighbours, which smooth filtering blends in, and whatever the smaller copies that the
  /// device keeps of the texture average in, down to copy `smallest` (0 for the whole size alone). False until the
  /// pixels were decoded.
  bool ShowsOnlyClear(glm::ivec2 from, glm::ivec2 to, int smallest = kAnyCopy) const;
  bool ShowsOnlyOpaque(glm::ivec2 from, glm::ivec2 to, int smallest = kAnyCopy) const;
  /// Whether the pixels were decoded, so that the two above tell what they show.
  bool KnowsWhatItShows() const;

 private:
  friend class TextureCache;
  friend class SharedPage;

  std::string name_;
  int width_;
  int height_;
  Wrap wrap_;
  Source source_;
  Bands bands_;
  bool atlas_;
  Bitmap kept_;
  struct Preparation;
  /// The pixels being decoded ahead of their first use; handed over by the next `Pixels`.
  mutable std::shared_ptr<Preparation> prepared_;
  /// How many graphics devices hold a copy of the pixels.
  mutable std::atomic<int> held_ = 0;
  /// Never used twice, unlike an address.
  std::uint64_t id_;
  /// The number of writes, and for each row the last write that touched it.
  std::uint32_t version_ = 0;
  std::vector<std::uint32_t> row_versions_;
  /// Found when the pixels are decoded.
  mutable Coverage coverage_;
  /// Whether it is a `SharedPage`, and how many pictures have been placed in it: each may show texels of its own where
  /// another's were before.
  bool shared_ = false;
  std::atomic<std::uint32_t> placed_ = 0;

  /// The texels that drawing those from `from` to `to` may read, down to copy `smallest`.
  std::pair<glm::ivec2, glm::ivec2> Reach(glm::ivec2 from, glm::ivec2 to, int smallest) const;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

/// Decodes a PNG or JPEG file of `width` x `height` pixels each time it is called. Pixels that turn out damaged are
/// given clear, with a warning that gives `name`.
Texture::Source DecodingSource(std::string bytes, std::string name, int width, int height);

/// A cheap, shared handle to a region of a texture. An empty one tests false and has no size.
class Picture {
 public:
  struct Definition {
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// In the texture's pixels, from its top left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// In logical pixels, as are the borders of a nine-slice.
    Vec2 size{0};
    Insets slice;
    /// From 0 to 1, y up.
    Vec2 pivot{0.5f};
  };

  Picture() = default;
  Picture(std::nullptr_t) {}
  explicit Picture(Definition definition);
  /// As `Resources` hands pictures out; null gives an empty one.
  Picture(const std::shared_ptr<const Picture>& picture) : data_(picture ? picture->data_ : nullptr) {}

  /// The whole bitmap, at one logical pixel to the pixel.
  static Picture FromBitmap(Bitmap bitmap, std::string name = {}, Texture::Wrap wrap = Texture::Wrap::Clamp);
  /// From the bytes of a PNG or JPEG file from outside. Empty, with a warning that gives `name`, when they are not one.
  static Picture Decode(std::string_view bytes, std::string_view name);
  /// As `Decode`, but only the header is read now: the pixels are decoded by `run`, started at once, and the first
  /// frame that draws the picture takes them. Bytes whose pixels turn out damaged give a clear picture.
  static Picture DecodeAhead(std::string bytes, std::string name, const Texture::Runner& run);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture& other) const { return data_ == other.data_; }

  const std::string& name() const { return data().name; }
  const Texture* texture() const { return data().texture.get(); }
  /// What the picture was made of. Its texture, held, holds the picture's place where that is in a shared page.
  const Definition& definition() const { return data(); }
  Vec2 size() const { return data().size; }
  Vec2 pivot() const { return data().pivot; }
  const Insets& slice() const { return data().slice; }
  bool IsSliced() const { return slice() != Insets{}; }
  /// The texture coordinates of the picture's bottom left (`min`) and top right (`max`) corners.
  const Rect& uv() const { return data().uv; }
  /// The texture coordinates of a point given from 0 to 1 across the picture, y up.
  Vec2 UvAt(Vec2 fraction) const { return uv().min + uv().size() * fraction; }
  /// The picture at its own size around its pivot.
  Rect Bounds() const { return {-size() * pivot(), size() * (1.0f - pivot())}; }

  Bitmap Pixels() const;

 private:
  struct Data : Definition {
    Rect uv;
  };

  static const Data& Nothing();
  const Data& data() const { return data_ ? *data_ : Nothing(); }

  std::shared_ptr<const Data> data_;
};

}  // namespace ZUVI
