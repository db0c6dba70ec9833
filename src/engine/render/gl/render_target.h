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
  /// `samples` above 0 smooths the edges of triangles. An image `top_down` keeps its rows from the top and its
  /// channels blue first, as the back buffer of a window drawn by the processor does, so that showing it there is a
  /// plain copy of memory: what is drawn into it is turned upside down (`Stored` for its boxes), and it is read and
  /// shown the right way up. Smoothed images are never stored so, nor where the device cannot draw into one. An image
  /// without `depth` takes only flat shapes, which need none.
  RenderTarget(glm::ivec2 size, int samples, bool topDown = false, bool depth = true);
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  glm::ivec2 size() const { return size_; }
  int samples() const { return samples_; }
  bool top_down() const { return top_down_; }
  bool has_depth() const { return depth_ != 0; }
  /// Whether what is drawn next may test its depth. Without it the image is drawn through a second framebuffer over
  /// the same colour and none of its depth, which lets the software renderer fill upright quads on its cheaper path;
  /// choosing is free once both exist.
  void UseDepth(bool depth);
  /// Takes `other`'s depth buffer, of an image of the same size, which is left with none: two images drawn in turns
  /// need only one.
  void TakeDepth(RenderTarget& other);
  /// The texture that a top-down image is, 0 for any other.
  GLuint texture() const { return color_texture_; }
  /// Where the pixels of `box`, counted from the bottom left of the picture, lie in the image.
  PixelBox Stored(const PixelBox& box) const;

  void BindForDrawing() const;
  /// Binds a texture that holds what has been drawn so far, stored as the image is, and goes on drawing.
  void BindSnapshot();
  /// Copies the image within `box` (as stored) over the same pixels of `other`, which is of the same size, not
  /// smoothed and stored the same way up, and leaves `other` bound.
  void CopyTo(const RenderTarget& other, const PixelBox& box) const;
  /// Binds a texture that holds the image, stored as it is, to draw it elsewhere.
  void BindImage();
  /// Binds the texture that `BindImage` bound last, as the image was then: a top-down image's own.
  void BindTakenImage() const { glBindTexture(GL_TEXTURE_2D, color_texture_ ? color_texture_ : snapshot_); }
  /// Copies the `parts` of the window's pixels that the image covers from it, with the image's bottom left corner at
  /// `origin` in the window.
  void ShowParts(std::span<const PixelBox> parts, glm::ivec2 origin);
  Bitmap Read();

 private:
  void Snapshot();
  void BindForReading();
  /// The framebuffer that the image is drawn through and read from now.
  GLuint framebuffer() const { return flat_ ? flat_framebuffer_ : framebuffer_; }

  glm::ivec2 size_;
  int samples_;
  bool top_down_ = false;
  GLuint framebuffer_ = 0;
  /// Over the same colour and no depth, made when first asked for; `flat_` while it is the one in use.
  GLuint flat_framebuffer_ = 0;
  bool flat_ = false;
  GLuint color_ = 0;
  /// A top-down image's colour is a texture: only textures take that order of channels.
  GLuint color_texture_ = 0;
  GLuint depth_ = 0;
  GLuint snapshot_framebuffer_ = 0;
  GLuint snapshot_ = 0;
};

}  // namespace ZUVI
