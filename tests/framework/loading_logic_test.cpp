/*
 * Drives changes of scene through the loading overlay and checks when the overlay comes and goes.
 * Each change writes "up" to a trace when the overlay is shown and "done" with the scene's name
 * when it ends, so the trace shows both the order and a callback that never ran. Time passes only
 * through the world's Run and Step, so the limits are tested from both sides.
 */
#include "framework/loading/loading_logic.h"

#include "engine/scene/scenes.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

class SceneChanges : public FrameworkWorld {
 protected:
  SceneChanges() {
    // Empty scenes, so that only the transition is under test.
    Service<Scenes>().SetSource([](const std::string& name) { return std::make_unique<Node>(name); });
  }

  Loading_Logic& logic = Loading_Logic::Instance();
  std::string trace;

  void Go(const std::string& scene) {
    logic.LoadScene(
        scene, [this] { trace += "up "; }, [this](const std::string& name) { trace += "done:" + name + " "; });
  }
  // Needs an open popup below the persistent node. It raises the OK signal directly, without a
  // tap.
  static void PressOk() { World::Current().persistent().GetBelow<Popup>()->onPopupClickOKCallback.Emit(); }
  bool OverlayUp() const { return static_cast<bool>(World::Current().persistent().Find("Nembra.Loading_UI")); }
};

TEST_F(SceneChanges, TheOverlayStaysUntilTheLobbyReportsReadyAndRefusesAnotherChangeMeanwhile) {
  Go("NewLobby");
  world.Run(0.5);
  EXPECT_EQ(trace, "up ");
  EXPECT_TRUE(OverlayUp());
  // The lobby is the one thing still waited for; ReportReady below settles it.
  EXPECT_EQ(logic.countObjectNotLoaded, 1);
  // Refused while the first change is under way: neither callback runs, and the scene stays the
  // lobby.
  logic.LoadScene("TestScene", [this] { trace += "other "; }, [this](const std::string&) { trace += "other "; });
  world.Run(3);
  EXPECT_EQ(World::Current().scene().name(), "NewLobby");
  EXPECT_TRUE(OverlayUp());
  EXPECT_EQ(trace, "up ");

  Loading_Logic::ReportReady();
  world.Run(0.1);
  EXPECT_EQ(trace, "up done:NewLobby ");
  EXPECT_FALSE(OverlayUp());
  EXPECT_FALSE(logic.isLoadding());
}

TEST_F(SceneChanges, AnUnwaitedSceneEndsOnceTheBarHasFilledForASecond) {
  Go("FishingTutorialScene");
  world.Run(0.6);
  EXPECT_EQ(World::Current().scene().name(), "FishingTutorialScene");
  ASSERT_TRUE(logic.ui());
  const float shown = logic.ui()->Value();
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 99);
  // The bar does not go back: a smaller value leaves the one shown.
  logic.ui()->SetValue(shown / 2);
  EXPECT_EQ(logic.ui()->Value(), shown);
  world.Run(1);
  EXPECT_EQ(trace, "up done:FishingTutorialScene ");
  EXPECT_FALSE(OverlayUp());
}

TEST_F(SceneChanges, TheTimeOutIsRaisedOnceAndItsListenerCanTakeTheOverlayDown) {
  int timeOuts = 0;
  // The time-out signal is tied to this object, which lives to the end of the test.
  Object listener;
  logic.onLoadingTimeOut.Connect(&listener, [&] { ++timeOuts; });
  Go("TestScene_kpd_CC");
  // The limit lies between 9 and 11 seconds. With a listener connected the overlay stays up after
  // it, and 15 more seconds raise no second signal.
  world.Run(9);
  EXPECT_EQ(timeOuts, 0);
  world.Run(2);
  EXPECT_EQ(timeOuts, 1);
  world.Run(15);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_TRUE(OverlayUp());

  // Taking the overlay down by hand does not report the change as done.
  logic.HideLoadingUI();
  world.Step();
  EXPECT_FALSE(OverlayUp());
  EXPECT_EQ(trace, "up ");
  // The manager is idle again: the next change goes ahead.
  Go("NewLobby");
  world.Run(1);
  EXPECT_EQ(World::Current().scene().name(), "NewLobby");
}

