// A made-up machine that logs in again when its socket opens again, as the launcher's login did, for its own game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/language/language_manager.h"
#include "games/slots/kit/slot_session.h"
#include "net/author_manager.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::SLOTS {
namespace {

/// The logins that went out on a connection.
std::vector<std::string> Logins(ScriptedSockets::Line& wire) {
  std::vector<std::string> logins;
  for (const auto& frame : wire.sent) {
    const std::string text(frame.begin(), frame.end());
    if (text.starts_with(std::string("\0\1", 2))) logins.push_back(text.substr(2));
  }
  return logins;
}

TEST(SlotSession, LogsInAgainForItsGameWhenTheSocketOpensAgain) {
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
  AuthorManager::Instance().Username = "an";
  XARN::XarnGameTypeManager::Instance().CurrentGameType = XarnGameType::ZuvIzovSlot;
  // The launcher connects and logs in before the scene exists.
  XARN::XarnBaseServer::Instance().Connect("host", 3168);
  xarn.wire().Open();
  SlotSession& session = SceneRoot().AddChild("Machine").Add<SlotSession>();
  session.SetOptions({.reloginAs = XarnGameType::Super777Slot});
  SlotSession& other = SceneRoot().AddChild("Other").Add<SlotSession>();
  world.Step();
  EXPECT_TRUE(Logins(xarn.wire()).empty()) << "the first login is the launcher's";

  // The socket drops; the watchdog opens a new one.
  const auto reconnect = [&] {
    xarn.wire().Close();
    world.Step();
    XARN::XarnBaseServer::Instance().Connect("host", 3168);
    xarn.wire().Open();
    world.Step();
    world.Step();
  };
  reconnect();
  const std::vector<std::string> logins = Logins(xarn.wire());
  ASSERT_EQ(logins.size(), 1u) << "one login, and none from the session that does not ask for it";
  EXPECT_NE(logins[0].find(R"("un":"an")"), std::string::npos) << logins[0];
  EXPECT_NE(logins[0].find(R"("gid":421)"), std::string::npos) << logins[0];
  EXPECT_EQ(XARN::XarnGameTypeManager::Instance().CurrentGameType, XarnGameType::Super777Slot);

  // Once the scene is off, a new socket logs nobody in.
  session.node().SetActive(false);
  other.node().SetActive(false);
  reconnect();
  EXPECT_TRUE(Logins(xarn.wire()).empty());
}

TEST(SlotSession, LogsInAgainNamingTheLanguageWhenAsked) {
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
  AuthorManager::Instance().Username = "an";
  LanguageManager::Instance().SetCurrentType(LANGType::Vietnamese);
  XARN::XarnBaseServer::Instance().Connect("host", 3168);
  xarn.wire().Open();
  SceneRoot().AddChild("Machine").Add<SlotSession>().SetOptions(
      {.reloginAs = XarnGameType::Monopoly, .reloginWithLanguageName = true});
  world.Step();
  xarn.wire().Close();
  world.Step();
  XARN::XarnBaseServer::Instance().Connect("host", 3168);
  xarn.wire().Open();
  world.Step();
  world.Step();
  const std::vector<std::string> logins = Logins(xarn.wire());
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_NE(logins[0].find(R"("gid":423)"), std::string::npos) << logins[0];
  EXPECT_NE(logins[0].find(R"("lang":"Vietnamese")"), std::string::npos) << logins[0];
  EXPECT_EQ(logins[0].find(R"("lang":"vi")"), std::string::npos) << logins[0];
}

}  // namespace
}  // namespace ZUVI::SLOTS
