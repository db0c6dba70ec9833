#include "engine/render/gl/texture_cache.h"

#include <malloc.h>
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/render/frame_builder.h"
#include "engine/render/gl/shared_page.h"
#include "engine/render/texture_preparation.h"

namespace ZUVI {
namespace {

/// The rows of a decoded page that are copied to the device at once.
constexpr int kBandRows = 64;
/// A texture drawn small no more for this many frames lets go of its smaller levels, as a picture does once it has
/// grown in from nothing; twice as many after it has let go once, four times as many after that and from then on.
/// Growing them again costs a frame the making of a copy (about 12 ms for a page of 2,022 x 1,712 pixels); keeping
/// them costs memory, and where no copy of the first level alone is kept beside them, every frame that draws two such
/// pages a millisecond of the software renderer's threads waiting.
constexpr std::uint64_t kFramesKeptSmall = 120;
constexpr int kLongestWaitDoublings = 2;
/// The work on pages made ready ahead that a frame does, in texels written: a 2048 by 2048 page reaches the device in
/// four frames, at well under a millisecond each. A texel of the smaller copy, an average drawn by the software
/// renderer, costs about as much as eight copied: that copy takes eight frames more, at about a millisecond each.
constexpr std::size_t kAheadTexelsAFrame = std::size_t{1} << 20;
constexpr std::size_t kSmallerTexelCost = 8;

/// Set before the device makes a texture, read by the maker's thread as well.
std::atomic<bool> blue_first{false};

/// Turns `count` texels from red first to blue first, or back.
void SwapRedAndBlue(std::uint8_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t texel = 0;
    std::memcpy(&texel, pixels + 4 * i, 4);
    texel = (texel & 0xff00ff00u) | ((texel >> 16) & 0xffu) | ((texel & 0xffu) << 16);
    std::memcpy(pixels + 4 * i, &texel, 4);
  }
}

}  // namespace

bool TexelsBlueFirst() { return blue_first.load(std::memory_order_relaxed); }

void SetTexelsBlueFirst(bool blueFirst) { blue_first.store(blueFirst, std::memory_order_relaxed); }

void WriteTexels(int level, int x, int y, int width, int height, const std::uint8_t* pixels) {
  if (!TexelsBlueFirst()) {
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return;
  }
  // A band at a time, so that a large page is never held twice over.
  constexpr std::size_t kBandTexels = std::size_t{1} << 16;
  thread_local std::vector<std::uint8_t> swapped;
  const int rows = std::max(1, static_cast<int>(kBandTexels / static_cast<std::size_t>(std::max(width, 1))));
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int top = 0; top < height; top += rows) {
    const int count = std::min(rows, height - top);
    swapped.assign(pixels + top * row, pixels + (top + count) * row);
    SwapRedAndBlue(swapped.data(), static_cast<std::size_t>(width) * count);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y + top, width, count, GL_BGRA_EXT, GL_UNSIGNED_BYTE, swapped.data());
  }
}

void WriteTexelsOnce(int level, int x, int y, int width, int height, std::uint8_t* pixels) {
  if (!TexelsBlueFirst()) {
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return;
  }
  SwapRedAndBlue(pixels, static_cast<std::size_t>(width) * height);
  glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
}

