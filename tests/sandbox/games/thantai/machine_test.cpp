// The sandbox's ThanTai: what it pays over a long run, the re-spin chain and its boards, free spins, the peach tower,
// its refusals, and a tower left behind played out.
#include <gtest/gtest.h>

#include "sandbox/games/thantai/machine.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::THANTAI;

// The tests call the ThanTai machine directly, with no server or wallet, and pass it the player's
// saved state and a seeded random source. That state carries everything from one call to the next:
// the bet, the board, a pending re-spin, free spins left and the peach tower. A spin reads and
// updates it, a bonus sets the tower to 1 for waiting, opening makes it 2, and a finished pair
// brings it back to 0. Results are checked by reading their reels back and tracing the lines anew,
// and outcomes are forced where a test needs one feature.
ThanTaiMachine Make() { return ThanTaiMachine(ThanTaiPayLines(XARN::XarnGamesConfig().ThanTai.Lines).value()); }

/// The board that the result shows, read as the client reads it.
SLOTS::Board Shown(const ThanTaiSpinSlotResultContent& result) {
  Random random(1);
  const SpinCheck check = CheckSpinResult(result, random);
  // This only notes the failure, as a fatal assertion cannot be used in a function that returns a
  // value. The blank board returned below lets the caller go on.
  EXPECT_TRUE(check.spin) << check.refused;
  return check.spin ? check.spin->board : SLOTS::Board(kReels, kRows);
}

/// The result's line wins agree with a trace of its own reels over the lines played, and its win is their sum.
void ExpectAgrees(const ThanTaiMachine& machine, const ThanTaiSpinSlotResultContent& result, int lines) {
  for (const std::string& reel : result.tr) EXPECT_EQ(reel.find("-1"), std::string::npos) << reel;
  // Only the first lines of the machine's list are traced, as many as were played, so a win told
  // on a line without a stake shows up as a difference.
  const auto traced = SLOTS::EvaluateLines(Shown(result), std::span(machine.lines()).first(lines), ThanTaiLineRules(),
                                           ThanTaiPayTable());
  // Equal sizes are required before the loop, which reads both lists by the same index. The wins
  // must also come in the order of the trace.
  ASSERT_EQ(traced.size(), result.rd.size());
  std::int64_t sum = 0;
  for (std::size_t k = 0; k < traced.size(); ++k) {
    EXPECT_EQ(result.rd[k].id, traced[k].line + 1);
    EXPECT_EQ(result.rd[k].sbid, SLOTS::IdOfSymbol(ThanTaiSymbolIds(), traced[k].symbol));
    EXPECT_GT(result.rd[k].wcoin, 0);
    sum += result.rd[k].wcoin;
  }
  EXPECT_EQ(result.c, sum);
  EXPECT_EQ(result.hf4c, !result.rd.empty());
}

