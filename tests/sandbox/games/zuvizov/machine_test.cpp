// The sandbox's ZuvIzov: what it pays over a long run, how often its features come, and its refusals.
#include <gtest/gtest.h>

#include "sandbox/games/zuvizov/machine.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::ZUVIZOV;

// Builds the machine from the Lines of the default games config. The value() call throws if those
// lines cannot be parsed.
ZuvIzovMachine Make() { return ZuvIzovMachine(PayLinesOf(XARN::XarnGamesConfig().ZuvIzov.Lines).value()); }

TEST(ZuvIzovMachine, ReturnsAboutNinetyFivePerCentAndShowsEveryFeatureSoon) {
  ZuvIzovMachine machine = Make();
  Random random(11);
  ZuvIzovSaved saved;
  std::int64_t staked = 0;
  std::int64_t paid = 0;
  int spins = 0, series = 0, counters = 0, jackpots = 0, firstSeries = -1;
  for (int round = 0; round < 60'000; ++round) {
    // fstyp is 0 while a won series waits for its type, and Play refuses spins until it is chosen,
    // so the choice comes before the spin.
    if (saved.fstyp == 0) {
      ASSERT_TRUE(machine.ChooseFreeSpins(saved, kDefaultFreeSpinType));
      ++series;
      if (firstSeries < 0) firstSeries = spins;
    }
    // A full counter is cashed in before the next spin. The envelope's coins raise paid but not
    // staked, so they are part of the return.
    if (saved.migp >= ZuvIzovMachine::kCounterMax) {
      const auto picked = machine.PickEnvelope(saved, random.Int(0, kEnvelopes), random);
      ASSERT_TRUE(picked);
      paid += picked->c;
      ++counters;
    }
    // A running series refuses a different bet, so its saved bet and lines are passed back.
    const bool free = saved.fstyp > 0;
    const auto spin = machine.Play(saved, free ? saved.bm : 2500, free ? saved.lines : 25, random);
    ASSERT_TRUE(spin);
    staked += spin->debit;
    paid += spin->result.c;
    jackpots += spin->jackpot > 0;
    ++spins;
    // A generator of its own for the board check leaves the machine's seeded sequence undisturbed.
    Random check(spins);
    ASSERT_TRUE(ReadSpinBoards(spin->result, check));
  }
  const double returned = static_cast<double>(paid) / static_cast<double>(staked);
  EXPECT_GT(returned, 0.90) << returned;
  EXPECT_LT(returned, 1.00) << returned;
  // A few minutes of play are a few hundred spins.
  EXPECT_LT(firstSeries, 400);
  // firstSeries stays -1 if no series comes, which passes the bound above; this count, over 150,
  // rules that out.
  EXPECT_GT(series, 60'000 / 400);
  EXPECT_GT(counters, 60'000 / 60);
  EXPECT_GT(jackpots, 0);
}

TEST(ZuvIzovMachine, RefusesBetsOutsideTheListsAndKeepsAFreeSeriesBet) {
  ZuvIzovMachine machine = Make();
  Random random;
  ZuvIzovSaved saved;
  EXPECT_FALSE(machine.Play(saved, 2600, 25, random));
  EXPECT_FALSE(machine.Play(saved, 700, 7, random));
  EXPECT_FALSE(machine.Play(saved, 0, 5, random));
  // The refused bets must have left saved fit for use, as the same record now takes a scatter.
  ASSERT_TRUE(machine.Play(saved, 2500, 25, random, ZuvIzovOutcome::Scatter));
  EXPECT_EQ(saved.fstyp, 0);
  EXPECT_FALSE(machine.Play(saved, 2500, 25, random)) << "no spin while the type waits";
  EXPECT_FALSE(machine.ChooseFreeSpins(saved, 9));
  EXPECT_EQ(machine.ChooseFreeSpins(saved, 1), 8);
  EXPECT_FALSE(machine.Play(saved, 500, 5, random)) << "the series keeps its bet";
  // fs counts the spins left after this one, so the 8 granted report 7 down to 0, each without a
  // stake.
  for (int left = 7; left >= 0; --left) {
    const auto spin = machine.Play(saved, 2500, 25, random);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->debit, 0);
    EXPECT_EQ(spin->result.fs, left);
    ASSERT_TRUE(spin->result.trr);
  }
  EXPECT_EQ(saved.fstyp, -1);
  EXPECT_FALSE(machine.PickEnvelope(saved, 0, random));
}

TEST(ZuvIzovMachine, ScriptedOutcomes) {
  ZuvIzovMachine machine = Make();
  Random random(5);
  struct Case {
    ZuvIzovOutcome outcome;
    std::int64_t least, below;
  };
  // least is included and below is not: at a bet of 2500 a Line win is 1 to 12499, Big 12500 to
  // 24999 and Super 25000 or more.
  const Case cases[] = {{ZuvIzovOutcome::Lose, 0, 1},
                        {ZuvIzovOutcome::Line, 1, 5 * 2500},
                        {ZuvIzovOutcome::Big, 5 * 2500, 10 * 2500},
                        {ZuvIzovOutcome::Super, 10 * 2500, INT64_MAX}};
  for (const Case& c : cases) {
    ZuvIzovSaved saved;
    const auto spin = machine.Play(saved, 2500, 25, random, c.outcome);
    ASSERT_TRUE(spin);
    EXPECT_GE(spin->result.c, c.least);
    EXPECT_LT(spin->result.c, c.below);
  }
  ZuvIzovSaved saved;
  EXPECT_GT(machine.Play(saved, 2500, 25, random, ZuvIzovOutcome::Jackpot)->jackpot, 0);
  EXPECT_EQ(machine.Play(saved, 2500, 25, random, ZuvIzovOutcome::Envelopes)->result.migp, ZuvIzovMachine::kCounterMax);
  // The pick needs the counter that the Envelopes spin above filled, so these calls share saved
  // and keep this order.
  const auto picked = machine.PickEnvelope(saved, 3, random);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->rd.size(), 8u);
  EXPECT_EQ(saved.migp, 0);
}

}  // namespace
}  // namespace ZUVI::sandbox
