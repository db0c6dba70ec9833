// The sandbox's ThoDan machine: the meter stops at its top, the statue never leaves its board and the board always
// ends, its dream catchers become a series at the bet that filled the meter, and free spins play the series' bet.
#include <gtest/gtest.h>

#include "sandbox/games/thodan/machine.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::THODAN;

TEST(ThoDanMachine, TheMeterFillsToItsTopAndOpensTheBoardOnlyWhenFull) {
  ThoDanMachine machine;
  Random random(7);
  ThoDanSaved saved;
  EXPECT_FALSE(machine.OpenBoard(saved, random)) << "an empty meter opens no board";
  for (int spin = 0; spin < 30; ++spin) {
    const ThoDanMachine::Spin played = machine.Play(saved, 300, 2, random, ThoDanOutcome::Stars);
    ASSERT_TRUE(played.refused.empty()) << played.refused;
    EXPECT_LE(played.result.migp, ThoDanMachine::kMeterMax);
    EXPECT_GT(played.result.migpmx, 0);
  }
  EXPECT_EQ(saved.migp, ThoDanMachine::kMeterMax);
  ASSERT_TRUE(machine.OpenBoard(saved, random));
  EXPECT_FALSE(machine.Play(saved, 300, 2, random, ThoDanOutcome::Any).refused.empty()) << "no spin while it is open";
}

TEST(ThoDanMachine, TheStatueStaysOnTheBoardAndTheBoardEnds) {
  ThoDanMachine machine;
  for (int seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    ThoDanSaved saved{.migp = ThoDanMachine::kMeterMax, .stake = 700, .stakeLevel = 3};
    ASSERT_TRUE(machine.OpenBoard(saved, random, 2));
    EXPECT_FALSE(machine.Pick(saved, 3, random)) << "there are three buttons";
    int spins = 0;
    for (int pick = 0; pick <= ThoDanMachine::kMovingPicks; ++pick) {
      const auto answer = machine.Pick(saved, pick % kButtons, random);
      ASSERT_TRUE(answer);
      ASSERT_TRUE(FitsBoard(*answer));
      spins += answer->fs;
      if (!answer->ied) {
        EXPECT_GE(saved.column, 0);
        EXPECT_LT(saved.column, kBoardColumns);
        EXPECT_GE(saved.row, 0);
        EXPECT_LT(saved.row, kBoardRows);
      }
      EXPECT_EQ(answer->ied, pick == ThoDanMachine::kMovingPicks);
    }
    // The first step always finds a dream catcher; a later one may go back to a cell already taken.
    EXPECT_GE(spins, ThoDanMachine::kSpinsPerCatcher);
    EXPECT_EQ(spins % ThoDanMachine::kSpinsPerCatcher, 0);
    EXPECT_FALSE(saved.board);
    EXPECT_EQ(saved.migp, 0) << "the meter starts again";
    EXPECT_EQ(saved.fs, spins);
    EXPECT_EQ(saved.bm, 700) << "the series plays the bet that filled the meter";
    EXPECT_EQ(saved.level, 3);
  }
}

TEST(ThoDanMachine, FreeSpinsPlayTheSeriesBetAndCostNothing) {
  ThoDanMachine machine;
  Random random(3);
  ThoDanSaved saved{.fs = 2, .bm = 1500, .level = 4};
  const ThoDanMachine::Spin free = machine.Play(saved, 100, 1, random, ThoDanOutcome::Lose);
  ASSERT_TRUE(free.refused.empty()) << free.refused;
  EXPECT_EQ(free.debit, 0);
  EXPECT_EQ(free.result.bm, 1500);
  EXPECT_EQ(free.result.ddc, 4);
  EXPECT_EQ(free.result.fs, 1);
  EXPECT_FALSE(machine.Play(saved, 123, 1, random, ThoDanOutcome::Any).refused.empty()) << "no such bet";
  EXPECT_FALSE(machine.Play(saved, 100, 6, random, ThoDanOutcome::Any).refused.empty()) << "no such level";
}

}  // namespace
}  // namespace ZUVI::sandbox
