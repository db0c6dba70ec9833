// The reels' rarer moves, on a made-up machine of six uneven reels: symbols joined into one tall picture, the machine
// turned round for a series and back, and cells that spin alone in place while the reels stand.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/install.h"
#include "games/slots/kit/reel_set.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

const std::vector<int> kHeights{3, 4, 5, 6, 7, 7};

class UnevenReels : public testing::Test {
 protected:
  UnevenReels() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Node& root = SceneRoot().AddChild("Reels");
    reels = &root.Add<ReelSet>();
    world.Step();
    reels->Build({.heights = kHeights,
                  .rowPitch = 100,
                  .sharpPicture = "games/slots/kit/slot_symbol_",
                  .blurPicture = "games/slots/kit/slot_blur_",
                  .fillerFirst = 2,
                  .fillerLast = 9},
                 Random(5));
    reels->onReelLanded.Connect(reels, [this](int column) { landed.push_back(column); });
    reels->onCellLanded.Connect(reels, [this](int column, int row) { cells.push_back({column, row}); });
    reels->onLanded.Connect(reels, [this] { ++allLanded; });
  }
  ~UnevenReels() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  /// Each reel's symbols: the reel's index in the first row, then 2, 3...
  static Board Numbered(const std::vector<int>& heights) {
    Board board(heights);
    for (int column = 0; column < board.columns(); ++column) {
      for (int row = 0; row < board.Height(column); ++row) board.Set(column, row, row == 0 ? column : 2 + row % 7);
    }
    return board;
  }
  Node& Picture(int column, int row) { return reels->CellAt(column, row).At("Picture"); }

  LoggedErrors errors;
  World world;
  ReelSet* reels = nullptr;
  std::vector<int> landed;
  std::vector<std::pair<int, int>> cells;
  int allLanded = 0;
};

TEST_F(UnevenReels, JoinedSymbolsCoverTheirCellsUntilTheNextSpin) {
  reels->Show(Numbered(kHeights));
  // Three alike from the top of a four-row reel: one picture three rows tall, the two below hidden.
  reels->SetTall(1, 0, 3, "games/slots/kit/slot_symbol_5");
  EXPECT_FLOAT_EQ(Picture(1, 0).scale().y, 3);
  EXPECT_FLOAT_EQ(Picture(1, 0).position().y, -100) << "its middle on the middle cell";
  EXPECT_FALSE(Picture(1, 1).active());
  EXPECT_FALSE(Picture(1, 2).active());
  EXPECT_TRUE(Picture(1, 3).active());
  // A group that would run past the reel's foot covers what there is; a cell the reels lack is passed over.
  reels->SetTall(2, 3, 3);
  EXPECT_FLOAT_EQ(Picture(2, 3).scale().y, 2);
  EXPECT_FALSE(Picture(2, 4).active());
  reels->SetTall(0, 3, 2);
  reels->SetTall(9, 0, 2);

  // The cell that takes another symbol gives the cells back; so does the next spin, for all of them.
  reels->SetSymbol(2, 3, 4);
  EXPECT_FLOAT_EQ(Picture(2, 3).scale().y, 1);
  EXPECT_TRUE(Picture(2, 4).active());
  reels->StartSpin();
  reels->Land(Numbered(kHeights), {0.2, 0.3, 0.4, 0.5, 0.6, 0.7});
  world.Run(2);
  for (int row = 0; row < 4; ++row) {
    EXPECT_TRUE(Picture(1, row).active()) << row;
    EXPECT_FLOAT_EQ(Picture(1, row).scale().y, 1) << row;
  }
}

TEST_F(UnevenReels, TurnedRoundTheReelsStandTallestFirstAndStopLeftToRight) {
  const Board base = Numbered(kHeights);
  reels->Show(base);
  const float leftX = reels->node().At("Reel0").position().x;
  ASSERT_TRUE(reels->ReverseColumns());
  EXPECT_TRUE(reels->reversed());
  EXPECT_EQ(reels->board().heights(), (std::vector<int>{7, 7, 6, 5, 4, 3}));
  EXPECT_EQ(reels->profile().Heights(), (std::vector<int>{7, 7, 6, 5, 4, 3})) << "answers are read by these";
  EXPECT_EQ(reels->board().At(0, 0), 5) << "the last reel now stands first, with its symbols";
  EXPECT_FLOAT_EQ(reels->node().At("Reel0").position().x, leftX);
  EXPECT_EQ(reels->CellAt(0, 6).parent(), &reels->node().At("Reel0"));

  // A spin of the turned machine lands on a board of its heights, the left reel first.
  const Board mirrored = Numbered({7, 7, 6, 5, 4, 3});
  reels->StartSpin();
  EXPECT_FALSE(reels->ReverseColumns()) << "running reels do not turn round";
  EXPECT_TRUE(reels->reversed());
  reels->Land(mirrored, {0.2, 0.4, 0.6, 0.8, 1.0, 1.2});
  world.Run(3);
  EXPECT_EQ(landed, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(reels->board(), mirrored);

  // Back after the series, and again after a second one: every reel where it was built.
  ASSERT_TRUE(reels->ReverseColumns());
  EXPECT_FALSE(reels->reversed());
  EXPECT_EQ(reels->board().heights(), kHeights);
  ASSERT_TRUE(reels->ReverseColumns());
  ASSERT_TRUE(reels->ReverseColumns());
  EXPECT_EQ(reels->profile().Heights(), kHeights);
  EXPECT_EQ(reels->board(), mirrored.ReversedColumns());
  for (int column = 0; column < 6; ++column) {
    EXPECT_EQ(reels->CellAt(column, kHeights[column] - 1).parent(), &reels->node().At("Reel" + std::to_string(column)));
  }
}

TEST_F(UnevenReels, CellsSpinInPlaceAndLandOneAfterAnother) {
  reels->Show(Numbered(kHeights));
  landed.clear();
  reels->SpinCell(4, 2, 7, 1.0);
  reels->SpinCell(1, 0, 8, 0.5);
  reels->SpinCell(0, 5, 8, 0.5);  // no such cell: the reel has three rows
  EXPECT_TRUE(reels->IsMoving());
  EXPECT_EQ(reels->board().At(4, 2), 7) << "the board knows at once";
  world.Run(0.7);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(allLanded, 0);
  EXPECT_EQ(reels->CellAt(1, 0).At<Image>("Picture").GetPicture().name(), "games/slots/kit/slot_symbol_8");
  world.Run(0.5);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 0}, {4, 2}}));
  EXPECT_EQ(allLanded, 1);
  EXPECT_TRUE(landed.empty()) << "no reel moved";
  EXPECT_FALSE(reels->IsMoving());
}

TEST_F(UnevenReels, TheRunningStripDrawsFromTheFillersGiven) {
  reels->SetFillers({3, 7});
  reels->StartSpin();
  int blurred = 0;
  for (int frame = 0; frame < 40; ++frame) {
    world.Step();
    for (int column = 0; column < 6; ++column) {
      const std::string shown = reels->CellAt(column, 0).At<Image>("Picture").GetPicture().name();
      if (!shown.starts_with("games/slots/kit/slot_blur_")) continue;
      ++blurred;
      EXPECT_TRUE(shown.ends_with("_3") || shown.ends_with("_7")) << shown;
    }
  }
  EXPECT_GT(blurred, 0);
  reels->Show(Numbered(kHeights));
}

}  // namespace
}  // namespace ZUVI::SLOTS