TEST(ThanTaiMachine, ReturnsLessThanItTakesAndEveryResultAgreesWithItsReels) {
  ThanTaiMachine machine = Make();
  Random random(17);
  ThanTaiSaved saved;
  std::int64_t staked = 0, paid = 0;
  int chains = 0, longest = 0, run = 0, series = 0, towers = 0, jackpots = 0;
  for (int round = 0; round < 40'000; ++round) {
    // A waiting tower is played before the next spin, because an ordinary spin would forgo it and
    // its win would be missing from the return.
    if (saved.tower == 1) {
      ASSERT_TRUE(machine.OpenTower(saved, random, ThanTaiTower::Random));
      ++towers;
      // The picks go round all peaches in turn and carry on across floors. A peach that is already
      // open is merely told again, so going round cannot get stuck.
      for (int pick = 0; saved.tower == 2; pick = (pick + 1) % kPeaches) {
        const auto picked = machine.Pick(saved, pick, random, ThanTaiTower::Random);
        ASSERT_TRUE(picked);
        paid += picked->wcoin;
      }
    }
    // A pending re-spin goes before the free spins, and uses none of them. Both have to be sent
    // with the saved bet and lines, while any other spin is a new one of 500 over five lines.
    const bool free = saved.fs > 0 && !saved.respin;
    const std::int64_t bm = saved.respin || free ? saved.bm : 500;
    const int lines = saved.respin || free ? saved.lines : 5;
    // Counts a series at its first free spin, when all ten are still left. Re-spins are left out,
    // so a chain at that point does not count the series twice.
    series += free && saved.fs == 10;
    const ThanTaiMachine::Spin spin = machine.Play(saved, bm, lines, random);
    ASSERT_TRUE(spin.refused.empty()) << spin.refused;
    ExpectAgrees(machine, spin.result, lines);
    staked += spin.debit;
    paid += spin.result.c;
    jackpots += spin.jackpot;
    // A win leads to a re-spin, so wins in a row make up one chain. Counting when the run reaches
    // exactly 2 takes each chain once, however long it gets.
    run = spin.result.rd.empty() ? 0 : run + 1;
    chains += run == 2;
    longest = std::max(longest, run);
  }
  const double returned = static_cast<double>(paid) / static_cast<double>(staked);
  // The return covers line wins and tower wins over paid stakes only, since free spins and
  // re-spins add nothing to the stakes.
  EXPECT_GT(returned, 0.85) << returned;
  EXPECT_LT(returned, 1.0) << returned;
  // These floors make sure that the run really met every feature. Without them the return could
  // look right while a feature never came up.
  EXPECT_GT(chains, 100);
  EXPECT_GE(longest, 4);
  EXPECT_GT(series, 20);
  EXPECT_GT(towers, 20);
  EXPECT_GT(jackpots, 0);
}

TEST(ThanTaiMachine, AChainShiftsTheReelsRightAndReSpinsTheFirstForNothing) {
  ThanTaiMachine machine = Make();
  Random random(3);
  ThanTaiSaved saved;
  // A chain of 3 means three wins in all: this paid spin and two re-spins, with a third re-spin
  // that loses and ends it.
  ThanTaiMachine::Spin spin = machine.Play(saved, 500, 5, random, ThanTaiOutcome::Chain, 3);
  EXPECT_EQ(spin.debit, 500);
  EXPECT_TRUE(spin.paid);
  std::int64_t chain = spin.result.c;
  std::vector<bool> won{!spin.result.rd.empty()};
  for (int respin = 0; respin < 3; ++respin) {
    // The board is copied before the next spin replaces the result, as the shift can only be seen
    // by comparing the two.
    const SLOTS::Board before = Shown(spin.result);
    spin = machine.Play(saved, 500, 5, random);
    ExpectAgrees(machine, spin.result, 5);
    EXPECT_EQ(spin.debit, 0);
    EXPECT_FALSE(spin.paid);
    const SLOTS::Board after = Shown(spin.result);
    // Column 0 is the only one that lands anew. Columns 1 to 4 must show what columns 0 to 3
    // showed before, and the old last column drops out.
    for (int column = 1; column < kReels; ++column) {
      for (int row = 0; row < kRows; ++row) EXPECT_EQ(after.At(column, row), before.At(column - 1, row));
    }
    chain += spin.result.c;
    won.push_back(!spin.result.rd.empty());
  }
  EXPECT_EQ(won, (std::vector<bool>{true, true, true, false}));
  EXPECT_GE(chain, 5 * 500) << "three wins of the 9 pay a big win at five lines";
  // The chain is over: the next spin is paid and lands all five reels.
  EXPECT_EQ(machine.Play(saved, 500, 5, random, ThanTaiOutcome::Lose).debit, 500);

  // Another bet leaves a chain: that spin is paid.
  machine.Play(saved, 500, 5, random, ThanTaiOutcome::Line);
  ASSERT_TRUE(saved.respin);
  // Unlike a free series, which refuses another bet, a chain is simply given up: 1,000 over ten
  // lines is taken as a new spin and paid in full.
  EXPECT_EQ(machine.Play(saved, 1000, 10, random).debit, 1000);
}

