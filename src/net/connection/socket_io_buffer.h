// The bytes that have arrived and are not dispatched yet. Allocated once.
#pragma once

#include <algorithm>

#include "net/config/app_config.h"
#include "net/wire/fields.h"

namespace ZUVI {

class SocketIOBuffer {
 public:
  wire::ByteView pending() const { return wire::ByteView(buffer_).subspan(begin_, len_); }
  std::size_t getSpace() const { return buffer_.size() - len_; }

  /// All of `bytes` or, when they do not fit, nothing. Only this call moves or overwrites what was written.
  bool write(wire::ByteView bytes) {
    if (bytes.size() > getSpace()) return false;
    if (begin_ + len_ + bytes.size() > buffer_.size()) {
      std::ranges::copy(pending(), buffer_.data());
      begin_ = 0;
    }
    std::ranges::copy(bytes, buffer_.data() + begin_ + len_);
    len_ += bytes.size();
    return true;
  }

  void removeBuffer(std::size_t count) {
    len_ -= count;
    begin_ = len_ == 0 ? 0 : begin_ + count;
  }
  void clearBuffer() { begin_ = len_ = 0; }

 private:
  wire::Bytes buffer_ = wire::Bytes(AppConfig::SocketBufferSize);
  std::size_t begin_ = 0;
  std::size_t len_ = 0;
};

}  // namespace ZUVI
