/*
 * Owns an image to draw into off screen, its optional depth buffer and a snapshot texture made on
 * first need. The colour lies in a renderbuffer, perhaps multisampled, or, for a top-down image,
 * in a BGRA texture whose first row is the top one; Stored, ShowParts and Read allow for that
 * order. A multisampled image is read and sampled through Snapshot, which resolves it. Several
 * methods leave another framebuffer bound, so BindForDrawing belongs before further draws.
 */
#include "engine/render/gl/render_target.h"

#include <algorithm>
#include <utility>

#include "engine/render/gl/texture_cache.h"

namespace ZUVI {

// Top-down storage needs an image without multisampling and a driver that can draw into a BGRA
// texture. Failing either, the colour falls back to a renderbuffer, so top_down_ tells what was
// obtained, not what was asked for.
RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool topDown, bool depth)
    : size_(size), samples_(samples), top_down_(topDown && samples == 0) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint& buffer, GLenum attachment, GLenum format) {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples give ordinary storage, so one call serves both kinds.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  if (top_down_) {
    glGenTextures(1, &color_texture_);
    glBindTexture(GL_TEXTURE_2D, color_texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    // Laid over another image pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
      glDeleteTextures(1, &color_texture_);
      color_texture_ = 0;
      top_down_ = false;
    }
  }
  if (!top_down_) attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
  // Comes after the completeness check, which thus judges the colour texture alone.
  if (depth) attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

RenderTarget::~RenderTarget() {
  // GL ignores the name 0, so parts that were never made, or a depth buffer given away by
  // TakeDepth, need no test.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteFramebuffers(1, &flat_framebuffer_);
  glDeleteFramebuffers(1, &snapshot_framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteTextures(1, &color_texture_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &snapshot_);
}

PixelBox RenderTarget::Stored(const PixelBox& box) const {
  if (!top_down_) return box;
  // The ends swap roles so that from stays the lower one: in an image 100 high, rows 10 to 30
  // become 70 to 90.
  return {{box.from.x, size_.y - box.to.y}, {box.to.x, size_.y - box.from.y}};
}

void RenderTarget::UseDepth(bool depth) {
  // Without a depth buffer there is nothing to leave out, and the ordinary framebuffer serves.
  flat_ = !depth && depth_ != 0;
  if (!flat_ || flat_framebuffer_) return;
  // A second framebuffer over the same colour, so both draw into the same pixels; made once and
  // kept.
  glGenFramebuffers(1, &flat_framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, flat_framebuffer_);
  if (color_texture_) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_texture_, 0);
  } else {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  }
}

void RenderTarget::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::Snapshot() {
  if (!snapshot_) {
    if (top_down_) {
      // Stored as the image is, so that taking it is a copy of memory.
      glGenTextures(1, &snapshot_);
      glBindTexture(GL_TEXTURE_2D, snapshot_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size_.x, size_.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
      // The default filter reads mipmaps, and with this single level the texture would be
      // incomplete.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
      // Of the image's own format: a smoothed image is resolved into it, which takes no other.
      glGenTextures(1, &snapshot_);
      glBindTexture(GL_TEXTURE_2D, snapshot_);
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glGenFramebuffers(1, &snapshot_framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, snapshot_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, snapshot_, 0);
  }
  // The scissor clips blits too; left on, it would leave part of the snapshot stale.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, snapshot_framebuffer_);
  // Also resolves a multisampled image, for which both rectangles must have the same size.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindSnapshot() {
  Snapshot();
  // Snapshot leaves its own framebuffer bound; without this step the next draw would write into
  // the very texture it samples.
  BindForDrawing();
  glBindTexture(GL_TEXTURE_2D, snapshot_);
}

void RenderTarget::CopyTo(const RenderTarget& other, const PixelBox& box) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer());
  // The box counts rows as stored and nothing is turned over, so both images must keep their rows
  // in the same order. An enabled scissor clips this copy.
  glBlitFramebuffer(box.from.x, box.from.y, box.to.x, box.to.y, box.from.x, box.from.y, box.to.x, box.to.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  other.BindForDrawing();
}

void RenderTarget::TakeDepth(RenderTarget& other) {
  // Does nothing unless this target lacks a depth buffer and the other has one of equal size and
  // sample count, as attachments of one framebuffer must agree in samples.
  if (depth_ || !other.depth_ || other.size_ != size_ || other.samples_ != samples_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, other.framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, other.depth_);
  // The depth values come along, being in the same buffer. Zeroing the other's name leaves a
  // single owner to delete it.
  depth_ = std::exchange(other.depth_, 0);
  other.flat_ = false;
}

void RenderTarget::BindImage() {
  // A top-down image is a texture already.
  if (color_texture_) return glBindTexture(GL_TEXTURE_2D, color_texture_);
  // This path leaves the snapshot's framebuffer bound for drawing.
  Snapshot();
  glBindTexture(GL_TEXTURE_2D, snapshot_);
}

void RenderTarget::BindForReading() {
  if (samples_ > 0) Snapshot();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_ > 0 ? snapshot_framebuffer_ : framebuffer());
}

void RenderTarget::ShowParts(std::span<const PixelBox> parts, glm::ivec2 origin) {
  // Returns before BindForReading, which would resolve a multisampled image for nothing.
  if (parts.empty()) return;
  BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  for (const PixelBox& part : parts) {
    const glm::ivec2 from = part.from - origin, to = part.to - origin;
    // A top-down image is read from its last row to its first, which the window stores first to last.
    const int y0 = top_down_ ? size_.y - from.y : from.y, y1 = top_down_ ? size_.y - to.y : to.y;
    // In a top-down image 100 high, rows 10 to 30 are read from 90 down to 70; a source running
    // backwards makes the blit flip them.
    glBlitFramebuffer(from.x, y0, to.x, y1, part.from.x, part.from.y, part.to.x, part.to.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
}

Bitmap RenderTarget::Read() {
  BindForReading();
  Bitmap bitmap = Bitmap::Filled(size_.x, size_.y, kClear);
  // Rows of four-byte pixels always meet GL's default alignment of four, so they come without
  // padding.
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // A bitmap's rows go from the top, as a top-down image's do.
  const auto row = [&](int y) { return bitmap.pixels.data() + y * size_.x * 4; };
  if (!top_down_) {
    // Swaps rows from the outside in: of five rows, 0 with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
  }
  // Replaces whatever alpha drawing left behind, so the bitmap is opaque throughout.
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
  return bitmap;
}

}  // namespace ZUVI