TEST(ThanTaiMachine, SymbolsThatMovedAlongDoNotWinTheirFeatureAgain) {
  ThanTaiMachine machine = Make();
  Random random(8);
  ThanTaiSaved saved;
  // This first spin stores the bet of 500 over five lines. The re-spin set up by hand below must
  // match it, or it would count as a new paid spin.
  machine.Play(saved, 500, 5, random, ThanTaiOutcome::Lose);
  // Three scatters and three bonus symbols on the first three reels, and a win of the 9 across the middle.
  saved.board = {kScatter, 12, kBonus, kScatter, 12, kBonus, kScatter, 12, kBonus, 4, 5, 6, 7, 8, 9};
  // The board is stored reel by reel, three symbols each. After the shift the first three reels
  // stand on the second to fourth, so all the scatters and bonus symbols are still in view.
  saved.respin = true;
  const ThanTaiMachine::Spin spin = machine.Play(saved, 500, 5, random, ThanTaiOutcome::Lose);
  EXPECT_GE(spin.result.scl, 3);
  EXPECT_GE(spin.result.bnl, 3);
  // The counts above include symbols that moved along, so a count of three does not prove a
  // feature by itself. Neither free spins nor a tower may come from symbols that had their chance
  // on an earlier board.
  EXPECT_EQ(spin.result.fs, 0);
  EXPECT_EQ(spin.freeSpinsWon, 0);
  EXPECT_EQ(saved.tower, 0);
}

TEST(ThanTaiMachine, AFreeSeriesCostsNothingAndAReSpinUsesNoneOfIt) {
  ThanTaiMachine machine = Make();
  Random random(5);
  ThanTaiSaved saved;
  const ThanTaiMachine::Spin won = machine.Play(saved, 1500, 15, random, ThanTaiOutcome::Scatter, 3);
  EXPECT_EQ(won.result.scl, 3);
  EXPECT_EQ(won.result.fs, 3);
  EXPECT_EQ(won.freeSpinsWon, 3);
  // The refusal must not use up a spin or change the series, as the next call continues with all
  // three free spins.
  EXPECT_EQ(machine.Play(saved, 500, 5, random).refused, "The free spins keep the bet that won them.");
  // A forced line win uses one free spin, leaving two, and at the same time makes the following
  // call a re-spin.
  ThanTaiMachine::Spin spin = machine.Play(saved, 1500, 15, random, ThanTaiOutcome::Line);
  EXPECT_EQ(spin.debit, 0);
  EXPECT_EQ(spin.result.fs, 2);
  spin = machine.Play(saved, 1500, 15, random, ThanTaiOutcome::Lose);
  EXPECT_EQ(spin.debit, 0) << "the re-spin of a free spin is free";
  EXPECT_EQ(spin.result.fs, 2) << "and leaves the series as it was";
  // With the chain over, each losing call is a free spin again and takes one: 2 becomes 1 and then
  // 0. The call after that is paid.
  for (const int left : {1, 0}) {
    spin = machine.Play(saved, 1500, 15, random, ThanTaiOutcome::Lose);
    EXPECT_EQ(spin.debit, 0);
    EXPECT_EQ(spin.result.fs, left);
  }
  EXPECT_EQ(machine.Play(saved, 1500, 15, random, ThanTaiOutcome::Lose).debit, 1500);
}

TEST(ThanTaiMachine, FeatureOutcomesWinNoLine) {
  ThanTaiMachine machine = Make();
  for (const ThanTaiOutcome outcome :
       {ThanTaiOutcome::Lose, ThanTaiOutcome::Scatter, ThanTaiOutcome::Bonus, ThanTaiOutcome::Jackpot}) {
    // With 30 lines in play there is the most room for a line to win by accident, and a hundred
    // seeds vary the symbols that fill up the board around the feature.
    for (int seed = 0; seed < 100; ++seed) {
      Random random(seed);
      ThanTaiSaved saved;
      const ThanTaiMachine::Spin spin = machine.Play(saved, 3000, 30, random, outcome);
      EXPECT_TRUE(spin.result.rd.empty()) << static_cast<int>(outcome) << " " << seed;
    }
  }
}

