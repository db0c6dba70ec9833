#include "engine/content/format/pixels.h"

#include <zstd.h>

#include <new>

#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

// Width and height as little-endian 16-bit numbers, then a Zstandard frame. Each row is stored as its difference from
// the row above, which turns most gradients into runs.
constexpr std::size_t kHeaderSize = 4;
constexpr int kCompressionLevel = 3;

// Plain pointers that cannot overlap let the compiler do a row many bytes at a time.
void AddRow(std::uint8_t* __restrict row, const std::uint8_t* __restrict above, std::size_t size, int sign) {
  for (std::size_t i = 0; i < size; ++i) row[i] = static_cast<std::uint8_t>(row[i] + sign * above[i]);
}

void AddRowAbove(PackedPixels& pixels, int y, int sign) {
  AddRow(&pixels.rgba[pixels.Offset(0, y)], &pixels.rgba[pixels.Offset(0, y - 1)], pixels.Offset(0, 1), sign);
}

}  // namespace

std::string EncodePixels(PackedPixels pixels) {
  for (int y = pixels.height - 1; y > 0; --y) AddRowAbove(pixels, y, -1);
  std::string bytes;
  for (const int side : {pixels.width, pixels.height}) bytes += {static_cast<char>(side), static_cast<char>(side >> 8)};
  const std::size_t room = ZSTD_compressBound(pixels.rgba.size());
  bytes.resize(kHeaderSize + room);
  const std::size_t size =
      ZSTD_compress(&bytes[kHeaderSize], room, pixels.rgba.data(), pixels.rgba.size(), kCompressionLevel);
  if (ZSTD_isError(size)) throw std::bad_alloc();
  bytes.resize(kHeaderSize + size);
  bytes.shrink_to_fit();
  return bytes;
}

PackedPixels DecodePixels(std::string_view bytes, std::string_view source) {
  const auto side = [&](std::size_t at) {
    const int value = static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
    if (value == 0 || value > PackedPixels::kMaxSide) throw ContentError(source, "malformed picture");
    return value;
  };
  if (bytes.size() <= kHeaderSize) throw ContentError(source, "malformed picture");
  PackedPixels pixels(side(0), side(2));
  bytes.remove_prefix(kHeaderSize);
  if (ZSTD_decompress(pixels.rgba.data(), pixels.rgba.size(), bytes.data(), bytes.size()) != pixels.rgba.size()) {
    throw ContentError(source, "malformed picture");
  }
  for (int y = 1; y < pixels.height; ++y) AddRowAbove(pixels, y, 1);
  return pixels;
}

}  // namespace ZUVI
