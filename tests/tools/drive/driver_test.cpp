/*
 * Plays short journeys, written as text, through a real `Driver` and checks what comes of them:
 * whether the run succeeded, what it printed, the pictures it took or the traffic it logged. The
 * fixture's `Play` parses a journey and runs it in a new driver, so what one journey leaves to
 * another goes through files. Pictures and shared journeys lie in two folders named after the
 * process, which are removed after each test. SDL is set to run with no display and no sound
 * device before the first driver starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/render/bitmap.h"
#include "tools/drive/driver.h"

namespace ZUVI::drive {
namespace {

class DriverTest : public testing::Test {
 protected:
  // SDL reads these variables when its video and audio start, so they have to be set before any
  // driver exists. The 1 replaces values inherited from the shell.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  void TearDown() override {
    std::filesystem::remove_all(shots);
    std::filesystem::remove_all(shared);
  }

  /// Plays `text` in a driver of its own.
  bool Play(std::string_view text) {
    // The driver is destroyed before `Play` returns, so a caller that looks for leftovers sees the
    // state after its clean-up.
    Driver driver({.shots = shots, .shared = shared});
    return driver.Run(ParseJourney(text, "test.journey"));
  }

  std::filesystem::path shots =
      std::filesystem::temp_directory_path() / ("zuvi-driver-test-" + std::to_string(getpid()));
  std::filesystem::path shared =
      std::filesystem::temp_directory_path() / ("zuvi-driver-test-shared-" + std::to_string(getpid()));
};

TEST_F(DriverTest, PlaysTheGalleryByTapsHoldsKeysPausesAndRestarts) {
  // The count is 2 because the hold of 0.4 ends as a tap as well, after the one made by the
  // button's text.
  EXPECT_TRUE(Play(R"(
    scene Gallery
    tap TabMotion
    until "Tap me"
    tap "Tap me"
    hold _btnTap 0.4
    pause 30
    expect Count "Tapped 2 times"
    key back
    tap 200,200
    monkey 3
    restart
    until _title
  )"));
}

TEST_F(DriverTest, FindsALanguageKeysTextInTheCurrentLanguage) {
  // The count of 2 comes from one tap by the key and one by the node's name; the `:2` after the
  // key fills in that number. Once the language is changed, the same key has to give the
  // Vietnamese text.
  EXPECT_TRUE(Play(R"(
    scene Gallery
    tap TabMotion
    tap tr:key_gallery_tap
    expect _btnTap tr:key_gallery_tap
    expect _btnTap "Tap me"
    tap _btnTap
    expect Count tr:key_gallery_tapped:2
    tap TabControls
    tap Language
    tap Option0
    tap TabMotion
    expect _btnTap tr:key_gallery_tap
    expect _btnTap "Chạm vào"
  )"));
}

TEST_F(DriverTest, FailsOnWhatIsNotThereOrNotTrueAndLeavesNoProfileBehind) {
  // Made before TMPDIR changes, so it lies in the usual place. The fixture's own two paths were
  // worked out earlier too, so pictures cannot land in here and spoil the check for emptiness.
  const TemporaryFolder temporary("zuvi-driver-test-");
  const std::string before = std::filesystem::temp_directory_path();
  setenv("TMPDIR", temporary.path().c_str(), 1);
  for (const char* journey : {
           "scene Gallery\nexpect _btnClaim \"Later\"",                   // another text
           "scene Gallery\ntap _btnLater\ntap TabMotion\ntap _btnClaim",  // hidden by now
           "scene Gallery\nuntil \"No such text\" 0.5",
           "scene Gallery\nuntil tr:key_no_such_key 0.5",
           "scene Gallery\ntap TabMotion\nexpect _btnTap tr:key_gallery_tapped",
           "scene Gallery\ntype \"with no field\"",
           "scene Nowhere",
           "jump",
           "key nothing",
           "server no such command",
           "server expect accounts = 3",
           "server wallet balance",  // Nobody has logged in.
           "expect complaint \"never comes\"",
           "notify NoSuchAction",
           "include missing",
           "window 960",
           "window 0x720",
           "window 960x720x3",
       }) {
    EXPECT_FALSE(Play(journey)) << journey;
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path())) << "the profile of " << journey << " is left behind";
  }
  // Later fixtures build their paths from the temporary directory, and the folder set above goes
  // away with this test.
  setenv("TMPDIR", before.c_str(), 1);
}

TEST_F(DriverTest, ARandomPlayHereEndsOnceItsSceneHasGone) {
  testing::internal::CaptureStdout();
  // Start-up's first scene gives way to the next in a few seconds, long before the step's ten minutes.
  EXPECT_TRUE(Play("monkey 600 5 here"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("scenes SplitApk > "), std::string::npos) << out;
  // The full ten minutes would be reported as "in 600.", so its absence shows that the play
  // stopped early.
  EXPECT_EQ(out.find("in 600."), std::string::npos) << out;
  // `here` has to come last: a word after it, or the second number behind it, fails the journey.
  for (const char* journey : {"monkey 3 5 here now", "monkey 3 here 5"}) EXPECT_FALSE(Play(journey)) << journey;
}

TEST_F(DriverTest, ACoveredNodeIsNotHit) {
  testing::internal::CaptureStdout();
  // The open list of languages lies over the bar below the field.
  EXPECT_FALSE(Play("scene Gallery\ntap TabControls\ntap Language\nuntil Option2\ntap Loading"));
  // A tap on a node that does not exist would fail as well, so the message is what shows the
  // reason.
  EXPECT_NE(testing::internal::GetCapturedStdout().find("is covered by"), std::string::npos);
}

TEST_F(DriverTest, TwoRunsOfASeedSendTheSameBytes) {
  std::vector<std::string> logs;
  for (int run = 0; run < 2; ++run) {
    const std::filesystem::path log = shots / fmt::format("wire-{}.jsonl", run);
    std::filesystem::create_directories(shots);
    {
      Driver driver({.seed = 7, .wireLog = log, .shots = shots, .shared = shared});
      driver.Run(ParseJourney("wait 4", "test.journey"));
    }
    // Read only after the block above has destroyed the driver, so that the log is complete.
    std::ifstream in(log);
    logs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Without this, two empty logs would pass as equal.
  EXPECT_NE(logs[0].find(R"("link":"web")"), std::string::npos);
  EXPECT_EQ(logs[0], logs[1]);
}

TEST_F(DriverTest, AWindowOfAnotherShapeShowsTheScreenBetweenBarsAlsoAfterARestart) {
  ASSERT_TRUE(
      Play("scene Gallery\nwindow 960x720\nshot narrow\nrestart\nscene Gallery\nshot again\n"
           "window 1280x720\nshot wide"));
  // A 4:3 window shows the 16:9 screen 960x540, with 90 rows of black above and below.
  const auto dark = [](const Bitmap& picture, int row) {
    // Looks at every seventh column; one lit sample is enough to call the row not dark.
    for (int x = 0; x < picture.width; x += 7) {
      const Color color = picture.At(x, row);
      if (color.r + color.g + color.b > 0.01f) return false;
    }
    return true;
  };
  // The second picture is taken after a restart with no new `window` step, so the size has to
  // outlast the restart.
  for (const char* name : {"narrow.png", "again.png"}) {
    const Bitmap picture = Bitmap::Load(shots / name);
    ASSERT_EQ(picture.width, 960) << name;
    ASSERT_EQ(picture.height, 720) << name;
    // 960 columns at 16:9 need 540 rows, and (720 - 540) / 2 leaves 90 on each side. The screen
    // thus fills rows 90 to 629, and rows 89 and 630 are the last black ones next to it. The lit
    // rows are tested from 91 to 628, one row in from each edge.
    for (const int row : {0, 45, 89, 630, 674, 719}) EXPECT_TRUE(dark(picture, row)) << name << " row " << row;
    for (const int row : {91, 360, 628}) EXPECT_FALSE(dark(picture, row)) << name << " row " << row;
  }
  const Bitmap wide = Bitmap::Load(shots / "wide.png");
  EXPECT_EQ(wide.width, 1280);
  EXPECT_EQ(wide.height, 720);
  // 1280x720 is 16:9 itself, so the screen reaches the very first row.
  EXPECT_FALSE(dark(wide, 0));
}

TEST_F(DriverTest, IncludesASharedBeginning) {
  std::filesystem::create_directories(shared);
  // The journey is included by its file name without the extension. The tap that follows can only
  // succeed if the included steps have opened the scene.
  std::ofstream(shared / "gallery.journey") << "scene Gallery\nuntil \"Treasure Chest\"\n";
  EXPECT_TRUE(Play("include gallery\ntap _btnClaim"));
}

}  // namespace
}  // namespace ZUVI::drive
