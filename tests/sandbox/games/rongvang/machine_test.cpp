// The sandbox's RongVang: what it pays over a long run, how soon its features come, its refusals, and a free series
// closed by the dragon round.
#include <gtest/gtest.h>

#include "sandbox/games/rongvang/machine.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::RONGVANG;

TEST(RongVangMachine, ReturnsLessThanItTakesAndShowsEveryFeatureSoon) {
  const RongVangMachine machine;
  Random random(5);
  RongVangSaved saved{.spins = 1};
  std::int64_t staked = 0, paid = 0;
  int series = 0, rounds = 0, jackpots = 0, firstSeries = -1;
  for (int spin = 0; spin < 60'000; ++spin) {
    const bool free = saved.series;
    const auto played = machine.Play(saved, free ? saved.bm : 200, free ? saved.level : 3, random);
    ASSERT_TRUE(played);
    staked += played->debit;
    paid += played->result.c;
    jackpots += played->jackpot;
    if (!free && saved.series) {
      ++series;
      if (firstSeries < 0) firstSeries = spin;
    }
    if (played->result.idg) {
      ++rounds;
      EXPECT_FALSE(saved.series) << "the dragon round closes the series";
      EXPECT_FALSE(DragonCells(played->result.drp).empty());
    }
    ASSERT_TRUE(ReadBoard(played->result.tr));
    std::int64_t symbols = 0;
    for (const RongVangResultWin& win : played->result.rd) symbols += win.wcoin;
    EXPECT_EQ(symbols, played->result.c) << "the symbols' wins add up to the spin's";
  }
  const double returned = static_cast<double>(paid) / static_cast<double>(staked);
  EXPECT_GT(returned, 0.85) << returned;
  EXPECT_LT(returned, 1.00) << returned;
  EXPECT_LT(firstSeries, 400);
  EXPECT_GT(series, 60'000 / 400);
  EXPECT_EQ(rounds, series - (saved.series ? 1 : 0));
  EXPECT_GT(jackpots, 0);
}

TEST(RongVangMachine, RefusesBetsOffTheListsAndKeepsTheSeriesBetUntilTheDragonRound) {
  const RongVangMachine machine;
  Random random(1);
  RongVangSaved saved{.spins = 1};
  EXPECT_FALSE(machine.Play(saved, 250, 1, random)) << "no such unit";
  EXPECT_FALSE(machine.Play(saved, 100, 0, random));
  EXPECT_FALSE(machine.Play(saved, 100, 6, random));
  const auto awarded = machine.Play(saved, 300, 2, random, RongVangOutcome::Scatter);
  ASSERT_TRUE(awarded);
  EXPECT_EQ(awarded->total, 18 * 300);
  EXPECT_EQ(awarded->debit, 18 * 300);
  EXPECT_EQ(awarded->result.fs, 8);
  EXPECT_FALSE(machine.Play(saved, 100, 2, random)) << "the series keeps its unit";
  for (int left = 7; left >= 0; --left) {
    const auto free = machine.Play(saved, 300, 2, random, left == 5 ? RongVangOutcome::Dragons : RongVangOutcome::Any);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->debit, 0);
    EXPECT_FALSE(free->result.idg);
    if (free->result.scl >= 3) left += 5;
    EXPECT_EQ(free->result.fs, left);
  }
  EXPECT_GE(saved.dragons, 2);
  const auto round = machine.Play(saved, 300, 2, random);
  ASSERT_TRUE(round);
  EXPECT_TRUE(round->result.idg);
  EXPECT_EQ(round->debit, 0);
  const std::vector<SLOTS::Cell> cells = DragonCells(round->result.drp);
  EXPECT_EQ(static_cast<int>(cells.size()), std::min(round->result.tdg, RongVangMachine::kMostDragons));
  const auto board = ReadBoard(round->result.tr);
  ASSERT_TRUE(board);
  for (const SLOTS::Cell& cell : cells) EXPECT_EQ(board->At(cell.column, cell.row), kWild);
  EXPECT_FALSE(saved.series);
  EXPECT_GT(machine.Play(saved, 100, 1, random)->debit, 0) << "paid spins again";
}

TEST(RongVangMachine, TheFirstSpinEverWinsFiveTotalBetsOrMore) {
  const RongVangMachine machine;
  for (const int seed : {1, 2, 3}) {
    Random random(seed);
    RongVangSaved saved;
    const auto first = machine.Play(saved, 100, 1, random);
    ASSERT_TRUE(first);
    EXPECT_GE(first->result.c, 5 * first->total);
    EXPECT_EQ(saved.spins, 1);
  }
}

}  // namespace
}  // namespace ZUVI::sandbox
