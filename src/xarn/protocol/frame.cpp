/*
 * Writes and reads the binary frame: a raw one has a four-byte length, lowest byte first, ahead of
 * the two ids and the body, while the other types begin with the ids.
 */
#include "xarn/protocol/frame.h"

namespace ZUVI::XARN {

std::string WriteFrame(const XarnMessageBase& message, XarnSocketType type) {
  const std::size_t length = HeaderSize(type) + message.Data.size();
  std::string frame;
  // The length counts the header too: a body of 10 bytes gives 16, written as 16, 0, 0, 0.
  for (int shift = 0; type == XarnSocketType::Raw && shift < 32; shift += 8)
    frame += static_cast<char>(length >> shift);
  frame += static_cast<char>(message.ControllerId);
  frame += static_cast<char>(message.RequestId);
  return frame.append(message.Data);
}

std::string WriteRequest(const XarnMessageBase& message, XarnSocketType type) {
  std::string frame = WriteFrame(message, type);
  if (type != XarnSocketType::Raw && !message.Data.empty()) frame += kRequestTail;
  return frame;
}

std::optional<XarnMessageBase> ReadFrame(std::string_view frame, XarnSocketType type) {
  const std::size_t header = HeaderSize(type);
  if (frame.size() < header) return std::nullopt;
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(frame[at]); };
  std::size_t length = frame.size();
  if (type == XarnSocketType::Raw) {
    // The top byte is widened before its shift, so that a value of 128 or more can't reach the
    // sign bit of an int.
    length = byte(0) | byte(1) << 8 | byte(2) << 16 | std::size_t{byte(3)} << 24;
    // Bytes past the declared length are tolerated, and left out of the body.
    if (length < header || length > frame.size()) return std::nullopt;
  }
  // The ids are the last two bytes of either header.
  return XarnMessageBase{byte(header - 2), byte(header - 1), frame.substr(header, length - header)};
}

}  // namespace ZUVI::XARN
