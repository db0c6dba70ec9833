// The ZuvIzov scene, played through the adapter with the server's frames written by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

using namespace std::string_literals;

class Machine : public testing::Test {
 protected:
  Machine() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Service<Scenes>().Load("ZuvIzov");
    world.Step();
    world.Step();
    XarnBaseServer::Instance().Connect("host", 3168);
    xarn.wire().Open();
    xarn.System(1, R"({"id":7,"un":"an","st":"s","p":{"ud":{"uid":7,"nn":"An","c":1000000}}})");
    xarn.System(12, R"({"u":7,"vl":[["c",3,1000000],["nn",5,"An"]]})");
    xarn.Answer(7, R"({"mb":0,"ifs":{"fstyp":-1,"fs":0,"bm":0,"ddc":""},"ing":{"micoin":1000,"migp":3,"migpmx":40}})");
    world.Run(1);
  }
  ~Machine() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  void Coins(long long coins) { xarn.System(12, R"({"u":7,"vl":[["c",3,)" + std::to_string(coins) + "]]}"); }
  Node& Scene() { return SceneRoot().At("Game"); }
  std::string Shown(std::string_view path) { return TextAt(Scene(), path).GetText(); }
  void Tap(std::string_view path) {
    Scene().At<Button>(path).Click();
    world.Step();
  }
  void Play() {
    Tap("Intro/Play");
    world.Run(1.5);
  }
  ZuvIzovSlotManager& slots() { return *ZuvIzovSlotManager::instance(); }

  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

constexpr char kLosing[] =
    R"({"c":0,"scl":0,"fs":0,"tr":["6,9,10","7,11,12","8,13,14","9,6,7","10,8,9"],"migp":4,"migpmx":40,"micoin":1200})";

TEST_F(Machine, ASpinSendsItsBetOnceAndLandsOnTheAnswer) {
  Play();
  EXPECT_EQ(Shown("Bottom/Coins/Value"), "1.000.000");
  xarn.Sent();
  Tap("Bottom/Spin");
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent(), std::vector{R"({"c":"g","p":{"bm":500,"ddc":5,"cmd":2}})"s});
  xarn.Answer(9, kLosing);
  world.Run(3.4);
  EXPECT_FALSE(slots().cycle().IsIdle()) << "the last reel stops 3 s after the answer";
  world.Run(1.5);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_EQ(slots().reels().board().At(0, 0), 5);
  EXPECT_EQ(Shown("Counter/Count"), "4/40");
}

TEST_F(Machine, AWinningLineIsShownAndTheWinCounted) {
  Play();
  Tap("Bottom/Spin");
  xarn.Answer(9,
              R"({"c":1500,"scl":0,"fs":0,"tr":["9,9,10","7,9,12","8,9,14","9,6,7","10,8,9"],"migp":4,"migpmx":40})");
  world.Run(6);
  EXPECT_EQ(slots().wins().size(), 1u);
  EXPECT_EQ(Shown("Bottom/Win/Value"), "1.500");
  EXPECT_TRUE(slots().cycle().IsIdle());
}

TEST_F(Machine, AnUnreadableResultIsRefusedAndTheMachineUnlocked) {
  Play();
  Tap("Bottom/Spin");
  xarn.Answer(9, R"({"c":0,"tr":["1,2","3,4,5"]})");
  world.Run(1);
  EXPECT_TRUE(slots().cycle().IsIdle());
  EXPECT_TRUE(Scene().At<GAMES::GamePopupLayer>("Popups").IsShown("Error"));
}

TEST_F(Machine, ABetAboveTheCoinsIsSteppedDownAndNothingSent) {
  Play();
  Tap("Bottom/Max");
  Coins(60000);
  xarn.Sent();
  Tap("Bottom/Spin");
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_EQ(ZuvIzovGUIManager::instance()->bet().Total(), 50000);
}

TEST_F(Machine, NoAnswerForTenSecondsShowsTheDisconnectPopup) {
  Play();
  Tap("Bottom/Spin");
  world.Run(9.9);
  EXPECT_FALSE(Scene().At<GAMES::GamePopupLayer>("Popups").IsShown("Disconnect"));
  world.Run(0.2);
  EXPECT_TRUE(Scene().At<GAMES::GamePopupLayer>("Popups").IsShown("Disconnect"));
}

}  // namespace
}  // namespace ZUVI::XARN::ZUVIZOV