TEST_F(SceneChanges, WithNobodyToHearTheTimeOutTheOverlayGoesByItself) {
  Go("TestScene");
  world.Run(9);
  EXPECT_TRUE(OverlayUp());
  // The same limit, but with no listener the overlay goes and the change is reported as done.
  world.Run(2);
  EXPECT_FALSE(OverlayUp());
  EXPECT_EQ(trace, "up done:TestScene ");
}

TEST_F(SceneChanges, OnlyShowUiPutsTheOverlayUpOnceWithoutAChangeOfScene) {
  const std::string before = World::Current().scene().name();
  int shown = 0;
  logic.OnlyShowUI([&] { ++shown; });
  world.Step();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(OverlayUp());
  const Loading_UI* ui = logic.ui();
  // The overlay is already up, so the callback runs within the call and the same overlay is kept.
  logic.OnlyShowUI([&] { ++shown; });
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(logic.ui(), ui);
  world.Run(1);
  EXPECT_EQ(World::Current().scene().name(), before);
  logic.HideLoadingUI();
  world.Step();
  EXPECT_FALSE(OverlayUp());
}

// A game opened from a link shows its download on the overlay; one that does not open in 30 s after it is given up,
// and so is one whose download failed, each for the first scene.
TEST_F(SceneChanges, TheDeepLinkModeShowsTheDownloadAndGivesUpAGameThatNeverOpens) {
  int closed = 0;
  // This hook is static and refers to a local counter, so it must be cleared before the test
  // returns.
  Loading_Logic::closeXarnGame = [&] { ++closed; };
  // The first scene in this order is where giving up leads.
  Service<Scenes>().SetBuildOrder({"BufferScene", "NewLobby"});
  Service<Scenes>().Load("TestScene");
  world.Step();

  logic.StartDeepLinkDownload();
  ASSERT_TRUE(logic.ui());
  EXPECT_TRUE(logic.isDeepLinkFastPlay());
  // Progress runs from 0 to 1 and the bar from 0 to 100.
  logic.UpdateDeepLinkProgressDownload(0.4f);
  EXPECT_FLOAT_EQ(logic.ui()->Value(), 40);
  logic.EndDeepLinkDownload();
  EXPECT_FLOAT_EQ(logic.ui()->Value(), 100);
  // The 30 seconds count from the end of the download: no popup at 29, one at 31.
  world.Run(29);
  EXPECT_FALSE(PopupManager::Instance().HasOpenPopup());
  world.Run(2);
  ASSERT_TRUE(PopupManager::Instance().HasOpenPopup());
  PressOk();
  world.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(logic.isDeepLinkFastPlay());
  EXPECT_FALSE(OverlayUp());
  EXPECT_EQ(World::Current().scene().name(), "BufferScene");

  // A failed download asks for a restart and leaves the games' connection alone.
  logic.StartDeepLinkDownload();
  logic.OnDeepLinkDownloadError();
  ASSERT_TRUE(PopupManager::Instance().HasOpenPopup());
  PressOk();
  world.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(OverlayUp());

  // A game that opens in time ends the mode, and with it the timer.
  logic.StartDeepLinkDownload();
  logic.EndDeepLinkDownload();
  Go("FishingTutorialScene");
  world.Run(2);
  EXPECT_FALSE(logic.isDeepLinkFastPlay());
  // Far beyond the 30 seconds, so a timer left running would have shown itself by now.
  world.Run(40);
  EXPECT_EQ(closed, 1);
  Loading_Logic::closeXarnGame = {};
}

}  // namespace
}  // namespace ZUVI
