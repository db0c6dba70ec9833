#include "engine/render/gl/stream_ring.h"

#include <algorithm>

namespace ZUVI {

StreamRing::~StreamRing() {
  for (const Slot& slot : slots_) {
    if (slot.buffer) glDeleteBuffers(1, &slot.buffer);
  }
}

GLuint StreamRing::Fill(GLenum target, std::span<const std::byte> bytes) {
  Slot& slot = slots_[next_];
  next_ = (next_ + 1) % slots_.size();
  if (!slot.buffer) glGenBuffers(1, &slot.buffer);
  // An element buffer's binding belongs to the vertex array that is bound, which must not change here.
  if (target == GL_ELEMENT_ARRAY_BUFFER) glBindVertexArray(0);
  glBindBuffer(target, slot.buffer);
  if (bytes.size() > slot.capacity) {
    // Room for growth, so that a busier frame seldom makes room again.
    slot.capacity = std::max<std::size_t>({bytes.size() + bytes.size() / 2, slot.capacity * 2, 4096});
    glBufferData(target, static_cast<GLsizeiptr>(slot.capacity), nullptr, GL_STREAM_DRAW);
  }
  if (!bytes.empty()) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
  return slot.buffer;
}

std::size_t StreamRing::capacity() const {
  std::size_t total = 0;
  for (const Slot& slot : slots_) total += slot.capacity;
  return total;
}

}  // namespace ZUVI
