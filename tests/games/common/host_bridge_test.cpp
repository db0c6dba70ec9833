// Every way of handing back to the host that a game can choose, against a scripted adapter.
#include <gtest/gtest.h>

#include <string>

#include "games/common/host_bridge.h"
#include "tests/support/scripted_network.h"
#include "xarn/xarn.h"

namespace ZUVI::GAMES {
namespace {

class Bridge : public testing::Test, public Object {
 protected:
  // Each signal adds one word with a trailing space, so a comparison with the whole record also
  // catches a signal that came twice or one that was not expected.
  Bridge() {
    auto& app = XARN::XarnApp::Instance();
    app.onBackHandler.Connect(this, [this] { done += "back "; });
    app.onDisconnectHandler.Connect(this, [this] { done += "disconnect "; });
    app.onSoundHandler.Connect(this, [this](bool on) { done += on ? "host-sound-on " : "host-sound-off "; });
  }
  // The line has to be opened and the world stepped before the bridge counts as online. Frames
  // sent while connecting are dropped, so that Done reports just what the test itself causes.
  void Connect() {
    XARN::XarnBaseServer::Instance().Connect("host", 3168);
    sockets.lines.back().Open();
    world.Step();
    sockets.lines.back().sent.clear();
  }
  /// What the bridge did: the host's signals, and a logout sent to the server.
  std::string Done() {
    // Before Connect there is no line at all, and back() on an empty list is undefined.
    if (!sockets.lines.empty()) {
      for (const auto& frame : sockets.lines.back().sent) {
        if (frame.size() > 1 && frame[0] == 0 && frame[1] == 2) done += "logout ";
      }
      // Both the frames and the record are emptied on reading, so one Done does not see what an
      // earlier one reported.
      sockets.lines.back().sent.clear();
    }
    return std::exchange(done, "");
  }

  // The world is declared first because installing the sockets needs it, and members are built in
  // this order.
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  std::string done;
};

TEST_F(Bridge, EveryPolicyLeavesOnlineByLoggingOutAndOfflineItsOwnWay) {
  struct Case {
    HostPolicy policy;
    std::string offlineLeave, elsewhereOnline;
  } cases[] = {
      {{.elsewhere = ElsewhereLogout::AtOnce, .offline = OfflineLeave::CallBack}, "back ", "logout "},
      {{.elsewhere = ElsewhereLogout::AtOnce, .offline = OfflineLeave::Disconnect}, "disconnect ", "logout "},
      {{.elsewhere = ElsewhereLogout::OnOk, .offline = OfflineLeave::CallBack}, "back ", ""},
      {{.elsewhere = ElsewhereLogout::OnOk, .offline = OfflineLeave::Disconnect}, "disconnect ", ""},
  };
  // The offline pass has to come before Connect, since the fixture does not disconnect again. It
  // shows that the offline setting alone picks between going back and disconnecting.
  for (const Case& c : cases) {
    HostBridge::LeaveGame(c.policy);
    EXPECT_EQ(Done(), c.offlineLeave);
    HostBridge::LoggedInElsewhere(c.policy);
    EXPECT_EQ(Done(), "") << "offline there is nothing to log out of";
  }
  HostBridge::LeaveForTopUp();
  EXPECT_EQ(Done(), "disconnect ") << "the shop needs the host's session";

  Connect();
  for (const Case& c : cases) {
    HostBridge::LeaveGame(c.policy);
    EXPECT_EQ(Done(), "logout ") << "the logout's answer leads back";
    // Online, AtOnce sends the logout straight away, while OnOk sends nothing from this call.
    HostBridge::LoggedInElsewhere(c.policy);
    EXPECT_EQ(Done(), c.elsewhereOnline);
  }
}

// Store keeps the switch without a signal, and Host signals without keeping it. The switch is
// stored as off first, so that the host's "on" can be seen to leave the stored value alone.
TEST_F(Bridge, TheSoundSwitchIsKeptWhereThePolicySays) {
  HostBridge::SetSound(false, HostPolicy{.sound = SoundOwner::Store});
  EXPECT_FALSE(HostBridge::SoundOn());
  EXPECT_EQ(Done(), "");
  HostBridge::SetSound(true, HostPolicy{.sound = SoundOwner::Host});
  EXPECT_EQ(Done(), "host-sound-on ");
  EXPECT_FALSE(HostBridge::SoundOn()) << "the host writes its own store";
  HostBridge::SetSound(true, SoundOwner::Store);
  EXPECT_TRUE(HostBridge::SoundOn());
}

}  // namespace
}  // namespace ZUVI::GAMES