GLuint MakeGlTexture(int width, int height, int levels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  if (TexelsBlueFirst()) {
    // ES 3.0 takes that order only unsized, level by level. The driver sizes such a texture's memory by the levels
    // that it is set to read when its first level comes: all of them at once, not the first alone and then again.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    for (int level = 0; level < levels; ++level) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_BGRA_EXT, std::max(1, width >> level), std::max(1, height >> level), 0,
                   GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    }
  } else {
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

void TextureCache::Bind(const Texture* texture, bool shrunk) {
  if (!texture) texture = white_.get();
  if (ahead_ && ahead_->id == texture->id_) {
    // Drawn before it is ready: a page that the device did not hold, or one drawn small, gets the rest now.
    const bool small = shrunk || std::ranges::find(drawn_small_, texture->id_) != drawn_small_.end();
    if (!ahead_->source || small) {
      FinishAhead();
      ++uploaded_in_frame_;
    }
  }
  if (release_at_upload_ != 0 && !copies_.contains(texture->id_)) {
    ReleaseUndrawnSince(std::exchange(release_at_upload_, 0));
    // The software renderer kept the last scene's textures in the heap: its pages go back before the new ones come.
    malloc_trim(0);
  }
  Copy& copy = copies_[texture->id_];
  const bool held = copy.name != 0;
  // One that the frame draws small anywhere is uploaded with its smaller levels at once, and so is one listed for an
  // effect that grows in from small, whether made ready ahead or drawn at its size first: made after, they would be
  // copied from its first level, the page held twice over while they are, and the software renderer would make its
  // code again for every way of drawing that reads the page, in the frame that first draws it with them.
  if (!copy.name) {
    const bool listedToGrow = ListedToGrow(*texture);
    Upload(*texture, copy,
           shrunk || std::ranges::find(drawn_small_, texture->id_) != drawn_small_.end() || listedToGrow);
    // As one made ready ahead for such an effect does, it keeps them: let go of in the next frame, as one drawn small
    // nowhere yet, they were copied away again at once, the page on the device twice over while it was, and made
    // again beside it when the effect came.
    copy.keeps_small |= listedToGrow && copy.levels > 1;
    ++uploaded_in_frame_;
  }
  copy.drawn = frame_;
  GLuint name = copy.name;
  if (shrunk) {
    copy.drawn_small = frame_;
    if (copy.levels < LevelsOf(*texture) && texture->shared_) {
      // A shared page is written to as its pictures come, into its one copy.
      Relevel(*texture, copy, LevelsOf(*texture));
      name = copy.name;
      ++uploaded_in_frame_;
    } else if (copy.levels < LevelsOf(*texture)) {
      if (!copy.grown) {
        copy.grown = Grow(*texture, copy);
        ++uploaded_in_frame_;
      }
      // Only a texture that has not been written to has smaller levels, so the grown copy is as new as the first.
      name = copy.grown;
    }
  }
  glBindTexture(GL_TEXTURE_2D, name);
  if (copy.version != texture->version_) Refresh(*texture, copy);
  if (const SharedPage* page = SharedPage::Of(*texture); page && copy.placed != texture->placed_) {
    copy.placed = page->Write(copy.placed, copy.levels);
    decoded_uploaded_ = true;
    uploaded_in_frame_ += held;
  }
  const bool levelled = shrunk && texture->version_ == 0;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levelled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

std::size_t TextureCache::bytes() const {
  const auto bytesOf = [](const std::weak_ptr<const Texture>& original, int levels) {
    const std::shared_ptr<const Texture> texture = original.lock();
    std::size_t bytes = 0;
    for (int level = 0; texture && level < levels; ++level) {
      bytes += std::size_t{4} * std::max(1, texture->width() >> level) * std::max(1, texture->height() >> level);
    }
    return bytes;
  };
  std::size_t total = ahead_ ? bytesOf(ahead_->texture, ahead_->levels) : 0;
  for (const auto& [id, copy] : copies_) {
    total += bytesOf(copy.original, copy.levels);
    if (const std::shared_ptr<const Texture> texture = copy.original.lock(); texture && copy.grown) {
      total += bytesOf(copy.original, LevelsOf(*texture));
    }
  }
  return total;
}

int TextureCache::LevelsOf(const Texture& texture) {
  // Below half size the regions of an atlas would run into each other. A texture that is written to keeps one level.
  const bool isAtlas = texture.IsAtlas();
  const int allLevels = std::bit_width(static_cast<unsigned>(std::max(texture.width(), texture.height())));
  return texture.shared_        ? SharedPage::kLevels
         : texture.version_ > 0 ? 1
         : isAtlas              ? std::min(2, allLevels)
                                : allLevels;
}

bool TextureCache::ListedToGrow(const Texture& texture) const {
  return std::ranges::any_of(listed_, [&texture](const Listed& each) {
    return each.grows_from_small && each.texture.lock().get() == &texture;
  });
}

void TextureCache::Upload(const Texture& texture, Copy& copy, bool shrunk) {
  // A shared page is written with each picture's smaller copies as the picture comes, decoded off the frame, so it
  // holds its smaller levels from the start and keeps them: made later on the device, from its whole size, they took
  // a frame 18 ms of the software renderer, and 140 ms the first time in a run, which makes its code for them then.
  const int levels = shrunk || texture.shared_ ? LevelsOf(texture) : 1;
  copy = {texture.weak_from_this(), MakeGlTexture(texture.width(), texture.height(), levels), texture.version_, 0,
          levels};
  copy.keeps_small = texture.shared_;
  ++texture.held_;
  if (texture.wrap() == Texture::Wrap::Repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  // A shared page's pictures are written into it as they come.
  if (texture.shared_) return;
  if (texture.DecodesInBands()) {
    // Decoded in the frame: a band at a time, so that the page is never whole in memory beside its copy here.
    texture.PixelsInBands(kBandRows, [](const Bitmap& band, int top) {
      WriteTexels(0, 0, top, band.width, band.height, band.pixels.data());
    });
    decoded_uploaded_ = true;
  } else if (texture.source_) {
    UploadDecoded(texture.Pixels());
    decoded_uploaded_ = true;
  } else {
    WriteTexels(0, 0, 0, texture.width(), texture.height(), texture.kept_.pixels.data());
  }
  if (levels > 1) {
    glGenerateMipmap(GL_TEXTURE_2D);
    // The smaller levels are drawn, a long part of the frame: see WaitForCopy.
    WaitForCopy();
  }
  // A scene's first frame uploads several pages in a row: what the decoding of each left in the heap goes back
  // before the next one's comes.
  if (decoded_uploaded_) malloc_trim(0);
}

GLuint TextureCache::Grow(const Texture& texture, const Copy& copy) {
  return CopyWithLevels(texture, copy.name, LevelsOf(texture));
}

void TextureCache::Relevel(const Texture& texture, Copy& copy, int levels) {
  const GLuint copied = CopyWithLevels(texture, copy.name, levels);
  glDeleteTextures(1, &copy.name);
  copy.name = copied;
  copy.levels = levels;
}

GLuint TextureCache::CopyWithLevels(const Texture& texture, GLuint source, int levels) {
  const GLuint copied = MakeGlTexture(texture.width(), texture.height(), levels);
  if (texture.wrap() == Texture::Wrap::Repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  CopyRows(source, 0, copied, 0, texture.width(), 0, texture.height());
  glBindTexture(GL_TEXTURE_2D, copied);
  if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
  return copied;
}

void TextureCache::CopyRows(GLuint source, int fromLevel, GLuint target, int toLevel, int width, int from, int to) {
  GLint drawing = 0, reading = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  if (!copy_framebuffers_[0]) glGenFramebuffers(2, copy_framebuffers_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy_framebuffers_[0]);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, fromLevel);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_framebuffers_[1]);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, toLevel);
  glDisable(GL_SCISSOR_TEST);
  // A smaller level's texel averages the two by two below it, as making the level from the whole one does.
  const int shift = toLevel - fromLevel;
  glBlitFramebuffer(0, from << shift, (width >> fromLevel), to << shift, 0, from, width >> toLevel, to,
                    GL_COLOR_BUFFER_BIT, shift > 0 ? GL_LINEAR : GL_NEAREST);
  // Attached, the textures would outlive their names.
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy_framebuffers_[0]);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

void TextureCache::UploadDecoded(Bitmap decoded) { UploadRows(decoded, 0, decoded.height); }

void TextureCache::UploadRows(Bitmap& decoded, int first, int count) {
  // The software renderer copies the pixels into memory of its own: a large page would be resident twice over
  // while it is copied. It is copied a band of rows at a time, and the pages of each band go back to the system as
  // soon as the band is on the device; nothing reads them again before the bitmap is freed.
  const int row = decoded.width * 4;
  for (int top = first; top < first + count; top += kBandRows) {
    const int rows = std::min(kBandRows, first + count - top);
    std::uint8_t* const band = decoded.pixels.data() + static_cast<std::ptrdiff_t>(top) * row;
    WriteTexelsOnce(0, 0, top, decoded.width, rows, band);
    ForgetPages(band, static_cast<std::size_t>(rows) * row);
  }
}

void TextureCache::Refresh(const Texture& texture, Copy& copy) {
  const auto& rows = texture.row_versions_;
  const auto isNew = [&](std::uint32_t version) { return version > copy.version; };
  for (auto from = std::ranges::find_if(rows, isNew); from != rows.end();) {
    const auto to = std::find_if_not(from, rows.end(), isNew);
    const auto top = static_cast<int>(from - rows.begin());
    WriteTexels(0, 0, top, texture.width(), static_cast<int>(to - from),
                texture.kept_.pixels.data() + top * texture.width() * 4);
    from = std::find_if(to, rows.end(), isNew);
  }
  copy.version = texture.version_;
}

TextureCache::~TextureCache() {
  if (ahead_ && !ahead_->source && !ahead_->keeps_pixels) {
    if (const std::shared_ptr<const Texture> texture = ahead_->texture.lock()) {
      --texture->held_;
      if (ahead_->in_bands) texture->prepared_.reset();
    }
  }
  for (const auto& [id, copy] : copies_) Free(copy, false);
  if (copy_framebuffers_[0]) glDeleteFramebuffers(2, copy_framebuffers_);
}

void TextureCache::Free(const Copy& copy, bool deleteName) {
  if (deleteName) glDeleteTextures(1, &copy.name);
  if (deleteName && copy.grown) glDeleteTextures(1, &copy.grown);
  if (const std::shared_ptr<const Texture> original = copy.original.lock()) --original->held_;
}

void TextureCache::Sweep() {
  ++frame_;
  uploaded_in_frame_ = 0;
  drawn_small_.clear();
  // A decoded page is freed once it is on the device, and the frame that first draws something new leaves more behind:
  // the allocator would keep those pages of its heap, resident, for whatever it is asked for next.
  if (std::exchange(decoded_uploaded_, false)) malloc_trim(0);
  std::erase_if(abandoned_, [](const std::shared_future<GLuint>& made) {
    if (made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const GLuint name = made.get();
    glDeleteTextures(1, &name);
    return true;
  });
  std::erase_if(copies_, [](const auto& entry) {
    const bool gone = entry.second.original.expired();
    if (gone) Free(entry.second);
    return gone;
  });
  for (auto& [id, copy] : copies_) {
    const std::uint64_t wait = kFramesKeptSmall << std::min(copy.times_let_go, kLongestWaitDoublings);
    if (copy.keeps_small || copy.drawn_small + wait > frame_) continue;
    if (copy.grown) {
      // The first copy is still there: letting go is deleting the grown one.
      glDeleteTextures(1, &copy.grown);
      copy.grown = 0;
      ++copy.times_let_go;
      continue;
    }
    // Only a texture that frames draw: one that none draws lets go of all it holds in its time.
    if (copy.levels == 1 || copy.drawn + 1 < frame_ || (ahead_ && ahead_->id == id)) continue;
    if (const std::shared_ptr<const Texture> texture = copy.original.lock()) {
      Relevel(*texture, copy, 1);
      ++copy.times_let_go;
      // The new copy stands beside the old until the old is deleted: one page a frame, the old copy's memory given
      // back before the next, so that two pages let go of together never stand on the device twice over at once.
      malloc_trim(0);
      break;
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
  // What was listed to be made ready for a scene before goes with it, unless it has been drawn since.
  if (ahead_ && ahead_->begun < first && (!ahead_->source || !copies_.contains(ahead_->id))) DropAhead();
  std::erase_if(listed_, [first](const Listed& each) { return each.frame < first; });
}

void TextureCache::MakeReadyAhead() {
  for (TextureToMakeReady& taken : TakeTexturesToMakeReady()) {
    const auto same = std::ranges::find_if(listed_, [&taken](const Listed& each) {
      return !each.texture.owner_before(taken.texture) && !taken.texture.owner_before(each.texture);
    });
    if (same == listed_.end()) {
      listed_.push_back({std::move(taken.texture), taken.growsFromSmall, taken.evenHeld, taken.drawnSmallSoon,
                         taken.toDevice, frame_});
    } else {
      same->grows_from_small |= taken.growsFromSmall;
      same->even_held |= taken.evenHeld;
      same->drawn_small_soon |= taken.drawnSmallSoon;
      same->to_device |= taken.toDevice;
    }
  }
  if (!ahead_ && !StartAhead()) return;
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  if (ContinueAhead(kAheadTexelsAFrame)) StartAhead();
  // The copy it held may be gone, replaced by one with its smaller level.
  if (glIsTexture(static_cast<GLuint>(bound))) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

bool TextureCache::StartAhead() {
  for (auto each = listed_.begin(); each != listed_.end();) {
    const std::shared_ptr<const Texture> texture = each->texture.lock();
    // A shared page is written as its pictures come.
    if (!texture || texture->shared_) {
      each = listed_.erase(each);
      continue;
    }
    const bool small = each->grows_from_small;
    const int levels = small ? LevelsOf(*texture) : 1;
    if (const auto found = copies_.find(texture->id_); found != copies_.end()) {
      Copy& copy = found->second;
      const bool grows = small && each->even_held;
      const bool beside = !grows && each->drawn_small_soon;
      each = listed_.erase(each);
      if (beside) {
        // One grown already keeps that copy for the frames to come.
        if (copy.grown) copy.drawn_small = frame_;
        const int allLevels = LevelsOf(*texture);
        if (copy.grown || copy.levels >= allLevels || copy.version != texture->version_) continue;
        ahead_ = Ahead{.id = texture->id_,
                       .texture = texture,
                       .levels = allLevels,
                       .source = copy.name,
                       .beside = true,
                       .begun = frame_};
      } else {
        if (!grows) continue;
        // It keeps the smaller copy that it has or is about to get.
        copy.keeps_small = true;
        if (copy.levels >= levels || copy.version != texture->version_) continue;
        ahead_ = Ahead{.id = texture->id_, .texture = texture, .levels = levels, .source = copy.name, .begun = frame_};
      }
    } else if (!each->to_device) {
      // Only to be grown where it is held.
      each = listed_.erase(each);
      continue;
    } else if (!texture->source_ && !small) {
      // Pixels that it keeps, and may write to meanwhile, as the glyph page does.
      listed_.erase(each);
      ReleaseBeforeFirstUpload();
      ahead_ = Ahead{.id = texture->id_,
                     .texture = texture,
                     .levels = levels,
                     .keeps_pixels = true,
                     .version = texture->version_,
                     .begun = frame_};
    } else if (!small && !texture->prepared_) {
      // Neither on its way nor to be made small once drawn.
      each = listed_.erase(each);
      continue;
    } else if (texture->source_ && texture->PixelsReady()) {
      listed_.erase(each);
      ReleaseBeforeFirstUpload();
      ++texture->held_;
      // A page decoded ahead in bands is taken a band at a time as it is copied, never whole beside its copy here.
      const bool inBands = texture->PreparedInBands();
      ahead_ = Ahead{.id = texture->id_,
                     .texture = texture,
                     .levels = levels,
                     .pixels = inBands ? Bitmap() : texture->Pixels(),
                     .in_bands = inBands,
                     .begun = frame_};
    } else {
      // Still being decoded, or to be drawn first and made small after.
      ++each;
      continue;
    }
    const bool repeat = texture->wrap() == Texture::Wrap::Repeat;
    if (maker_) {
      // Made on the maker's thread: the frames go on meanwhile, and the bands follow once it is there.
      ahead_->making = maker_->Make(texture->width(), texture->height(), ahead_->levels, repeat);
      return true;
    }
    ahead_->name = MakeGlTexture(texture->width(), texture->height(), ahead_->levels);
    if (repeat) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return true;
  }
  return false;
}

void TextureCache::ReleaseBeforeFirstUpload() {
  if (release_at_upload_ == 0) return;
  // As when a scene's first new page is drawn: the last scene's pages go first.
  ReleaseUndrawnSince(std::exchange(release_at_upload_, 0));
  malloc_trim(0);
}

bool TextureCache::ContinueAhead(std::size_t budget) {
  Ahead& ahead = *ahead_;
  const std::shared_ptr<const Texture> texture = ahead.texture.lock();
  const auto held = copies_.find(ahead.id);
  // Gone, or let go of on the device, or drawn over the page it was growing, or grown beside it meanwhile.
  if (!texture || (ahead.source && (held == copies_.end() || held->second.name != ahead.source)) ||
      (ahead.beside && held->second.grown)) {
    DropAhead();
    return true;
  }
  if (!ahead.name && !TakeMade(ahead, budget == std::numeric_limits<std::size_t>::max())) return false;
  const int width = texture->width(), height = texture->height();
  const auto texels = [](int across, int rows) { return static_cast<std::size_t>(across) * rows; };
  if (ahead.rows < height) {
    const int rows = std::max(1, static_cast<int>(std::min<std::size_t>(budget / width, height - ahead.rows)));
    if (ahead.source) {
      CopyRows(ahead.source, 0, ahead.name, 0, width, ahead.rows, ahead.rows + rows);
      WaitForCopy();
    } else if (ahead.keeps_pixels) {
      glBindTexture(GL_TEXTURE_2D, ahead.name);
      WriteTexels(0, 0, ahead.rows, width, rows,
                  texture->kept_.pixels.data() + static_cast<std::ptrdiff_t>(ahead.rows) * width * 4);
    } else if (ahead.in_bands) {
      // As many bands as are decoded, up to the budget; all of them where the page is wanted now.
      glBindTexture(GL_TEXTURE_2D, ahead.name);
      int taken = 0;
      const bool all = texture->TakeBands(budget, budget == std::numeric_limits<std::size_t>::max(),
                                          [&taken](const Bitmap& band, int top) {
                                            WriteTexels(0, 0, top, band.width, band.height, band.pixels.data());
                                            taken += band.height;
                                          });
      // Rows handed on again, clear, after damaged ones count once.
      ahead.rows = all ? height : std::min(height - 1, ahead.rows + taken);
      budget -= std::min(budget, texels(width, taken));
      if (!all) return false;
    } else {
      glBindTexture(GL_TEXTURE_2D, ahead.name);
      UploadRows(ahead.pixels, ahead.rows, rows);
    }
    if (!ahead.in_bands) {
      ahead.rows += rows;
      budget -= std::min(budget, texels(width, rows));
    }
    if (ahead.rows < height) return false;
    if (!ahead.source && !ahead.keeps_pixels) {
      ahead.pixels = {};
      decoded_uploaded_ = true;
    }
  }
  const int smallHeight = height / 2;
  if (ahead.levels > 1 && ahead.small_rows < smallHeight) {
    // Made a band at a time only where each of its texels is four of the level above, as the whole level is made.
    if (ahead.levels == 2 && width % 2 == 0 && height % 2 == 0) {
      const int rows =
          std::max(1, static_cast<int>(std::min<std::size_t>(budget / (kSmallerTexelCost * texels(width / 2, 1)),
                                                             smallHeight - ahead.small_rows)));
      CopyRows(ahead.name, 0, ahead.name, 1, width, ahead.small_rows, ahead.small_rows + rows);
      WaitForCopy();
      ahead.small_rows += rows;
      if (ahead.small_rows < smallHeight) return false;
    } else {
      glBindTexture(GL_TEXTURE_2D, ahead.name);
      glGenerateMipmap(GL_TEXTURE_2D);
      ahead.small_rows = smallHeight;
    }
  }
  if (ahead.beside) {
    // Beside the first, as the frame that first draws it small would have made it, and let go of as that one would.
    Copy& copy = held->second;
    copy.grown = ahead.name;
    copy.drawn_small = frame_;
  } else if (ahead.source) {
    Copy& copy = held->second;
    glDeleteTextures(1, &copy.name);
    copy.name = ahead.name;
    copy.levels = ahead.levels;
    // Its own smaller levels take the place of a grown copy beside it.
    if (copy.grown) glDeleteTextures(1, &copy.grown);
    copy.grown = 0;
  } else {
    // Counted as drawn where it arrived, so that a scene that never draws it lets it go as it leaves.
    if (ahead.keeps_pixels) ++texture->held_;
    copies_[ahead.id] = {.original = texture,
                         .name = ahead.name,
                         .version = ahead.version,
                         .drawn = frame_,
                         .levels = ahead.levels,
                         .keeps_small = ahead.levels > 1};
  }
  ahead_.reset();
  return true;
}

bool TextureCache::TakeMade(Ahead& ahead, bool wait) {
  if (!ahead.making.valid()) return true;
  if (!wait && ahead.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  ahead.name = std::exchange(ahead.making, {}).get();
  if (!ahead.name) {
    // The maker's thread could not make it: made here, as without one.
    const std::shared_ptr<const Texture> texture = ahead.texture.lock();
    ahead.name = MakeGlTexture(texture->width(), texture->height(), ahead.levels);
    if (texture->wrap() == Texture::Wrap::Repeat) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
  }
  return true;
}

void TextureCache::FinishAhead() {
  while (ahead_ && !ContinueAhead(std::numeric_limits<std::size_t>::max())) {
  }
}

void TextureCache::WaitForCopy() const {
  // The software renderer takes up a scene of its own for each part handed to it while it draws the last, and keeps
  // what a scene's part read until a later part takes that scene up again, the first free one first. A band copied
  // is a long part: the frame's later parts, handed over while it was drawn, went into scenes that quieter frames
  // never reached again, and the pages let go of later (the copy's source among them) stayed in memory behind them.
  if (software_) glFinish();
}

void TextureCache::DropAhead() {
  if (ahead_->making.valid()) abandoned_.push_back(std::move(ahead_->making));
  glDeleteTextures(1, &ahead_->name);
  if (!ahead_->source && !ahead_->keeps_pixels) {
    if (const std::shared_ptr<const Texture> texture = ahead_->texture.lock()) {
      --texture->held_;
      // Its bands taken so far are gone: it is decoded again when it is next wanted.
      if (ahead_->in_bands) texture->prepared_.reset();
    }
  }
  ahead_.reset();
}

}  // namespace ZUVI
