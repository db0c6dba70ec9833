/*
 * Runs a TCP client on asynchronous Boost.Asio calls whose handlers run inside OnUpdate(), so they
 * need no lock against the frame loop. SetupServer() resolves, connects, then starts the read loop
 * and sends what has queued up. LineClient cuts the received bytes into lines.
 */
#include "tools/workbench/line_client.h"

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "base/log.h"
#include "engine/content/script.h"

namespace ZUVI::tools {
namespace {

namespace asio = boost::asio;
using Error = boost::system::error_code;

constexpr std::size_t kLongestLine = 1 << 20;

// The server closing the connection ends the work as an error does, but without a warning.
bool Failed(const Error& error) {
  if (error && error != asio::error::eof) Log::Warn("Test client: {}", error.message());
  return error.failed();
}

}  // namespace

ZUVI_SCRIPT(LineClient)

struct TestConnect::Connection {
  // Declared first so that it is destroyed last, after the resolver and the socket that use it.
  asio::io_context context;
  asio::ip::tcp::resolver resolver{context};
  asio::ip::tcp::socket socket{context};
  std::array<char, 8142> incoming{};
  std::string queued;
  // Asio doesn't copy the bytes of a write, so these stay untouched until it ends, while new ones
  // gather in `queued`.
  std::string sending;
  bool open = false;
};

TestConnect::TestConnect() : connection_(std::make_unique<Connection>()) {}

TestConnect::~TestConnect() = default;

void TestConnect::SetupServer(const std::string& host, int port) {
  connection_->resolver.async_resolve(host, std::to_string(port), [this](const Error& error, const auto& addresses) {
    if (Failed(error)) return;
    asio::async_connect(connection_->socket, addresses, [this](const Error& refusal, const auto&) {
      if (Failed(refusal)) return;
      connection_->open = true;
      Receive();
      Flush();
    });
  });
}

void TestConnect::SendData(std::string_view bytes) {
  connection_->queued += bytes;
  Flush();
}

void TestConnect::OnUpdate() {
  // A context that ran out of work is stopped, and poll() would do nothing until it is restarted.
  connection_->context.restart();
  connection_->context.poll();
}

void TestConnect::Receive() {
  connection_->socket.async_read_some(asio::buffer(connection_->incoming),
                                      [this](const Error& error, std::size_t size) {
                                        if (Failed(error)) return;
                                        // The view points into `incoming`, which the next read
                                        // overwrites, so a listener has to copy what it keeps.
                                        received.Emit({connection_->incoming.data(), size});
                                        Receive();
                                      });
}

void TestConnect::Flush() {
  Connection& link = *connection_;
  if (!link.open || !link.sending.empty() || link.queued.empty()) return;
  link.sending.swap(link.queued);
  asio::async_write(link.socket, asio::buffer(link.sending), [this](const Error& error, std::size_t) {
    connection_->sending.clear();
    if (!Failed(error)) Flush();
  });
}

void LineClient::Read(const Markup& markup) {
  serverHost = markup.String("host", serverHost);
  serverPort = markup.Int("port", serverPort);
}

void LineClient::OnStarted() {
  received.Connect(this, &LineClient::HandleData);
  SetupServer(serverHost, serverPort);
}

void LineClient::HandleData(std::string_view bytes) {
  // A line may arrive in pieces: "ab\r" and then "\ncd" emit ab and leave cd waiting.
  unfinished_ += bytes;
  for (std::size_t end; (end = unfinished_.find("\r\n")) != std::string::npos; unfinished_.erase(0, end + 2)) {
    const std::string text = unfinished_.substr(0, end);
    Log::Info("Test client: {}", text);
    line.Emit(text);
  }
  // Only the tail without an ending counts against the limit, and it is dropped whole.
  if (unfinished_.size() > kLongestLine) unfinished_.clear();
}

}  // namespace ZUVI::tools
