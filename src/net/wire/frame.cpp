#include "net/wire/frame.h"

namespace ZUVI::wire {

Bytes Frame(MessageId id, ByteView body, std::int32_t handleCode, std::int32_t reserve) {
  Bytes frame;
  WriteFrame(frame, id, body, handleCode, reserve);
  return frame;
}

void WriteFrame(Bytes& frame, MessageId id, ByteView body, std::int32_t handleCode, std::int32_t reserve) {
  const std::size_t size = kHeaderSize + body.size();
  frame.clear();
  frame.reserve(size);
  Writer(frame).Write(MessageHeader{static_cast<std::int32_t>(size), id.main, id.sub, handleCode, reserve});
  frame.insert(frame.end(), body.begin(), body.end());
}

Cut CutMessage(ByteView stream) {
  const auto header = FromBytes<MessageHeader>(stream);
  if (!header) return {Cut::Kind::Incomplete};
  const std::size_t size = static_cast<std::uint32_t>(header->MessageSize);
  if (size < kHeaderSize || size > kMaxMessageSize) return {Cut::Kind::Corrupt};
  if (size > stream.size()) return {Cut::Kind::Incomplete};
  return {Cut::Kind::Message, {*header, stream.subspan(kHeaderSize, size - kHeaderSize)}};
}

}  // namespace ZUVI::wire
