// Vazizuz's reels of uneven heights, its covers on the machine as it shows, its joined warriors, its mirrored lines and
// its wheel.
#include <gtest/gtest.h>

#include <set>

#include "games/slots/vazizuz/rules/vazizuz_rules.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::SAMURAI {
namespace {

TEST(VazizuzReels, ReadSixReelsOfTheirHeightsAndTheCovers) {
  Random random(3);
  // Reel heights are 3, 4, 5, 6, 7 and 7, and a reel with a symbol too many or too few makes the
  // whole board unreadable.
  const std::vector<std::string> tr{"1,2,3",        "4,5,6,7", "8,9,10,11,12", "1,2,3,4,5,6", "7,8,9,10,11,12,100",
                                    "1,1,1,1,1,1,1"};
  const auto board = ReadBoard(tr, random);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->heights(), (std::vector<int>{3, 4, 5, 6, 7, 7}));
  EXPECT_EQ(board->At(4, 6), kJackpot);
  std::vector<std::string> short_ = tr;
  short_[0] = "1,2,3,4";
  EXPECT_FALSE(ReadBoard(short_, random)) << "every reel of its own height";
  EXPECT_EQ(Heights(true), (std::vector<int>{7, 7, 6, 5, 4, 3}));

  const std::vector<std::string> cdl{"2,1", "0,5"};
  // A cover is written row first, then reel, whereas Cell takes the column first: "2,1" is column
  // 1, row 2. On the mirrored machine column c becomes 5 - c, so 1 becomes 4 and 5 becomes 0, with
  // the row unchanged.
  EXPECT_EQ(ReadCovers(cdl, false), (std::vector<SLOTS::Cell>{{1, 2}, {5, 0}}));
  EXPECT_EQ(ReadCovers(cdl, true), (std::vector<SLOTS::Cell>{{4, 2}, {0, 0}})) << "the same physical reel";
  // Reel 0 has rows 0 to 2, so "3,0" is below its end. The others lack a number, are not numbers,
  // or name a reel outside 0 to 5.
  for (const std::string bad : {"3,0", "1", "a,b", "0,6", "0,-1"}) {
    EXPECT_FALSE(ReadCovers(std::vector<std::string>{bad}, false)) << bad;
  }
}

TEST(VazizuzReels, StackedWarriorsJoinTwoOrThreeToAPicture) {
  // Symbol 6 fills the rest of the board and so stands stacked on every reel, yet it must join
  // nothing.
  SLOTS::Board board(std::vector<int>(kHeights.begin(), kHeights.end()), 6);
  for (int row = 0; row < 3; ++row) board.Set(2, row, kBlue);  // three blue from the top of a five-row reel
  for (int row = 0; row < 5; ++row) board.Set(4, row, kRed);   // five red: three, then two
  board.Set(5, 0, kBlue);
  board.Set(5, 1, kBlue);
  board.Set(5, 2, kBlue);
  const std::vector<SLOTS::Cell> covered{{5, 1}};  // a covered warrior stops the run
  // Joined holds reel, first row, length and symbol. Five reds split from the top into rows 0 to 2
  // and rows 3 to 4. The cover on reel 5 leaves single blues at rows 0 and 2, too few for a
  // picture.
  EXPECT_EQ(JoinWarriors(board, covered), (std::vector<Joined>{{2, 0, 3, kBlue}, {4, 0, 3, kRed}, {4, 3, 2, kRed}}));
}

