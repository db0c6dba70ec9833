// A blocking client of the master or a game server, for tests that run the sandbox.
#pragma once

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <functional>

#include "net/wire/frame.h"
#include "sandbox/core/sandbox.h"
#include "tests/support/with_client.h"

namespace ZUVI::sandbox {

/// A client of the master or the game server, which blocks: use it inside `WithClient`.
struct FrameClient {
  static constexpr std::int32_t kPlatform = 2;

  boost::asio::io_context io;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> stream{io};
  /// Every message read so far, whole.
  std::deque<wire::Bytes> received;

  explicit FrameClient(std::uint16_t port) {
    stream.next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), port});
    stream.handshake("127.0.0.1", "/");
    stream.binary(true);
  }
  void Send(wire::MessageId id, const wire::Bytes& body = {}, std::int32_t code = 0) {
    const wire::Bytes frame = wire::Frame(id, body, code, kPlatform);
    stream.write(boost::asio::buffer(frame));
  }
  /// The next message of that id; others are passed over.
  MessageBase Next(wire::MessageId id, std::function<bool(const MessageBase&)> also = {}) {
    for (int i = 0; i < 500; ++i) {
      boost::beast::flat_buffer buffer;
      stream.read(buffer);
      const std::string bytes = boost::beast::buffers_to_string(buffer.data());
      received.emplace_back(bytes.begin(), bytes.end());
      const auto cut = wire::CutMessage(received.back());
      if (cut.message.Header.MainID == id.main && cut.message.Header.AssistantID == id.sub &&
          (!also || also(cut.message))) {
        return cut.message;
      }
    }
    throw std::runtime_error("never came");
  }
};

}  // namespace ZUVI::sandbox
