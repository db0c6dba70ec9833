/*
 * Sends text in awkward pieces from a server thread and checks which lines LineClient raises after
 * each piece. The counter `step` keeps the two threads in turn: the server raises it after a write
 * and waits, and the test raises it again once it has checked. The client reads while the world is
 * stepped.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <thread>

#include "engine/scene/world.h"
#include "tools/workbench/line_client.h"

namespace ZUVI::tools {
namespace {

namespace asio = boost::asio;

TEST(LineClient, KeepsAnUnfinishedLineUntilItsEndArrives) {
  asio::io_context io;
  // Port 0 lets the system pick a free port, which the client is then told.
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  const int port = acceptor.local_endpoint().port();
  std::atomic<int> step = 0;
  std::thread server([&] {
    asio::ip::tcp::socket socket = acceptor.accept();
    for (const std::string_view part : {"he", "llo\r\nwor", "ld\r\n\r\nlast"}) {
      asio::write(socket, asio::buffer(part));
      for (const int sent = ++step; step == sent;) std::this_thread::yield();
    }
  });

  World world;
  LineClient& client = world.scene().AddChild("client").Add<LineClient>();
  client.serverPort = port;
  std::vector<std::string> lines;
  client.line.Connect(&client, [&](const std::string& text) { lines.push_back(text); });
  // After each part, the lines that it completes.
  const std::size_t expected[] = {0, 1, 3};
  for (int part = 1; part <= 3; ++part) {
    for (int frame = 0; frame < 2000 && (step < part || lines.size() < expected[part - 1]); ++frame) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop above stops as soon as enough lines are there; these further frames would bring out
    // a line too many.
    for (int frame = 0; frame < 10; ++frame) world.Step();
    EXPECT_EQ(lines.size(), expected[part - 1]) << "after part " << part;
    ++step;
  }
  server.join();
  EXPECT_EQ(lines, (std::vector<std::string>{"hello", "world", ""}));
}

}  // namespace
}  // namespace ZUVI::tools