TEST(ThanTaiMachine, RefusesWhatNoClientSends) {
  ThanTaiMachine machine = Make();
  Random random;
  struct Case {
    std::int64_t bm;
    int lines;
  };
  // Some cases break one rule alone: 700 over 7 is a plain 100 a line, and 310,000 over 31 is the
  // same 10,000 a line as the largest allowed bet, so only the number of lines is wrong. In
  // contrast, 600 over 5 has a known number of lines but 120 on each. Zero lines must be caught
  // before the bet is divided by them.
  for (const Case c : {Case{700, 7}, Case{600, 5}, Case{0, 5}, Case{-500, 5}, Case{500, 0}, Case{310'000, 31}}) {
    ThanTaiSaved saved;
    const ThanTaiMachine::Spin spin = machine.Play(saved, c.bm, c.lines, random);
    EXPECT_TRUE(spin.complaint) << c.bm << " over " << c.lines;
    // A refused spin must not store its bet, or later free spins or re-spins could take it over.
    EXPECT_EQ(saved.bm, 0);
  }
  // The largest bet is 64-bit safe and allowed.
  ThanTaiSaved saved;
  EXPECT_TRUE(machine.Play(saved, 300'000, 30, random).refused.empty());
  // Without a bonus there is no tower, so both opening and picking give nothing back.
  EXPECT_FALSE(machine.OpenTower(saved, random, ThanTaiTower::Climb));
  EXPECT_FALSE(machine.Pick(saved, 0, random, ThanTaiTower::Climb));
}

TEST(ThanTaiMachine, TheTowerClimbsOnTwoArrowsAndPaysThePairTimesTheBet) {
  ThanTaiMachine machine = Make();
  Random random(2);
  ThanTaiSaved saved;
  const ThanTaiMachine::Spin bonus = machine.Play(saved, 2000, 20, random, ThanTaiOutcome::Bonus);
  EXPECT_EQ(bonus.result.bnl, 3);
  ASSERT_EQ(saved.tower, 1);
  EXPECT_EQ(machine.Play(saved, 2000, 20, random).refused, "") << "an ordinary spin forgoes a tower never opened";
  EXPECT_EQ(saved.tower, 0);

  machine.Play(saved, 2000, 20, random, ThanTaiOutcome::Bonus);
  const auto opened = machine.OpenTower(saved, random, ThanTaiTower::Climb);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->micoin, 2000);
  // The tower can be opened once only. A second opening could lay out new peaches over those
  // already picked.
  EXPECT_FALSE(machine.OpenTower(saved, random, ThanTaiTower::Climb));
  EXPECT_TRUE(machine.Play(saved, 2000, 20, random).complaint) << "no spin while the tower is open";
  for (int floor = 0; floor < 3; ++floor) {
    const auto first = machine.Pick(saved, 0, random, ThanTaiTower::Climb);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->iid, kArrow);
    EXPECT_EQ(first->milvl, floor);
    // Picking the same peach again must not count as a second arrow, or one arrow tapped twice
    // would climb a floor.
    EXPECT_EQ(machine.Pick(saved, 0, random, ThanTaiTower::Climb)->iid, kArrow) << "an open peach is told again";
    const auto second = machine.Pick(saved, 1, random, ThanTaiTower::Climb);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rd.size(), std::size_t{kPeaches}) << "the floor just left, for its reveal";
    // The third peach was not picked, and both answers must show the same under it. The floor's
    // layout is therefore settled before the picks and not made up along the way.
    EXPECT_EQ(second->rd[2], first->rd[2]);
    EXPECT_EQ(saved.floor, floor + 1);
  }
  // Picks outside the floor are refused while the tower is open, and leave it as it was for the
  // picks that follow.
  EXPECT_FALSE(machine.Pick(saved, kPeaches, random, ThanTaiTower::Climb));
  EXPECT_FALSE(machine.Pick(saved, -1, random, ThanTaiTower::Climb));
  // After three climbs this is the top floor. The first half of a pair pays nothing, and the
  // second pays the number times the bet that won the tower: 5 * 2,000 = 10,000.
  EXPECT_EQ(machine.Pick(saved, 0, random, ThanTaiTower::Climb)->wcoin, 0);
  const auto pair = machine.Pick(saved, 1, random, ThanTaiTower::Climb);
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->iid, 5);
  EXPECT_EQ(pair->wcoin, 5 * 2000);
  EXPECT_EQ(saved.tower, 0);
  // The finished floor stays readable after the tower has closed, so a late tap gets an answer
  // without a win. The next spin clears it.
  const auto late = machine.Pick(saved, 2, random, ThanTaiTower::Climb);
  ASSERT_TRUE(late) << "a tap that crossed the pair's answer is told as it is";
  EXPECT_EQ(late->wcoin, 0);
  EXPECT_EQ(machine.Pick(saved, 1, random, ThanTaiTower::Climb)->wcoin, 0) << "the pair pays once";
  machine.Play(saved, 2000, 20, random, ThanTaiOutcome::Lose);
  EXPECT_FALSE(machine.Pick(saved, 2, random, ThanTaiTower::Climb)) << "until the next spin";

  // Any order of picks on any layout ends the tower, on the top floor at the latest.
  for (int seed = 0; seed < 200; ++seed) {
    Random order(seed);
    // The state is built by hand as a waiting tower with a bet of 100, so no spin is needed to win
    // one.
    ThanTaiSaved tower{.tower = 1, .towerBet = 100};
    ASSERT_TRUE(machine.OpenTower(tower, order, ThanTaiTower::Random));
    int picks = 0;
    // The limit of 100 picks keeps a tower that never ends from hanging the test. The check after
    // the loop then reports it with its seed.
    while (tower.tower == 2 && picks < 100) {
      machine.Pick(tower, order.Int(0, kPeaches), order, ThanTaiTower::Random);
      ++picks;
    }
    EXPECT_EQ(tower.tower, 0) << seed;
    EXPECT_LE(tower.floor, kFloors - 1);
  }
}

