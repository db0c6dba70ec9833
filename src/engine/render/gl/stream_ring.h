// Buffers that a frame fills once and its draws read, taken in turn so that no frame writes into one that an earlier
// frame's drawing may still be reading.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <span>

namespace ZUVI {

class StreamRing {
 public:
  StreamRing() = default;
  StreamRing(const StreamRing&) = delete;
  StreamRing& operator=(const StreamRing&) = delete;
  ~StreamRing();

  /// Copies `bytes` into the next buffer, grown if it is too small, and leaves that buffer bound to `target`. Growth is
  /// the only time the device makes room; otherwise the bytes only overwrite the old ones.
  GLuint Fill(GLenum target, std::span<const std::byte> bytes);
  /// The room that the buffers hold, in bytes.
  std::size_t capacity() const;

 private:
  struct Slot {
    GLuint buffer = 0;
    std::size_t capacity = 0;
  };

  std::array<Slot, 3> slots_{};
  std::size_t next_ = 0;
};

}  // namespace ZUVI
