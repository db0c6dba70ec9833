// An image that a frame is drawn into before it is shown or read back.
#pragma once

#include <epoxy/gl.h>

#include <span>

#include "base/math.h"
#include "engine/render/bitmap.h"

namespace ZUVI {

/// Whole pixels of an image, from its bottom left corner; `to` excluded.
struct PixelBox {
  glm::ivec2 from{0};
  glm::ivec2 to{0};

  bool operator==(const PixelBox&) const = default;
};

class RenderTarget {
 public:
  /// `samples` above 0 smooths the edges of triangles.
  RenderTarget(glm::ivec2 size, int samples);
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  glm::ivec2 size() const { return size_; }
  int samples() const { return samples_; }

  void BindForDrawing() const;
  /// Binds a texture that holds what has been drawn so far, and goes on drawing.
  void BindSnapshot();
  /// Copies the image within `box` over the same pixels of `other`, which is of the same size and not smoothed, and
  /// leaves `other` bound.
  void CopyTo(const RenderTarget& other, const PixelBox& box) const;
  /// Binds a texture that holds the image, to draw it elsewhere.
  void BindImage();
  /// Copies the `parts` of the window's pixels that the image covers from it, with the image's bottom left corner at
  /// `origin` in the window.
  void ShowParts(std::span<const PixelBox> parts, glm::ivec2 origin);
  Bitmap Read();

 private:
  void Snapshot();
  void BindForReading();

  glm::ivec2 size_;
  int samples_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  GLuint snapshot_framebuffer_ = 0;
  GLuint snapshot_ = 0;
};

}  // namespace ZUVI
