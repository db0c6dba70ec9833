// Bitmaps as packs store them: made to be decoded in a few milliseconds a page.
#pragma once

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

}  // namespace ZUVI
