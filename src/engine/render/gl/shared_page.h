// Pages of the graphics device that small downloaded pictures share, so that those drawn side by side take one draw
// call.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace ZUVI {

/// A texture in which pictures that come and go each take a place of their own. A picture is decoded off the frame
/// with its smaller copies, each with its edge texels repeated around it far enough that no copy blends in a
/// neighbour's, so that it is drawn from its place as it would be drawn alone, down to an eighth of its size. A place
/// is freed for another picture once the last copy of its picture is gone, and a page goes with its last picture.
class SharedPage : public Texture {
 public:
  static constexpr int kSide = 1024;
  /// Larger pictures stay textures of their own.
  static constexpr int kLargest = 256;
  /// The whole size and three smaller copies: a face of 256 pixels is shown at 40.
  static constexpr int kLevels = 4;

  /// The picture of `width` x `height` pixels that `source` gives, in a place of a page with room for it, its pixels
  /// decoded by `run` at once. Empty when it is larger than `kLargest`.
  static Picture Place(std::string name, int width, int height, Source source, const Runner& run);
  /// As `Picture::DecodeAhead`, in a place of a page where the picture is small enough.
  static Picture DecodeAhead(std::string bytes, std::string name, const Runner& run);
  /// The page that `texture` is, or null.
  static const SharedPage* Of(const Texture& texture) {
    return texture.IsShared() ? static_cast<const SharedPage*>(&texture) : nullptr;
  }

  SharedPage();

  /// Writes the first `levels` levels of the pictures placed after the count `since` (0 for all that are there) into
  /// the bound texture, the page's copy on the device: as decoded ahead, or decoded now. Gives the count to pass next
  /// time. A copy given its smaller levels later makes them from its whole size: each of their texels averages texels
  /// of one place alone.
  std::uint32_t Write(std::uint32_t since, int levels) const;
  using Texture::Pixels;
  /// A picture's pixels, as decoded ahead or decoded now.
  Bitmap Pixels(int x, int y, int width, int height) const override;

 private:
  /// A picture's levels, each the size of its place at that level, the picture's edges repeated to the place's.
  using Levels = std::vector<Bitmap>;
  struct Spot {
    std::uint32_t serial = 0;
    /// The top left corner and size of the place, and of the picture, in texels of the whole size.
    glm::ivec2 place{0};
    glm::ivec2 placeSize{0};
    glm::ivec2 size{0};
    Source source;
    /// Until the pixels are written to a device.
    std::shared_future<std::shared_ptr<const Levels>> levels;
    /// Tells the decoding that the picture is still wanted.
    std::shared_ptr<const bool> wanted = std::make_shared<const bool>(true);
  };
  /// A band of places of one height, and the places taken in it, left to right.
  struct Shelf {
    int top = 0;
    int height = 0;
    std::vector<std::pair<int, int>> taken;
  };
  /// Held by every copy of a picture in a page.
  struct Held;

  /// The top left corner of a free place of `size`, or none.
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  void Free(std::uint32_t serial);
  /// The levels of the place that `picture` takes.
  static Levels Spread(Bitmap picture, glm::ivec2 placeSize);
  static std::shared_ptr<const Levels> Decode(const Source& source, glm::ivec2 size, glm::ivec2 placeSize);

  mutable std::mutex mutex_;
  mutable std::vector<Spot> spots_;
  std::vector<Shelf> shelves_;
};

}  // namespace ZUVI
