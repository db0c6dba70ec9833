/*
 * Moves pictures between premultiplied RGBA bytes in memory and PNG or JPEG files, and crops,
 * scales and samples them. On the way in, `Load` passes a file's bytes to `Decode`, which checks
 * the header before SDL_image decodes them, then converts to RGBA and premultiplies. On the way
 * out, `Save` picks an encoder by extension; both encoders undo the premultiplication on a copy,
 * then PNG goes through libpng and JPEG through SDL_image. Failures to read, decode, encode or
 * write are thrown as `PictureError`.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "base/text.h"
#include "engine/render/decoding_thread.h"

namespace ZUVI {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlSurface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

struct ClaimedSize {
  std::uint32_t width;
  std::uint32_t height;
};

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<ClaimedSize> JpegSize(std::string_view bytes) {
  // Begins after the two-byte start marker. The 9 bytes are what a frame header needs up to its
  // width: marker 2, length 2, precision 1, height 2, width 2.
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    // C4, C8 and CC fall within the range of frame markers but do not start a frame.
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame) return ClaimedSize{BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2))};
    // A second 0xff is padding, so it moves on one byte. Otherwise the length counts its own two
    // bytes but not the marker's: a segment at 2 with length 16 leads to 20.
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes.substr(at + 2, 2));
  }
  return std::nullopt;
}

/// Nothing for any other kind of file, so that outside bytes never reach SDL_image's other decoders.
std::optional<ClaimedSize> SizeInHeader(std::string_view bytes) {
  // The 24 bytes are the signature (8), the chunk's length and type (4 each), and the width and
  // height (4 each).
  if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
    return ClaimedSize{BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
  }
  return bytes.starts_with("\xff\xd8") ? JpegSize(bytes) : std::nullopt;
}

void Premultiply(std::vector<std::uint8_t>& pixels) {
  for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

void Unpremultiply(std::vector<std::uint8_t>& pixels) {
  for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
    // Opaque pixels are the same in both forms, and alpha 0 would divide by zero.
    if (pixel[3] == 255 || pixel[3] == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // The way back is not exact: 100 at alpha 128 gives 25564 / 128 = 199, where 200 went in.
      // The limit stops a colour above its alpha from wrapping round in a byte.
      pixel[channel] = std::min(255, (pixel[channel] * 255 + pixel[3] / 2) / pixel[3]);
    }
  }
}

/// Runs one of SDL_image's writers into a string.
template <class Write>
std::string Encode(Bitmap bitmap, Write write) {
  // The bitmap was taken by value, so the caller's pixels stay premultiplied.
  Unpremultiply(bitmap.pixels);
  // The surface borrows these pixels without copying them, so `bitmap` must outlive it and keep
  // its size.
  const SdlSurface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                    32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL counts objects, not bytes, so returning `count` reports a full write.
    return count;
  };
  // The order matters: the writer runs only once there are pixels and a surface to give it.
  if (bitmap.empty() || !surface || write(surface.get(), &sink) != 0) {
    throw PictureError(fmt::format("A {}x{} picture cannot be encoded", bitmap.width, bitmap.height));
  }
  return bytes;
}

/// libpng reports an error by a jump back to here, so this holds nothing that needs destroying.
bool WritePng(png_structp png, png_infop info, const Bitmap& straight, bool opaque, png_bytep* rows) {
  // False after an error leaves it to the caller to destroy the libpng structures.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, straight.width, straight.height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Screens are written by the hundred: the fastest settings cost a fifth of the time and a fifth more bytes.
  png_set_compression_level(png, 2);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  // The rows keep four bytes a pixel even for an RGB file; this has libpng drop the fourth.
  if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

Bitmap Bitmap::Clear(int width, int height) {
  Bitmap bitmap = Filled(width, height, kClear);
  // The vector's zeroing has already touched the pages. Dropping them changes no pixel, as a clear
  // one is four zero bytes.
  ForgetPages(bitmap.pixels.data(), bitmap.pixels.size());
  return bitmap;
}

void ForgetPages(std::uint8_t* bytes, std::size_t size) {
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // Only whole pages: the allocator keeps words of its own just outside a block.
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(bytes) + page - 1) / page * page;
  // The start rounds up and the end down: with pages of 4096, 10000 bytes at address 5000 give
  // 8192 to 12288, one page.
  const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(bytes) + size) / page * page;
  // A small block may hold no whole page; `to` can then lie below `from`, and the unsigned
  // difference would be huge.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

Bitmap Bitmap::Filled(int width, int height, const Color& color) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  // The vector starts as zeros, which is already clear.
  if (color.a <= 0) return bitmap;
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  // Colours are stored times their alpha: full red at alpha 0.5 becomes 128, 0, 0, 128.
  const std::uint8_t pixel[] = {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
                                byte(color.a)};
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = pixel[i % 4];
  return bitmap;
}

std::pair<int, int> Bitmap::SizeOf(std::string_view bytes, std::string_view name) {
  const std::optional<ClaimedSize> size = SizeInHeader(bytes);
  if (!size) throw PictureError(fmt::format("{}: not a PNG or JPEG picture", name));
  // Compared while still unsigned, so a claim too large for an `int` is refused before the casts
  // below.
  if (size->width > kMaxSide || size->height > kMaxSide) {
    throw PictureError(fmt::format("{}: {}x{} is too large for a picture", name, size->width, size->height));
  }
  return {static_cast<int>(size->width), static_cast<int>(size->height)};
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
  // Called for its exceptions alone: other kinds of file and oversized claims stop here, before
  // SDL_image allocates.
  SizeOf(bytes, name);
  SdlSurface surface = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw PictureError(fmt::format("{}: damaged picture ({})", name, SDL_GetError()));

  Bitmap bitmap = Filled(surface->w, surface->h, kClear);
  for (int y = 0; y < bitmap.height; ++y) {
    // Copied row by row, since a surface's rows may be padded beyond four bytes a pixel.
    std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, bitmap.width * 4,
                bitmap.pixels.data() + y * bitmap.width * 4);
  }
  Premultiply(bitmap.pixels);
  return bitmap;
}

// Frees what SDL keeps for the calling thread, such as its error text, so it has to run on the
// thread that decoded.
void ForgetDecodingThread() { SDL_TLSCleanup(); }

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw PictureError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  // An empty file arrives here as no bytes and is refused by the header check. The view is valid
  // while `bytes` lives.
  return Decode(bytes.view(), file.string());
}

Color Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
  const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  const float alpha = pixel[3];
  // Colour and alpha are both on the scale of 255, so their ratio is the straight colour: 64 at
  // alpha 128 gives 0.5.
  return alpha == 0 ? kClear : Color{pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}

Bitmap Bitmap::Cropped(int x, int y, int croppedWidth, int croppedHeight) const {
  const int left = std::clamp(x, 0, width);
  const int top = std::clamp(y, 0, height);
  // The far edge is held between the near edge and the bitmap's, so a rectangle wholly outside
  // gives an empty part. With x = -10 and a width of 30 in a bitmap 100 wide, columns 0 to 20
  // remain.
  Bitmap part = Filled(std::clamp(x + croppedWidth, left, width) - left,
                       std::clamp(y + croppedHeight, top, height) - top, kClear);
  for (int row = 0; row < part.height; ++row) {
    std::copy_n(pixels.data() + ((top + row) * width + left) * 4, part.width * 4,
                part.pixels.data() + row * part.width * 4);
  }
  return part;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  Bitmap resized = Filled(newWidth, newHeight, kClear);
  // Must come before the scale, which divides by the source's size.
  if (empty() || resized.empty()) return resized;
  // Scaling treats the colour channels alike, so Cairo's other order of them does no harm. It only reads the source.
  cairo_surface_t* from = cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_surface_t* to = cairo_image_surface_create_for_data(resized.pixels.data(), CAIRO_FORMAT_ARGB32, newWidth,
                                                            newHeight, newWidth * 4);
  cairo_t* cairo = cairo_create(to);
  // Has to precede setting the source, because Cairo fixes a source to the scale in force at that
  // moment.
  cairo_scale(cairo, static_cast<double>(newWidth) / width, static_cast<double>(newHeight) / height);
  cairo_set_source_surface(cairo, from, 0, 0);
  // Repeats the edge pixels outwards; otherwise the filter would blend the border with clear.
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  // Frees Cairo's handles alone; the pixels belong to the two vectors.
  cairo_surface_destroy(to);
  cairo_surface_destroy(from);
  return resized;
}

std::string Bitmap::EncodePng() const {
  Bitmap straight = *this;
  Unpremultiply(straight.pixels);
  bool opaque = true;
  // Looks at alpha bytes until one is below 255. A fully opaque picture is written as RGB, without
  // an alpha channel.
  for (std::size_t at = 3; at < straight.pixels.size() && opaque; at += 4) opaque = straight.pixels[at] == 255;
  std::vector<png_bytep> rows(height);
  // These point into `straight`, whose pixels must not be reallocated until the writing is done.
  for (int row = 0; row < height; ++row) rows[row] = straight.pixels.data() + static_cast<std::size_t>(row) * width * 4;

  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info) {
    png_set_write_fn(
        png, &bytes,
        [](png_structp self, png_bytep data, png_size_t size) {
          static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), size);
        },
        [](png_structp) {});
  }
  // Failures are gathered into one flag, so that the structures are destroyed before anything is
  // thrown.
  const bool written = info && !empty() && WritePng(png, info, straight, opaque, rows.data());
  png_destroy_write_struct(&png, &info);
  if (!written) throw PictureError(fmt::format("A {}x{} picture cannot be encoded", width, height));
  return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this,
                [&](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

void Bitmap::Save(const std::filesystem::path& file) const {
  // Lower case makes ".JPG" count as a JPEG too.
  const std::string extension = ToLower(file.extension().string());
  // Encoding comes before the file is opened, so a picture that cannot be encoded leaves an
  // existing file as it was.
  const std::string bytes = extension == ".jpg" || extension == ".jpeg" ? EncodeJpeg() : EncodePng();
  std::ofstream stream(file, std::ios::binary);
  // The flush brings out a late failure, such as a full disk, while it can still be reported.
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
    throw PictureError(fmt::format("{}: cannot be written", file.string()));
  }
}

}  // namespace ZUVI
