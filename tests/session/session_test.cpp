/*
 * Drives the lobby's connection over scripted sockets and a clock moved by hand, and checks when
 * the client pings, reconnects and ends the session. The fixture loads a lobby scene that binds
 * the login model and the ping controller, marks the session as logged in, and opens the first
 * line before a test starts. The tests then close, fail or open the newest line, or skip time, and
 * judge by the frames sent, the number of lines and the session's state.
 */
#include "session/session.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "framework/notify/boostrap.h"
#include "net/servers.h"
#include "session/check_ping_pong_lobby_controller.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

struct Lobby : Boostrap {
  void Bind() override {
    BindingModel<LoginProgress>();
    BindingController<CheckPingPongLobbyController>();
  }
};

struct KeepAlive : testing::Test {
  KeepAlive() {
    auto& scenes = Service<Scenes>();
    scenes.SetSource([](const std::string& name) { return std::make_unique<Node>(name); });
    scenes.SetBuildOrder({"First"});
    scenes.Load("NewLobby");
    world.Step();
    SceneRoot().AddChild("Lobby").Add<Lobby>();
    session.isLoggedIn = true;
    session.isShowingVideoAds = true;  // There is no content to show a popup with.
    server.Connect("host", 1);
    line().Open();
    world.Run(2.5);
  }
  ScriptedSockets::Line& line() { return sockets.lines.back(); }
  // The clock skips while the world is paused, so the whole skip counts as pause; the step then
  // lets the resume take effect.
  void Pause(double seconds) {
    world.SetPaused(true);
    world.clock().Skip(seconds);
    world.SetPaused(false);
    world.Step();
  }

  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  MasterServer& server = MasterServer::Instance();
  Session& session = Session::Instance();
};

TEST_F(KeepAlive, PingsInPairsWhileFocusedAndAnswersTheServersPingOnce) {
  const auto client = wire::Frame({2728, 1}, {}, 0, 2), answer = wire::Frame({1728, 1}, {}, 0, 2);
  world.Run(10);
  EXPECT_EQ(line().sent, (std::vector{client, answer, client, answer}));
  line().sent.clear();
  world.SetFocused(false);
  line().Deliver(wire::Frame({1728, 1}));
  world.Run(30);
  EXPECT_TRUE(line().sent.empty()) << "only the lobby's and the fish room's frames answer";
  server.AnswerPingIfAsked();
  // The delivered ping asks for one answer; the first call uses it up and this one adds nothing.
  server.AnswerPingIfAsked();
  world.Run(0.1);
  EXPECT_EQ(line().sent, std::vector(1, answer));
}

TEST_F(KeepAlive, OneLoopTriesEachSecondUntilTheLoginTakesOver) {
  line().Close();
  for (int i = 0; i < 3; ++i) {
    line().Fail();
    world.Run(1.05);
  }
  // Five lines are the first one and four tries, about one a second.
  EXPECT_EQ(sockets.lines.size(), 5);
  line().Open();
  world.Run(3);
  EXPECT_EQ(sockets.lines.size(), 5) << "a slow greeting is waited for";
  world.Run(3);
  EXPECT_EQ(sockets.lines.size(), 6) << "but not for ever";
  line().Open();
  session.login->isCallLogin = true;
  world.Run(20);
  EXPECT_EQ(sockets.lines.size(), 6);
}

TEST_F(KeepAlive, OnlyALongPauseEndsTheSession) {
  // Time skipped without a pause before the resume signal must not count as one.
  world.clock().Skip(500);
  world.pause_changed.Emit(false);
  Pause(179.9);
  EXPECT_TRUE(session.isLoggedIn && server.IsConnect());
  // The limit is inclusive: 179.9 seconds keep the session, 180 end it, and no new line is opened
  // afterwards.
  Pause(180);
  world.Run(5);
  EXPECT_FALSE(session.isLoggedIn || server.IsConnect());
  EXPECT_EQ(SceneRoot().name(), "First");
  EXPECT_EQ(sockets.lines.size(), 1);
}

}  // namespace
}  // namespace ZUVI
