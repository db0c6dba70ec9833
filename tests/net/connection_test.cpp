/*
 * Runs the servers' connection code over scripted sockets, with no real network. The fixture
 * registers a module that writes down the handle code of each message it hears, and the closing
 * and failing signals write their markers into the same list, so one comparison checks both
 * content and order. Delivered bytes are handled and sent ones go out when the world runs, which
 * is why the tests call Run between acting and checking. Exact bytes are compared where the format
 * on the wire matters.
 */
#include <gtest/gtest.h>

#include "base/digest.h"
#include "net/config/app_config.h"
#include "net/gamer_manager.h"
#include "net/master_server_manager.h"
#include "net/servers.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

using wire::Bytes;
using Numbers = std::vector<int>;

// The number travels as the handle code, which the fixture's handler reads back.
Bytes Numbered(int number, std::size_t size = 0) { return wire::Frame({7, 1}, Bytes(size), number); }
Bytes operator+(Bytes a, const Bytes& b) { return a.insert(a.end(), b.begin(), b.end()), a; }

struct Connection : testing::Test, Object {
  Connection() {
    BaseModule module(7, "Test");
    module.On(1, [this](const MessageBase& message) {
      // The code is noted before react runs, so a message whose handler throws still counts as
      // heard.
      heard.push_back(message.Header.HandleCode);
      if (react) react();
    });
    server.modules().Register(std::move(module));
    server.onSocketClose.Connect(this, [this] { heard.push_back(kClosed); });
    server.onSocketError.Connect(this, [this] { heard.push_back(kFailed); });
    server.Connect("host", 1);
    line().Open();
  }
  // The newest socket, so the result changes after each Connect that opens one. Tests that need an
  // older line keep a reference to it.
  ScriptedSockets::Line& line() { return sockets.lines.back(); }

  // Negative, to stay clear of the handle codes used by the tests.
  static constexpr int kClosed = -1, kFailed = -2;
  World world;
  // Installed before the server below is built, so its connections go through the scripted
  // sockets.
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  BaseServer server{"Test"};
  Numbers heard;
  Action react;
};

TEST_F(Connection, SteadySplitTrafficNeverFillsTheBuffer) {
  const Bytes frame = Numbered(1, 980);
  // Seven bytes end inside the 20-byte header, so even the header arrives in two pieces.
  const Bytes head(frame.begin(), frame.begin() + 7), tail(frame.begin() + 7, frame.end());
  line().Deliver(head);
  for (int i = 0; i < 400; ++i) {
    // Each delivery finishes one message and begins the next, so the buffer is not empty between
    // them. An overflow would put kFailed into the list.
    line().Deliver(tail + head);
    if (i < 200) world.Run(0.04);  // The second half arrives in one frame, as after a pause.
  }
  world.Run(0.04);
  EXPECT_EQ(heard, Numbers(400, 1));
}

TEST_F(Connection, GoesOnAfterUnknownCorruptAndFailingMessages) {
  LoggedErrors errors;
  // A length of 19 is shorter than the header itself. The message numbered 9 behind it in the same
  // delivery is lost too, yet the connection goes on.
  line().Deliver(wire::GetBytes(MessageHeader{19, 7, 1}) + Numbered(9));
  world.Run(0.04);
  react = [&] {
    if (heard.size() == 1) throw std::runtime_error("boom");
  };
  // Neither the unknown module 8 nor the unknown sub id 2 is logged as an error; the one line
  // expected below comes from the exception.
  line().Deliver(wire::Frame({8, 1}) + wire::Frame({7, 2}) + Numbered(1) + Numbered(2));
  world.Run(0.04);
  EXPECT_EQ(heard, (Numbers{1, 2}));
  ASSERT_EQ(errors.lines.size(), 1);
  EXPECT_TRUE(errors.lines[0].starts_with("ModuleManager.OnMessage exception : boom"));
  EXPECT_NE(errors.lines[0].find("(Test/1)"), std::string::npos) << "names the module and the sub id";
}

TEST_F(Connection, AHandlerThatRunsOutOfMemoryOrThrowsAnythingCostsOnlyItsMessage) {
  // An int is no std::exception, so catching that type alone would not be enough.
  const std::vector<std::function<void()>> throws = {[] { throw std::bad_alloc(); }, [] { throw 7; }};
  for (const auto& thrower : throws) {
    LoggedErrors errors;
    heard.clear();
    react = [&] {
      if (heard.size() == 1) thrower();
    };
    line().Deliver(Numbered(1) + Numbered(2) + Numbered(3));
    world.Run(0.04);
    EXPECT_EQ(heard, (Numbers{1, 2, 3})) << "the messages after it in the same delivery are heard";
    ASSERT_EQ(errors.lines.size(), 1);
    EXPECT_TRUE(errors.lines[0].starts_with("ModuleManager.OnMessage exception : ")) << errors.lines[0];
  }
}

