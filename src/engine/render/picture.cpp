#include "engine/render/picture.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>

#include "base/log.h"

namespace ZUVI {
namespace {

std::atomic<std::uint64_t> textures_made = 0;
std::atomic<std::uint64_t> decoded_when_asked = 0;

}  // namespace

Texture::Texture(std::string name, int width, int height, Source source, Wrap wrap)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      wrap_(wrap),
      source_(std::move(source)),
      id_(++textures_made) {
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
    throw PictureError(fmt::format("{}: a texture cannot be {}x{}", name_, width, height));
  }
}

Texture::Texture(std::string name, Bitmap bitmap, Wrap wrap)
    : Texture(std::move(name), bitmap.width, bitmap.height, nullptr, wrap) {
  kept_ = std::move(bitmap);
}

struct Texture::Preparation {
  std::future<Bitmap> pixels;
};

Texture::~Texture() = default;

std::uint64_t Texture::DecodedWhenAsked() { return decoded_when_asked; }

void Texture::Prepare() const {
  if (!source_ || prepared_) return;
  prepared_ = std::make_shared<Preparation>(Preparation{std::async(std::launch::async, source_)});
}

Bitmap Texture::Pixels() const {
  if (!source_) return kept_;
  try {
    const std::shared_ptr<Preparation> prepared = std::exchange(prepared_, nullptr);
    if (!prepared) ++decoded_when_asked;
    Bitmap bitmap = prepared ? prepared->pixels.get() : source_();
    if (bitmap.width == width_ && bitmap.height == height_) return bitmap;
    Log::Error("Texture {} is {}x{} instead of {}x{}", name_, bitmap.width, bitmap.height, width_, height_);
  } catch (const std::exception& error) {
    Log::Error("Texture {} cannot be loaded: {}", name_, error.what());
  }
  return Bitmap::Filled(width_, height_, kClear);
}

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

Bitmap Picture::Pixels() const {
  return texture() ? texture()->Pixels().Cropped(data_->x, data_->y, data_->width, data_->height) : Bitmap();
}

const Picture::Data& Picture::Nothing() {
  static const Data nothing;
  return nothing;
}

}  // namespace ZUVI