TEST(ThanTaiMachine, ATowerLeftWaitingOrMidwayIsPlayedOutToItsPair) {
  ThanTaiMachine machine = Make();
  // Any layout, left before its opening or after some picks, ends in a pair that pays the bet times its number.
  for (int seed = 0; seed < 200; ++seed) {
    Random random(seed);
    ThanTaiSaved tower{.tower = 1, .towerBet = 100};
    // Even seeds leave the tower waiting and unopened. Odd seeds open it and make up to four picks
    // first: seed 7 makes two, and seed 5 leaves it just opened.
    if (seed % 2 == 1) {
      ASSERT_TRUE(machine.OpenTower(tower, random, ThanTaiTower::Random));
      for (int pick = 0; pick < seed % 5 && tower.tower == 2; ++pick) {
        machine.Pick(tower, random.Int(0, kPeaches), random, ThanTaiTower::Random);
      }
      // A pick that found the pair has paid already, and leaves nothing to play out.
      if (tower.tower == 0) continue;
    }
    const std::int64_t won = machine.PlayOut(tower, random, ThanTaiTower::Random);
    EXPECT_GT(won, 0) << seed;
    // The pair pays its number times the bet of 100, so each payment must be a whole multiple of
    // 100.
    EXPECT_EQ(won % 100, 0) << seed;
    EXPECT_EQ(tower.tower, 0) << seed;
  }
  ThanTaiSaved none;
  Random once(1);
  EXPECT_EQ(machine.PlayOut(none, once, ThanTaiTower::Climb), 0);
  // The saved floor holds two peaches, fewer than a floor has. Playing it out must pay nothing and
  // still close the tower, or the player would be stuck with an open tower that allows no spin.
  ThanTaiSaved unreadable{.tower = 2, .towerBet = 100, .peaches = {1, 2}, .opened = {0, 0}};
  Random random(3);
  EXPECT_EQ(machine.PlayOut(unreadable, random, ThanTaiTower::Climb), 0) << "a saved tower that cannot be read";
  EXPECT_EQ(unreadable.tower, 0);
}

}  // namespace
}  // namespace ZUVI::sandbox