TEST(VazizuzLines, TheMirroredMachinePaysFromTheLastDataReel) {
  const auto lines = PayLinesOf(XarnGamesConfig().Vazizuz.Lines);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 50u);
  EXPECT_EQ(lines->at(5).rows, (std::vector<int>{2, 3, 4, 5, 6, 6}));
  const std::vector<SLOTS::PayLine> mirrored = Mirrored(*lines);
  EXPECT_EQ(mirrored[5].rows, (std::vector<int>{6, 6, 5, 4, 3, 2}));
  // Three A on the last data reels pay on the mirrored machine, read from its first reel.
  SLOTS::Board data(std::vector<int>(kHeights.begin(), kHeights.end()), 9);
  for (const int reel : {3, 4, 5}) data.Set(reel, 0, 6);
  // Three different symbols on the first data reels leave no run from that side. After the
  // reversal the top row reads 6, 6, 6, 7, 5, 4, a run of three from the left.
  for (const int reel : {0, 1, 2}) data.Set(reel, 0, std::array{4, 5, 7}[reel]);
  const SLOTS::Board shown = data.ReversedColumns();
  const auto wins = SLOTS::EvaluateLines(shown, std::span(mirrored).first(1), VazizuzLineRules(), VazizuzPayTable());
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0].count, 3);
  EXPECT_TRUE(SLOTS::EvaluateLines(data, std::span(*lines).first(1), VazizuzLineRules(), VazizuzPayTable()).empty());
}

TEST(VazizuzWheel, AMultiplierLandsOnOneOfItsOwnSectors) {
  Random random(1);
  std::set<int> seen;
  // Sixty draws are ample to land on each of the four sectors that hold a 2.
  for (int draw = 0; draw < 60; ++draw) {
    const auto sector = SectorOf(2, random);
    ASSERT_TRUE(sector);
    EXPECT_EQ(kWheelSectors[*sector], 2) << "never a 4, whose angle lies a degree away";
    seen.insert(static_cast<int>(kWheelAngles[*sector]));
  }
  EXPECT_EQ(seen, (std::set<int>{-338, -293, -224, -66}));
  EXPECT_EQ(kWheelAngles[*SectorOf(100, random)], 0);
  EXPECT_EQ(kWheelAngles[*SectorOf(50, random)], -315);
  EXPECT_FALSE(SectorOf(3, random));
  // The sectors stand about 22.5 degrees apart, all the way round.
  for (std::size_t k = 1; k < kWheelAngles.size(); ++k) {
    // Angles fall as the index rises, so each difference is positive. The tolerance leaves room
    // for steps that are not exactly 22.5.
    EXPECT_NEAR(kWheelAngles[k - 1] - kWheelAngles[k], 22.5, 1.01) << k;
  }
}

TEST(VazizuzReels, ReelsStopOneAfterAnotherAndWaitOnNineBlossoms) {
  SLOTS::Board none(std::vector<int>(kHeights.begin(), kHeights.end()), 5);
  const ReelStops even = StopsOf(none);
  // Without enough blossoms each reel stops 0.7 s after the one before it: 6 x 0.7 = 4.2.
  const std::vector<double> everyStep{0.7, 1.4, 2.1, 2.8, 3.5, 4.2};
  ASSERT_EQ(even.times.size(), everyStep.size());
  for (std::size_t reel = 0; reel < everyStep.size(); ++reel) EXPECT_NEAR(even.times[reel], everyStep[reel], 1e-9);
  EXPECT_EQ(even.waits, std::vector<bool>(6, false));

  struct Case {
    int scatters;  // Blossoms on the first three reels, from the top of the first.
    std::vector<bool> waits;
    double last;
  };
  // The first three reels hold 3 + 4 + 5 = 12 cells, room for either count. Eight blossoms change
  // nothing. With nine, those reels still stop by 2.1 s and each of the other three takes 1.5 s,
  // so the last stops at 6.6 s.
  for (const Case& c : {Case{8, {false, false, false, false, false, false}, 4.2},
                        Case{9, {false, false, false, true, true, true}, 2.1 + 3 * 1.5}}) {
    SLOTS::Board board = none;
    int placed = 0;
    for (int reel = 0; reel < 3; ++reel) {
      for (int row = 0; row < board.Height(reel) && placed < c.scatters; ++row, ++placed)
        board.Set(reel, row, kScatter);
    }
    const ReelStops stops = StopsOf(board);
    EXPECT_EQ(stops.waits, c.waits) << c.scatters;
    EXPECT_NEAR(stops.times.back(), c.last, 1e-9) << c.scatters;
  }
}

}  // namespace
}  // namespace ZUVI::XARN::SAMURAI
