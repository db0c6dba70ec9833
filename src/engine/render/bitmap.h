// Pixels in memory, and the picture files that they are read from and written to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/color.h"

namespace ZUVI {

/// A picture file that cannot be read or written. The message names it.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Four bytes a pixel (red, green, blue, alpha), premultiplied, top row first.
struct Bitmap {
  /// Files that claim more are refused before any memory is taken for them.
  static constexpr int kMaxSide = 8192;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Bitmap Filled(int width, int height, const Color& color);
  /// Clear pixels whose memory the system lends only as they are written: a large page that is filled in over time
  /// costs no more than what has been written into it.
  static Bitmap Clear(int width, int height);
  /// From the bytes of a PNG or JPEG file. `name` is for the message of the `PictureError`.
  static Bitmap Decode(std::string_view bytes, std::string_view name);
  /// The width and height that the header of a PNG or JPEG file claims, read without decoding it. Throws the
  /// `PictureError` that `Decode` would for bytes that are no such file or claim too large a picture.
  static std::pair<int, int> SizeOf(std::string_view bytes, std::string_view name);
  static Bitmap Load(const std::filesystem::path& file);

  bool empty() const { return pixels.empty(); }
  /// With straight alpha; `y` counts from the top.
  Color At(int x, int y) const;
  /// The part that lies inside the bitmap; `y` counts from the top.
  Bitmap Cropped(int x, int y, int croppedWidth, int croppedHeight) const;
  Bitmap Resized(int newWidth, int newHeight) const;

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 85) const;
  /// A JPEG when the name ends in ".jpg" or ".jpeg", else a PNG.
  void Save(const std::filesystem::path& file) const;
};

/// Hands the memory of the whole pages that lie within `bytes` back to the system, which lends them again, as zeros,
/// when they are next touched.
void ForgetPages(std::uint8_t* bytes, std::size_t size);

}  // namespace ZUVI
