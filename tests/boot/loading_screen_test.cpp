/*
 * Runs a loading bar in a stepped World and checks its fill, its pause and its single completion,
 * then asks the download queue which scene it is working for. The fixture listens to the screen's
 * signals, counting updates and writing completions to a trace, so the order of lobby before room
 * is checked too. The download tests only fill the queue and never step the world.
 */
#include <gtest/gtest.h>

#include "boot/asset_bundle_model.h"
#include "boot/get_config_model.h"
#include "boot/loading_screen.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI {
namespace {

struct LoadingBar : testing::Test {
  World world;
  Node& bar = SceneRoot().AddChild("bar");
  Node& fish = bar.AddChild("fish");
  LoadingScreen* screen = nullptr;
  int updates = 0;
  std::string trace;

  LoadingBar() {
    // With a width of 400 the bar spans -200 to 200, the range in which the tests expect the fish.
    bar.Add<UiRect>().SetSize(Vec2(400, 20));
    bar.Add<Image>();
    screen = &bar.Add<LoadingScreen>();
    screen->onLobbyUpdateProgress.Connect(&bar, [this] { ++updates; });
    screen->onLobbyLoadCompleteEvent.Connect(&bar, [this] { trace += "lobby "; });
    screen->onRoomLoadCompleteEvent.Connect(&bar, [this] { trace += "room "; });
  }
};

TEST_F(LoadingBar, FillsInTwoSecondsWithTheFishAtItsEndThenSaysSoOnce) {
  world.Run(1);
  // Half of the two seconds has passed; the tolerance of 3 leaves room for the length of a frame.
  // At 50 the fish is due at -200 + 400 * 50 / 100 = 0.
  EXPECT_NEAR(screen->Value(), 50, 3);
  EXPECT_NEAR(fish.position().x, -200 + 400 * screen->Value() / 100, 0.5);
  EXPECT_GT(updates, 30);
  EXPECT_EQ(trace, "");
  // The total is now 2.2 seconds, just past the end.
  world.Run(1.2);
  EXPECT_EQ(screen->Value(), 100);
  EXPECT_NEAR(fish.position().x, 200, 0.01);
  EXPECT_EQ(trace, "lobby room ");
  const int before = updates;
  world.Run(1);
  EXPECT_EQ(updates, before);
  EXPECT_EQ(trace, "lobby room ");
  EXPECT_EQ(&LoadingScreen::Instance(), screen);
}

TEST_F(LoadingBar, APauseHoldsTheBarUntilItResumes) {
  world.Run(0.5);
  screen->Pause();
  // Pauses do not add up: the single Resume() below must undo both.
  screen->Pause();
  const float held = screen->Value();
  world.Run(3);
  EXPECT_EQ(screen->Value(), held);
  EXPECT_EQ(trace, "");
  screen->Resume();
  // With the half second from before the pause this makes 2.5 seconds, enough to finish.
  world.Run(2);
  EXPECT_EQ(trace, "lobby room ");
}

TEST(Downloads, TheRunningGameIsTheFirstQueuedOneThatTheCatalogueShows) {
  World world;
  AssetBundleModel& model = AssetBundleModel::Instance();
  EXPECT_EQ(model.nameSceneXarnGameDownloading({"40"}), std::nullopt);
  for (const char* name : {"fishpath.u", "77", "40"}) model.AddDownload(name, [](auto&, auto&) {}, {});
  // The order of the queue decides, not that of the list passed in: 77 was queued before 40. The
  // first entry, "fishpath.u", is not in the list and is passed over.
  EXPECT_EQ(model.nameSceneXarnGameDownloading({"40", "77"}), "77");
  EXPECT_EQ(model.nameSceneXarnGameDownloading({"40"}), "40");
  EXPECT_EQ(model.nameSceneXarnGameDownloading({}), std::nullopt);
}

// A bundle that both fish views use names the 2D scene; silent bundles are passed over.
TEST(Downloads, TheRunningFishDownloadNamesThe2DSceneFirst) {
  const struct {
    std::vector<const char*> queued;
    std::optional<std::string> scene;
  } cases[] = {
      {{}, std::nullopt},
      {{"quiet.u"}, std::nullopt},
      {{"fishpath.u"}, "TestScene_kpd_updownview"},
      {{"quiet.u", "deep.u"}, "TestScene"},
      {{"lobby.u", "cc.u"}, "NewLobby"},
      {{"other.u", "cc.u"}, "TestScene_kpd_updownview"},
  };
  // The first queued bundle that belongs to a group with a scene decides: "lobby.u" wins over the
  // "cc.u" behind it, while "quiet.u" and the ungrouped "other.u" are skipped. "deep.u" is in the
  // 3D group alone and so names "TestScene".
  for (const auto& row : cases) {
    // A new world for each row starts with an empty queue.
    World world;
    JSONAssetBundlePackDefault& groups = GetConfigModel::Instance().dataJsonServer.data;
    groups.Game2D = {"fishpath.u", "cc.u"};
    groups.Game3D = {"fishpath.u", "deep.u"};
    groups.Lobby = {"lobby.u"};
    groups.Silent = {"quiet.u"};
    AssetBundleModel& model = AssetBundleModel::Instance();
    for (const char* name : row.queued) model.AddDownload(name, [](auto&, auto&) {}, {});
    EXPECT_EQ(model.nameSceneDuvEzDownloading(), row.scene) << row.queued.size();
  }
}

}  // namespace
}  // namespace ZUVI
