// The sandbox's LockItLink machine: its stakes, free runs and the hold-and-respin round that pays its hearts.
#include <gtest/gtest.h>

#include <numeric>

#include "games/slots/kit/rules/board.h"
#include "sandbox/games/lockitlink/machine.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::LOCKITLINK;

// Calls the machine directly, with fixed seeds and an ordered outcome where one matters, so each
// run gives the same result. The machine is const: what lasts between calls, such as free spins
// owed or a round waiting, is in the LockItLinkSaved passed to each call, so the order of calls on
// one saved state is what these tests check. Results also go through the client's own check
// functions.
TEST(LockItLinkMachine, ASpinStakesFiftyTimesItsAmountAndPaysItsWins) {
  const LockItLinkMachine machine;
  LockItLinkSaved saved;
  Random random(7);
  const auto spin = machine.Play(saved, 20, random, LockItLinkOutcome::Group);
  EXPECT_EQ(spin.debit, 1000);
  EXPECT_TRUE(spin.paid);
  ASSERT_FALSE(spin.result.rd.empty());
  std::int64_t sum = 0;
  for (const SLOTS::ResultWin& win : spin.result.rd) sum += win.wcoin;
  EXPECT_EQ(spin.result.c, sum);
  Random client;
  EXPECT_TRUE(CheckSpin(spin.result, client).value) << "the client reads what the server sends";

  const auto strange = machine.Play(saved, 7, random);
  EXPECT_TRUE(strange.complaint) << "7 is no bet of the list";
  EXPECT_EQ(strange.debit, 0);
}

TEST(LockItLinkMachine, ThreeDiamondsOweARunThatGoesOnAtItsBetForNothing) {
  const LockItLinkMachine machine;
  LockItLinkSaved saved;
  Random random(3);
  const auto won = machine.Play(saved, 50, random, LockItLinkOutcome::Scatter);
  EXPECT_EQ(won.result.fs, LockItLinkMachine::kFreeSpins);
  // The request asks for 5 while the run was won at 50: the saved bet is used, nothing is debited,
  // and one free spin is counted off.
  const auto free = machine.Play(saved, 5, random, LockItLinkOutcome::Lose);
  EXPECT_EQ(free.debit, 0);
  EXPECT_EQ(free.result.bm, 50) << "a run keeps the bet that won it";
  EXPECT_EQ(free.result.fs, LockItLinkMachine::kFreeSpins - 1);
}

TEST(LockItLinkMachine, SixHeartsOpenARoundWhoseLastRespinPaysItsValues) {
  const LockItLinkMachine machine;
  LockItLinkSaved saved;
  Random random(11);
  EXPECT_FALSE(machine.OpenBonus(saved)) << "no round won, none to open";
  const auto spin = machine.Play(saved, 10, random, LockItLinkOutcome::Bonus);
  EXPECT_EQ(spin.result.migp, LockItLinkMachine::kRespins);
  EXPECT_TRUE(machine.Play(saved, 10, random).complaint) << "no spin while the round waits";
  const auto opened = machine.OpenBonus(saved);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(CheckBonusStart(*opened).value);
  EXPECT_FALSE(machine.OpenBonus(saved)) << "a round opens once";
  std::vector<int> left;
  std::int64_t paid = 0;
  // The round is over at the first answer that pays, since the respins before it answer with c at
  // 0. The limit of ten keeps a round that never pays from looping for ever; paid would then be 0
  // and the checks below fail.
  for (int respin = 0; respin < 10 && paid == 0; ++respin) {
    const auto answer = machine.Respin(saved, random);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(CheckRespin(*answer).value);
    left.push_back(answer->migp);
    paid = answer->c;
  }
  // The first respin lands a heart and gives the respins back; then they run out.
  EXPECT_EQ(left, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_FALSE(machine.Respin(saved, random)) << "the round is over";
  // The hearts' values are still in the saved state after the round, so the payment can be worked
  // out again: their sum, times the amount 10 of the spin that opened it, times kBetRate.
  const std::int64_t hearts = std::accumulate(saved.values.begin(), saved.values.end(), std::int64_t{0});
  EXPECT_EQ(paid, hearts * 10 * kBetRate);
  EXPECT_EQ(saved.bonus, 0);
}

}  // namespace
}  // namespace ZUVI::sandbox
