// The real transport against a WebSocket server that we did not write.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "net/connection/base_server.h"
#include "platform/desktop/beast_websockets.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

using testing::ElementsAre;

// Scripts the foreign server can be asked to play; the number travels as the handle code of the
// message sent on connecting.
constexpr int kSplitAndJoin = 1;
constexpr int kCloseMidFrame = 2;
constexpr int kEcho = 3;

// Starts a python server as a child process, connects a BaseServer to it over the real transport
// and keeps what comes back as words: handle codes, "closed" and "error".
struct ForeignServer : testing::Test, Object {
  void SetUp() override {
    const std::string folder = Service<Profile>().folder();
    // exec puts python in the shell's place, so pclose() waits for python itself.
    python = popen(("exec /usr/bin/python3 tests/net/foreign_server.py '" + folder + "'").c_str(), "r");
    ASSERT_EQ(std::fscanf(python, "%d %d %d %d", &pid, &plain, &trusted, &untrusted), 4);
    setenv("SSL_CERT_FILE", (folder + "/trusted.pem").c_str(), 1);
    world.Provide<WebSockets>(MakeBeastWebSockets());

    BaseModule module(7, "Test");
    module.On(1, [this](const MessageBase& message) { heard.push_back(std::to_string(message.Header.HandleCode)); });
    server.modules().Register(std::move(module));
    server.onSocketClose.Connect(this, [this] { heard.emplace_back("closed"); });
    server.onSocketError.Connect(this, [this] { heard.emplace_back("error"); });
    server.onConnect.Connect(this, [this] { server.Send({7, 1}, wire::ByteView(), script); });
  }
  void TearDown() override { StopPython(); }

  // Kills first, because pclose() waits for the child to end. Clearing both members makes the
  // second call, from TearDown(), do nothing, and keeps kill() from getting 0, which means the
  // whole process group.
  void StopPython() {
    if (pid > 0) kill(std::exchange(pid, 0), SIGKILL);
    if (python) pclose(std::exchange(python, nullptr));
  }
  // Steps the world until enough words came or 20000 rounds, at least 20 seconds, have passed. A
  // short result therefore means a timeout. The list is emptied for the next call.
  std::vector<std::string> Hear(std::size_t count) {
    for (int i = 0; i < 20000 && heard.size() < count; ++i) {
      world.Step(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::exchange(heard, {});
  }
  std::vector<std::string> Play(int port, int asked, std::size_t count, const char* host = "127.0.0.1") {
    // Must be set before connecting, since the onConnect handler reads it once the line is up.
    script = asked;
    server.Connect(host, port);
    return Hear(count);
  }

  World world;
  BaseServer server{"Test"};
  std::vector<std::string> heard;
  std::FILE* python = nullptr;
  int pid = 0, plain = 0, trusted = 0, untrusted = 0, script = 0;
};

TEST_F(ForeignServer, SplitJoinedAndBrokenOffFramesThenADeadServer) {
  EXPECT_THAT(Play(plain, kCloseMidFrame, 2), ElementsAre("4", "closed"));
  EXPECT_THAT(Play(plain, kSplitAndJoin, 3), ElementsAre("1", "2", "3"));
  // The last connection is still open here, so python's death is itself heard as an error.
  StopPython();
  EXPECT_THAT(Hear(1), ElementsAre("error"));
  EXPECT_THAT(Play(plain, kSplitAndJoin, 1), ElementsAre("error"));
}

// More messages in one step than the queues first make room for, some longer than a message's first room, go out
// and come back in order.
TEST_F(ForeignServer, ManyMessagesOfOneStepGoOutAndComeBackInOrder) {
  std::vector<std::string> expected;
  server.onConnect.Connect(this, [this] {
    // Body i is 20 * i bytes long, from 0 to 780, and code 100 + i shows its place.
    for (int i = 0; i < 40; ++i) server.Send({7, 1}, wire::Bytes(static_cast<std::size_t>(i) * 20, 7), 100 + i);
  });
  for (int i = 0; i < 40; ++i) expected.push_back(std::to_string(100 + i));
  EXPECT_EQ(Play(plain, kEcho, 40), expected);
}

TEST_F(ForeignServer, TlsNeedsATrustedCertificateForTheRightHost) {
  ConfigManager::Instance().SetCurrentSocketType(SocketType::WSS);
  EXPECT_THAT(Play(untrusted, kSplitAndJoin, 1), ElementsAre("error"));
  EXPECT_THAT(Play(trusted, kSplitAndJoin, 1, "localhost"), ElementsAre("error"));
  EXPECT_THAT(Play(plain, kSplitAndJoin, 1), ElementsAre("error"));
  EXPECT_THAT(Play(trusted, kSplitAndJoin, 3), ElementsAre("1", "2", "3"));
  // A disconnect of our own must raise neither "closed" nor "error".
  server.Disconnect();
  world.Run(0.1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace ZUVI
