/*
 * Drives the workbench tools through the scene: each screen test shows a small markup with the
 * tool's script on a node, steps the world and reads the tool's state or the nodes it changes. The
 * frame counter and the profiler depend on how many frames are stepped and how long they are,
 * while the switch panel is worked by taps at screen positions. The offline data filter and the
 * team colours are plain calls that need no world.
 */
#include "tools/workbench/dev_tools.h"
#include "tests/engine/ui/screen_fixture.h"
#include "tools/workbench/filter_offline_data.h"
#include "tools/workbench/team_color_config.h"

namespace ZUVI::tools {
namespace {

using DevTools = ScreenTest;

TEST_F(DevTools, TheCounterShowsNothingMeasuredUntilHalfASecondHasPassed) {
  Show("<canvas name='Fps' script='FPSCounter'><text name='Label' size='200 40'/></canvas>");
  world.Step(1.0 / 30);
  Node& fps = world.persistent().At("Fps");
  const FPSCounter& counter = fps.Need<FPSCounter>();
  EXPECT_EQ(fps.At<Text>("Label").GetText(), "0 FPS");
  // With the step above this makes sixteen frames of 1/30 s, or 0.53 s, just past the half second
  // that a measurement needs.
  for (int frame = 0; frame < 15; ++frame) world.Step(1.0 / 30);
  EXPECT_EQ(counter.FramesPerSec(), 30);
  EXPECT_EQ(fps.At<Text>("Label").GetText(), "30 FPS");
  // A whole second at the new rate leaves room for a half-second measurement without any of the
  // slower frames in it.
  for (int frame = 0; frame < 60; ++frame) world.Step(1.0 / 60);
  EXPECT_EQ(counter.FramesPerSec(), 60);
}

TEST_F(DevTools, TheProfilerReportsEveryThirtyOneFrames) {
  Show("<node name='Stats' script='StatProfiler'/>");
  const StatProfiler& profiler = screen->At("Stats").Need<StatProfiler>();
  for (int frame = 1; frame <= 93; ++frame) {
    world.Step();
    // Integer division gives 0 up to frame 30, 1 from frame 31 and 3 at frame 93, so a report one
    // frame early or late fails.
    EXPECT_EQ(profiler.reports(), frame / 31) << "frame " << frame;
  }
}

TEST_F(DevTools, TheSwitchPanelShowsAListOnTheFirstPressAndEachSwitchSetsOnlyItsFlag) {
  Show(
      "<canvas name='Tools' script='ToolTest'><panel name='panelTool' size='600 400' active='false'>"
      "<panel name='listToolLobby' size='300 300' layout='column' active='false'>"
      "<toggle name='toggleLobby_Shop' size='200 50' change='ClickToggle_LobbyShowShop'/>"
      "<toggle name='togglelobby_Bag' size='200 50' change='ClickToggle_LobbyShowBag'/>"
      "</panel></panel></canvas>");
  ToolTest& tools = *ToolTest::Instance();
  Node& panel = world.persistent().At("Tools");
  EXPECT_EQ(&tools, panel.Peek<ToolTest>());
  // Reads the node's place at the moment of the tap, so the panel must be open and settled first.
  // The tap then reaches the flag through the toggle's `change` handler, not by a direct call.
  const auto tap = [&](std::string_view path) { Tap(ScreenRectOf(panel.At(path)).centre()); };
  tools.OpenTool();
  Settle();
  tools.buttonShowListToolLobby();
  Settle();
  EXPECT_TRUE(panel.At("panelTool/listToolLobby").active());

  tap("panelTool/listToolLobby/toggleLobby_Shop");
  EXPECT_TRUE(tools.flag(ToolTest::keyToggleLobby_Shop));
  EXPECT_FALSE(tools.flag(ToolTest::keyTogglelobby_Bag));
  tap("panelTool/listToolLobby/toggleLobby_Shop");
  EXPECT_FALSE(tools.flag(ToolTest::keyToggleLobby_Shop));

  tools.buttonShowListToolLobby();
  Settle();
  EXPECT_FALSE(panel.At("panelTool/listToolLobby").active());
}

TEST(OfflineData, KeepsOnlySpinResultsWithReels) {
  EXPECT_EQ(FilterOfflineData(""), "");
  const std::string spin = R"({"c":"pm","p":{"cmd":9,"tr":["1,2,3"]}})";
  const std::string capture =
      spin + "\n" + R"({"c":"pm","p":{"cmd":9,"tr":[]}})" + "\n" + R"({"c":"ok"})" + "\nnot json\n" + spin;
  // The same spin twice gives two lines, so repeats are kept, and the last one gains the line end
  // that it lacks in the capture.
  EXPECT_EQ(FilterOfflineData(capture), spin + "\n" + spin + "\n");
}

TEST(TeamColors, AnUnknownUserIsWhiteAndTheLastColourWins) {
  TeamColorConfig colors;
  EXPECT_EQ(colors.GetColor(7), kWhite);
  colors.AddColor(7, Color{1, 0, 0, 1});
  colors.AddColor(7, Color{0, 0, 1, 1});
  EXPECT_EQ(colors.GetColor(7), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace ZUVI::tools
