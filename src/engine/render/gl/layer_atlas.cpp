/*
 * Keeps many layer pictures in one texture and remembers which print was last begun in which
 * rectangle. A picture that Holds does not report has to be begun with BeginPicture, which leaves
 * the framebuffer, viewport and scissor set to its rectangle for the draws that follow.
 */
#include "engine/render/gl/layer_atlas.h"

#include <algorithm>

#include "engine/render/gl/texture_cache.h"

namespace ZUVI {

LayerAtlas::LayerAtlas(glm::ivec2 size) : size_(size) {
  texture_ = MakeGlTexture(size.x, size.y, 1);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

LayerAtlas::~LayerAtlas() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

bool LayerAtlas::Holds(glm::ivec2 from, glm::ivec2 to, std::uint64_t print) const {
  return std::ranges::any_of(
      held_, [&](const Held& held) { return held.from == from && held.to == to && held.print == print; });
}

void LayerAtlas::BeginPicture(glm::ivec2 from, glm::ivec2 to, std::uint64_t print) {
  std::erase_if(held_, [&](const Held& held) {
    // Ends are excluded: rectangles spanning x 0 to 64 and 64 to 128 both stay, as 64 < 64 is
    // false.
    return held.from.x < to.x && from.x < held.to.x && held.from.y < to.y && from.y < held.to.y;
  });
  held_.push_back({from, to, print});
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(from.x, from.y, to.x - from.x, to.y - from.y);
  // glClear ignores the viewport; without the scissor it would wipe the neighbours.
  glEnable(GL_SCISSOR_TEST);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void LayerAtlas::Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

}  // namespace ZUVI
