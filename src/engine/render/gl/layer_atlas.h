// The pictures of cached layers, side by side in one texture that is drawn into.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "base/math.h"

namespace ZUVI {

/// Its context must be current for every call, the destructor's too.
class LayerAtlas {
 public:
  /// Of `size` pixels, clear.
  explicit LayerAtlas(glm::ivec2 size);
  LayerAtlas(const LayerAtlas&) = delete;
  LayerAtlas& operator=(const LayerAtlas&) = delete;
  ~LayerAtlas();

  /// Whether the pixels from `from` to `to` (from the bottom left, the end excluded) hold the picture `print`.
  bool Holds(glm::ivec2 from, glm::ivec2 to, std::uint64_t print) const;
  /// Draws into those pixels, cleared, from here on; they then hold `print`, and whatever they overlap holds nothing.
  void BeginPicture(glm::ivec2 from, glm::ivec2 to, std::uint64_t print);
  /// Binds the texture to draw from.
  void Bind() const;

 private:
  struct Held {
    glm::ivec2 from, to;
    std::uint64_t print;
  };

  glm::ivec2 size_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  std::vector<Held> held_;
};

}  // namespace ZUVI
