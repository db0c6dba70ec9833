// The shader programs, each compiled when it is first needed.
#pragma once

#include <epoxy/gl.h>

#include <array>

namespace ZUVI {

/// Every program reads its picture from texture unit 0; the light's pattern is on unit 1.
class Shaders {
 public:
  /// Where a program of shapes with added light reads the light's picture.
  static constexpr GLint kAddedUnit = 2;
  /// Where a program of veiled shapes reads the veil's picture.
  static constexpr GLint kVeilUnit = 3;

  /// Its attributes are the members of `ShapeVertex`, in order. With `added`, the uv and colour of a second
  /// `ShapeVertex` follow: a picture of light, read from unit `kAddedUnit`, added over the same shape. With `veiled`,
  /// the shape is drawn as seen through the picture on unit `kVeilUnit`, in colour `veilColor`, that lies at
  /// `position * veilFrom.xy + veilFrom.zw` of it. With `flat`, the shape has one colour at all its corners, as has
  /// the light, whose uv are then the shape's: the light's own uv are not read.
  GLuint Shapes(bool grey, bool added = false, bool veiled = false, bool flat = false);
  /// As `Shapes(false)`, for a picture whose smaller levels are not in use: it draws the same pixels, and the software
  /// renderer fills its upright quads on a cheaper path, eight bits a channel.
  GLuint ShapesAtFullSize();
  /// Its attributes are the members of `MeshVertex` and then of `MeshInstance`, in order. `parallel` is for a view
  /// along parallel rays, whose `eye` uniform is a direction. With `oneLook`, every copy of a draw has the tint and
  /// glow colour of the uniforms `drawTint` and `drawEmission`, and those of `MeshInstance` are not read. With
  /// `opaque`, for a draw whose every pixel comes out opaque (`MeshCache::Opaque`), the corners' and the picture's
  /// alpha are not read: every pixel is written with an alpha of 1.
  GLuint Meshes(bool textured, bool patterned, bool parallel, bool oneLook = false, bool opaque = false);
  /// Lays the picture on unit 0, of the image's own size and stored as it is, over the image pixel for pixel where it
  /// is read by the nearest texel. Its attributes are a position in the image's clip space and a uv, as the first two
  /// of `ShapeVertex`.
  GLuint PlainCopy();

 private:
  std::array<GLuint, 16> shapes_{};
  GLuint shapes_at_full_size_ = 0;
  std::array<GLuint, 32> meshes_{};
  GLuint plain_copy_ = 0;
};

}  // namespace ZUVI
