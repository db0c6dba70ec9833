#include "engine/render/gl/texture_cache.h"

#include <malloc.h>
#include <algorithm>
#include <bit>
#include <utility>

#include "engine/render/frame_builder.h"

namespace ZUVI {
namespace {

/// The rows of a decoded page that are copied to the device at once.
constexpr int kBandRows = 64;
/// A texture drawn small no more for this many frames lets go of its smaller levels, as a picture does once it has
/// grown in from nothing.
constexpr std::uint64_t kFramesKeptSmall = 120;

}  // namespace

GLuint MakeGlTexture(int width, int height, int levels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

void TextureCache::Bind(const Texture* texture, bool shrunk) {
  if (!texture) texture = white_.get();
  if (release_at_upload_ != 0 && !copies_.contains(texture->id_)) {
    ReleaseUndrawnSince(std::exchange(release_at_upload_, 0));
    // The software renderer kept the last scene's textures in the heap: its pages go back before the new ones come.
    malloc_trim(0);
  }
  Copy& copy = copies_[texture->id_];
  // One that the frame draws small anywhere is uploaded with its smaller levels at once.
  if (!copy.name) Upload(*texture, copy, shrunk || std::ranges::find(drawn_small_, texture->id_) != drawn_small_.end());
  copy.drawn = frame_;
  if (shrunk) {
    copy.drawn_small = frame_;
    if (copy.levels < LevelsOf(*texture)) Relevel(*texture, copy, LevelsOf(*texture));
  }
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (copy.version != texture->version_) Refresh(*texture, copy);
  const bool levelled = shrunk && texture->version_ == 0;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levelled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

int TextureCache::LevelsOf(const Texture& texture) {
  // Below half size the regions of an atlas would run into each other. A texture that is written to keeps one level.
  const bool isAtlas = texture.IsAtlas();
  const int allLevels = std::bit_width(static_cast<unsigned>(std::max(texture.width(), texture.height())));
  return texture.version_ > 0 ? 1 : isAtlas ? std::min(2, allLevels) : allLevels;
}

void TextureCache::Upload(const Texture& texture, Copy& copy, bool shrunk) {
  const int levels = shrunk ? LevelsOf(texture) : 1;
  copy = {texture.weak_from_this(), MakeGlTexture(texture.width(), texture.height(), levels), texture.version_, 0,
          levels};
  ++texture.held_;
  if (texture.wrap() == Texture::Wrap::Repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  if (texture.source_) {
    UploadDecoded(texture.Pixels());
    decoded_uploaded_ = true;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.kept_.pixels.data());
  }
  if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::Relevel(const Texture& texture, Copy& copy, int levels) {
  const GLuint grown = MakeGlTexture(texture.width(), texture.height(), levels);
  if (texture.wrap() == Texture::Wrap::Repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  // The frame being drawn keeps its framebuffers and its scissor.
  GLint drawing = 0, reading = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  if (!copy_framebuffers_[0]) glGenFramebuffers(2, copy_framebuffers_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy_framebuffers_[0]);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_framebuffers_[1]);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, grown, 0);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, texture.width(), texture.height(), 0, 0, texture.width(), texture.height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Attached, the textures would outlive their names.
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy_framebuffers_[0]);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  if (scissored) glEnable(GL_SCISSOR_TEST);
  if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
  glDeleteTextures(1, &copy.name);
  copy.name = grown;
  copy.levels = levels;
}

void TextureCache::UploadDecoded(Bitmap decoded) {
  // The software renderer copies the pixels into memory of its own: a large page would be resident twice over
  // while it is copied. It is copied a band of rows at a time, and the pages of each band go back to the system as
  // soon as the band is on the device; nothing reads them again before the bitmap is freed.
  const int row = decoded.width * 4;
  for (int top = 0; top < decoded.height; top += kBandRows) {
    const int rows = std::min(kBandRows, decoded.height - top);
    std::uint8_t* const band = decoded.pixels.data() + static_cast<std::ptrdiff_t>(top) * row;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, decoded.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band);
    ForgetPages(band, static_cast<std::size_t>(rows) * row);
  }
}

void TextureCache::Refresh(const Texture& texture, Copy& copy) {
  const auto& rows = texture.row_versions_;
  const auto isNew = [&](std::uint32_t version) { return version > copy.version; };
  for (auto from = std::ranges::find_if(rows, isNew); from != rows.end();) {
    const auto to = std::find_if_not(from, rows.end(), isNew);
    const auto top = static_cast<int>(from - rows.begin());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width(), static_cast<int>(to - from), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.kept_.pixels.data() + top * texture.width() * 4);
    from = std::find_if(to, rows.end(), isNew);
  }
  copy.version = texture.version_;
}

TextureCache::~TextureCache() {
  for (const auto& [id, copy] : copies_) Free(copy, false);
  if (copy_framebuffers_[0]) glDeleteFramebuffers(2, copy_framebuffers_);
}

void TextureCache::Free(const Copy& copy, bool deleteName) {
  if (deleteName) glDeleteTextures(1, &copy.name);
  if (const std::shared_ptr<const Texture> original = copy.original.lock()) --original->held_;
}

void TextureCache::Sweep() {
  ++frame_;
  drawn_small_.clear();
  // A decoded page is freed once it is on the device, and the frame that first draws something new leaves more behind:
  // the allocator would keep those pages of its heap, resident, for whatever it is asked for next.
  if (std::exchange(decoded_uploaded_, false)) malloc_trim(0);
  std::erase_if(copies_, [](const auto& entry) {
    const bool gone = entry.second.original.expired();
    if (gone) Free(entry.second);
    return gone;
  });
  for (auto& [id, copy] : copies_) {
    // Only a texture that frames draw: one that none draws lets go of all it holds in its time.
    if (copy.levels == 1 || copy.let_go || copy.drawn + 1 < frame_ || copy.drawn_small + kFramesKeptSmall > frame_) {
      continue;
    }
    if (const std::shared_ptr<const Texture> texture = copy.original.lock()) {
      Relevel(*texture, copy, 1);
      copy.let_go = true;
    }
  }
}

void TextureCache::Expect(const FrameBuilder& frame) {
  const auto expect = [this](const Texture* texture) {
    if (!texture) texture = white_.get();
    if (const auto found = copies_.find(texture->id_); found != copies_.end()) found->second.drawn = frame_;
  };
  for (const Batch& batch : frame.batches()) {
    expect(batch.texture.get());
    if (batch.texture && (batch.shrunk || batch.HasMeshes())) drawn_small_.push_back(batch.texture->id_);
  }
  for (const Pass& pass : frame.passes()) expect(pass.view.lighting.pattern.texture());
}

void TextureCache::ReleaseUndrawnSince(std::uint64_t first) {
  std::erase_if(copies_, [first](const auto& entry) {
    const bool idle = entry.second.drawn < first;
    if (idle) Free(entry.second);
    return idle;
  });
}

}  // namespace ZUVI
