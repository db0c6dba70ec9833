#include "engine/content/format/pixels.h"

#include <zstd.h>

#include <algorithm>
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

int ReadSide(std::string_view bytes, std::size_t at, std::string_view source) {
  const int value = static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
  if (value == 0 || value > PackedPixels::kMaxSide) throw ContentError(source, "malformed picture");
  return value;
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
  if (bytes.size() <= kHeaderSize) throw ContentError(source, "malformed picture");
  PackedPixels pixels(ReadSide(bytes, 0, source), ReadSide(bytes, 2, source));
  bytes.remove_prefix(kHeaderSize);
  if (ZSTD_decompress(pixels.rgba.data(), pixels.rgba.size(), bytes.data(), bytes.size()) != pixels.rgba.size()) {
    throw ContentError(source, "malformed picture");
  }
  for (int y = 1; y < pixels.height; ++y) AddRowAbove(pixels, y, 1);
  return pixels;
}

struct PixelRows::Stream {
  ZSTD_DStream* zstd = ZSTD_createDStream();
  ~Stream() { ZSTD_freeDStream(zstd); }
};

PixelRows::PixelRows(std::string bytes, std::string source) : bytes_(std::move(bytes)), source_(std::move(source)) {
  if (bytes_.size() <= kHeaderSize) Fail();
  width_ = ReadSide(bytes_, 0, source_);
  height_ = ReadSide(bytes_, 2, source_);
  read_ = kHeaderSize;
  stream_ = new Stream;
  if (!stream_->zstd) {
    delete stream_;
    throw std::bad_alloc();
  }
}

PixelRows::~PixelRows() { delete stream_; }

void PixelRows::Fail() const { throw ContentError(source_, "malformed picture"); }

int PixelRows::Next(int rows, std::vector<std::uint8_t>& rgba) {
  rows = std::clamp(height_ - row_, 0, rows);
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  rgba.resize(row * rows);
  if (rows == 0) return 0;
  ZSTD_outBuffer out{rgba.data(), rgba.size(), 0};
  ZSTD_inBuffer in{bytes_.data(), bytes_.size(), read_};
  std::size_t left = 1;
  while (out.pos < out.size) {
    const std::size_t read = in.pos, wrote = out.pos;
    left = ZSTD_decompressStream(stream_->zstd, &out, &in);
    // An error, the frame ended before the rows, or the bytes did.
    if (ZSTD_isError(left) || (left == 0 && out.pos < out.size) || (in.pos == read && out.pos == wrote)) Fail();
  }
  read_ = in.pos;
  row_ += rows;
  // The last rows end the frame and the bytes; a stream that goes on past them is as malformed as one cut short.
  if (row_ == height_) {
    std::uint8_t more = 0;
    ZSTD_outBuffer past{&more, 1, 0};
    if (left != 0) left = ZSTD_decompressStream(stream_->zstd, &past, &in);
    if (ZSTD_isError(left) || left != 0 || past.pos != 0 || in.pos != in.size) Fail();
  }
  std::uint8_t* first = rgba.data();
  if (!above_.empty()) AddRow(first, above_.data(), row, 1);
  for (int y = 1; y < rows; ++y) AddRow(first + y * row, first + (y - 1) * row, row, 1);
  above_.assign(first + (rows - 1) * row, first + rows * row);
  return rows;
}

}  // namespace ZUVI
