// Bitmaps as packs store them: made to be decoded in a few milliseconds a page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI {

/// Premultiplied RGBA, top row first.
struct PackedPixels {
  static constexpr int kMaxSide = 4096;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  PackedPixels(int columns, int rows) : width(columns), height(rows), rgba(Offset(0, rows)) {}

  std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y * width + x) * 4; }
};

std::string EncodePixels(PackedPixels pixels);
/// Throws a ContentError that names `source`.
PackedPixels DecodePixels(std::string_view bytes, std::string_view source);

/// Decodes stored pixels a band of rows at a time, top first, so that a large page is never whole in memory while it
/// is handed on. Each error throws a ContentError that names the source.
class PixelRows {
 public:
  PixelRows(std::string bytes, std::string source);
  PixelRows(const PixelRows&) = delete;
  PixelRows& operator=(const PixelRows&) = delete;
  ~PixelRows();

  int width() const { return width_; }
  int height() const { return height_; }
  /// Decodes the next `rows` rows, fewer at the bottom, into `rgba`, which it sizes to hold them; gives how many,
  /// 0 once every row is decoded.
  int Next(int rows, std::vector<std::uint8_t>& rgba);

 private:
  [[noreturn]] void Fail() const;

  std::string bytes_;
  std::string source_;
  struct Stream;
  Stream* stream_ = nullptr;
  std::size_t read_ = 0;
  int width_ = 0;
  int height_ = 0;
  int row_ = 0;
  /// The last row decoded, which the next is stored against.
  std::vector<std::uint8_t> above_;
};

}  // namespace ZUVI
