// The frame of every master-server and game-server message: a 20-byte header, then the body.
#pragma once

#include <compare>

#include "net/wire/codec.h"

namespace ZUVI {

struct MessageHeader {
  std::int32_t MessageSize = 0;  ///< Header included.
  std::int32_t MainID = 0;
  std::int32_t AssistantID = 0;
  std::int32_t HandleCode = 0;
  std::int32_t Reserve = 0;  ///< The client puts its platform id here.
};
BOOST_DESCRIBE_STRUCT(MessageHeader, (), (MessageSize, MainID, AssistantID, HandleCode, Reserve))

/// A received message. `Data` is its body, and is valid only during the handler's call.
struct MessageBase {
  MessageHeader Header;
  wire::ByteView Data;
};

namespace wire {

inline constexpr std::size_t kHeaderSize = kSize<MessageHeader>;
inline constexpr std::size_t kMaxMessageSize = 51200;
static_assert(kHeaderSize == 20);

struct MessageId {
  std::int32_t main = 0;
  std::int32_t sub = 0;
  auto operator<=>(const MessageId&) const = default;
};

/// A whole message, as it goes on the wire.
Bytes Frame(MessageId id, ByteView body = {}, std::int32_t handleCode = 0, std::int32_t reserve = 0);
/// The same into `frame`, emptied first, whose room it keeps.
void WriteFrame(Bytes& frame, MessageId id, ByteView body = {}, std::int32_t handleCode = 0, std::int32_t reserve = 0);

/// What stands at the front of a stream of bytes.
struct Cut {
  enum class Kind { Message, Incomplete, Corrupt } kind = Kind::Incomplete;
  MessageBase message{};  ///< Its body is a view into the stream.
};
Cut CutMessage(ByteView stream);

}  // namespace wire
}  // namespace ZUVI