TEST_F(Connection, AHandlerMayDisconnectAndConnectElsewhere) {
  react = [&] {
    server.Disconnect();
    server.Connect("other", 2);
  };
  auto& old = line();
  old.Deliver(Numbered(1) + Numbered(2));
  // The second message and this close both belong to the old socket. By the time they would be
  // handled the server has moved on, so neither may show up in the list.
  old.Close();
  world.Run(0.1);
  EXPECT_EQ(heard, Numbers{1});
  EXPECT_EQ(line().url, "ws://other:2");
}

TEST_F(Connection, ConnectReplacesAnOpenSocketButNotAPendingAttempt) {
  // The fixture's socket is open, so this call replaces it. The next call finds the new attempt
  // still pending and opens nothing, which leaves two lines.
  server.Connect("host", 1);
  server.Connect("host", 1);
  ASSERT_EQ(sockets.lines.size(), 2);
  EXPECT_TRUE(sockets.lines[0].closedByClient);
  ConfigManager::Instance().SetCurrentSocketType(SocketType::WSS);
  server.Connect("secure", 3);
  EXPECT_EQ(line().url, "wss://secure:3");
  EXPECT_TRUE(heard.empty());
}

TEST_F(Connection, SendsAtTheNextStepAndOnlyWhileConnected) {
  server.Send({1600, 14}, std::uint8_t{0xAB}, 5);
  EXPECT_TRUE(line().sent.empty());
  world.Run(0.04);
  // Little-endian fields: 0x15 is 21, the 20 bytes of header plus one of body, then 0x640 for
  // 1600, 14 for the sub id and 5 for the handle code. The body byte ab comes last.
  EXPECT_EQ(ToHex(line().sent.at(0)), "15000000400600000e0000000500000002000000ab");
  server.Send({1, 1});
  // One byte more than the buffer holds fails the connection at once, without a step. The message
  // waiting to go out is dropped with it, and so is the one sent while disconnected; the new
  // socket gets neither.
  line().Deliver(Bytes(AppConfig::SocketBufferSize + 1));
  EXPECT_EQ(heard, Numbers{kFailed});
  server.Send({1, 2});
  server.Connect("host", 1);
  line().Open();
  world.Run(0.04);
  EXPECT_TRUE(line().sent.empty());
}

TEST_F(Connection, TheRequestsOfThePasswordTheNoticesAndTheRoomPingGoOutAsTheServersReadThem) {
  GamerManager::Instance().UserInfo.dwUserID = 0x4d;
  MasterServer::Instance().Connect("lobby", 2);
  // Still used after the room's socket is added, so the list of lines must not move its elements.
  ScriptedSockets::Line& lobby = line();
  lobby.Open();
  MasterServerManager& requests = MasterServerManager::Instance();
  requests.ChangePassword("0A1B", std::string(100, 'n'));
  requests.RequestNoticeSystem1();
  requests.RequestNoticeSystem2();
  GameServer::Instance().Connect("room", 3);
  ScriptedSockets::Line& room = line();
  room.Open();
  GameServer::Instance().SendPingMessage();
  world.Run(0.04);

  ASSERT_EQ(lobby.sent.size(), 3u);
  const auto header = [](const Bytes& frame) { return ToHex(std::span(frame).first(20)); };
  const auto body = [](const Bytes& frame) { return Bytes(frame.begin() + 20, frame.end()); };
  // 0xd0 is 208: the header's 20 bytes and a body of 4 + 24 + 80 + 80.
  EXPECT_EQ(header(lobby.sent[0]), "d00000004f060000030000000000000002000000");
  Bytes password{0x4d, 0, 0, 0};
  password.resize(4 + 24);  // no hardware id
  for (const char digit : std::string("0A1B")) password.push_back(static_cast<std::uint8_t>(digit));
  // Pads the old password with zeros to its full 80 bytes.
  password.resize(28 + 80);
  password.resize(108 + 80, 'n');  // the first 80 characters of the new one, with no room for an end
  EXPECT_EQ(body(lobby.sent[0]), password);
  EXPECT_EQ(header(lobby.sent[1]), "100200003c060000000000000000000002000000");
  EXPECT_EQ(header(lobby.sent[2]), "10020000bb060000010000000000000002000000");
  EXPECT_EQ(body(lobby.sent[1]), Bytes(508)) << "an empty notice asks for the notice";
  EXPECT_EQ(body(lobby.sent[2]), Bytes(508));
  ASSERT_EQ(room.sent.size(), 1u);
  EXPECT_EQ(ToHex(room.sent[0]), "14000000c1060000010000000000000002000000");
  room.Deliver(wire::Frame({1729, 1}));
  world.Run(0.04);
  // Reading the flag also clears it, so the two calls in a row give different answers.
  EXPECT_TRUE(GameServer::Instance().Pong()) << "the answer marks the room's server alive";
  EXPECT_FALSE(GameServer::Instance().Pong()) << "until it is read";
}

}  // namespace
}  // namespace ZUVI
