// What the sandbox's servers run on: one I/O context, polled on the sandbox's thread.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>

namespace ZUVI::sandbox {

/// A listening socket, under a name that headers can declare.
class Acceptor : public boost::asio::ip::tcp::acceptor {
 public:
  explicit Acceptor(boost::asio::ip::tcp::acceptor acceptor) : boost::asio::ip::tcp::acceptor(std::move(acceptor)) {}
};

class Network {
 public:
  /// Runs what is ready without waiting; returns how many handlers ran.
  std::size_t Poll() {
    io.restart();
    return io.poll();
  }
  /// Waits up to `seconds` for something to happen, then runs what is ready.
  std::size_t Wait(double seconds);

  /// A listening socket on the loopback address: `port`, or an ephemeral one when it is 0.
  boost::asio::ip::tcp::acceptor Listen(std::uint16_t port, std::string_view what);

  boost::asio::io_context io;
};

}  // namespace ZUVI::sandbox
