// The shader programs, each compiled when it is first needed.
#pragma once

#include <epoxy/gl.h>

#include <array>

namespace ZUVI {

/// Every program reads its picture from texture unit 0; the light's pattern is on unit 1.
class Shaders {
 public:
  /// Its attributes are the members of `ShapeVertex`, in order.
  GLuint Shapes(bool grey);
  /// Its attributes are the members of `MeshVertex` and then of `MeshInstance`, in order. `parallel` is for a view
  /// along parallel rays, whose `eye` uniform is a direction.
  GLuint Meshes(bool textured, bool patterned, bool parallel);

 private:
  std::array<GLuint, 2> shapes_{};
  std::array<GLuint, 8> meshes_{};
};

}  // namespace ZUVI
