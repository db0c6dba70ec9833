#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/slots/kit/slot_session.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::SLOTS {
namespace {

// A machine names the places of the server's jackpot list in its own order, and hears them by tier.
TEST(SlotSession, PassesOnBothJackpotListsByTierInTheMachinesOrder) {
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
  XARN::XarnBaseServer::Instance().Connect("host", 3168);
  xarn.wire().Open();
  SlotSession& session = SceneRoot().AddChild("Machine").Add<SlotSession>();
  session.SetOptions({.jackpotOrder = GAMES::kMiniMajorMinorGrand});
  world.Step();

  std::vector<std::vector<std::int64_t>> pools, portal;
  session.onJackpots.Connect(&session, [&](const std::vector<std::int64_t>& tiers) { pools.push_back(tiers); });
  session.onJackpotInfo.Connect(&session, [&](const std::vector<std::int64_t>& tiers) { portal.push_back(tiers); });
  xarn.Extension("hin", R"({"c":[10,30,20,40]})");
  xarn.Extension("hin", R"({"c":[1,2,3]})");
  xarn.Extension("jpin", R"({"jpd":[5,7,6,8]})");
  EXPECT_EQ(pools, (std::vector<std::vector<std::int64_t>>{{10, 20, 30, 40}})) << "a short list is dropped";
  EXPECT_EQ(portal, (std::vector<std::vector<std::int64_t>>{{5, 6, 7, 8}}));
}

// A machine that looks before it sends sends nothing offline; an answer after its watch ran out says it has come.
TEST(SlotSession, LooksBeforeSendingAndTellsOfALateAnswer) {
  World world;
  ScriptedSockets::Install(world);
  SlotSession& session = SceneRoot().AddChild("Machine").Add<SlotSession>();
  session.SetOptions({.answerSeconds = 10, .checkBeforeSending = true, .lateAnswerHidesPopup = true});
  world.Step();
  int lost = 0, late = 0;
  session.onDisconnected.Connect(&session, [&] { ++lost; });
  session.onLateAnswer.Connect(&session, [&] { ++late; });
  EXPECT_FALSE(session.Send(2, json::Object{}));
  EXPECT_EQ(lost, 1);
  session.WatchAnswer();
  world.Run(1);
  session.StopWatch();
  EXPECT_EQ(late, 0) << "in time";
  session.WatchAnswer();
  world.Run(11);
  EXPECT_EQ(lost, 2);
  session.StopWatch();
  EXPECT_EQ(late, 1);
}

// A machine whose visit ends with its room hands back to the host when the player, and no one else, leaves it.
TEST(SlotSession, LeavingItsRoomEndsTheVisitWhenTheMachineSaysSo) {
  World world;
  ScriptedSockets::Install(world);
  SlotSession& session = SceneRoot().AddChild("Machine").Add<SlotSession>();
  session.SetOptions({.exitOnRoomLeave = true});
  world.Step();
  int back = 0;
  XARN::XarnApp::Instance().onBackHandler.Connect(&session, [&] { ++back; });
  XARN::XarnAuthorManager::Instance().LoginUserId = 7;
  XARN::XarnDetailsEventListener::Instance().onUserLeaveRoom.Emit(3, 8);
  EXPECT_EQ(back, 0);
  XARN::XarnDetailsEventListener::Instance().onUserLeaveRoom.Emit(3, 7);
  EXPECT_EQ(back, 1);
}

}  // namespace
}  // namespace ZUVI::SLOTS
