// The sandbox's Monopoly machine: its stakes, the money it collects and the strip that pays it, the utility bonus,
// free spins with their money cards, and extra spins.
#include <gtest/gtest.h>

#include "sandbox/games/monopoly/machine.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::MONOPOLY;

// Checks the Monopoly machine call by call on one MonopolySaved, which carries the stake, the
// money collected, the strip or bonus waiting and the spins left. A spin may open a feature, named
// in its bgcp, and the matching call then plays it: SpinStrip, OpenUtility with PickHand, TurnCard
// or DrawExtraSpins. Some states are written by hand, so that the amounts expected are known in
// advance.
TEST(MonopolyMachine, ASpinStakesItsBetAndCollectsItsMoneyAtThatStake) {
  const MonopolyMachine machine;
  MonopolySaved saved;
  Random random(5), client;
  const auto spin = machine.Play(saved, 800, random, MonopolyOutcome::Strip);
  EXPECT_EQ(spin.debit, 800);
  ASSERT_TRUE(CheckSpin(spin.result, client).value) << "the client reads what the server sends";
  EXPECT_EQ(spin.result.bgcp, Feature::kPrizeStrip);
  EXPECT_TRUE(machine.Play(saved, 800, random).complaint) << "no spin while the strip waits";
  // Money is kept per stake, here 800, with its sum under kTotalMoney, and the two must agree:
  // 1500 + 200 = 1700. Paying entry 1 takes 1500 from both, which leaves 0 there and 200 in total.
  saved.collected[800] = {{1, 1500}, {3, 200}, {kTotalMoney, 1700}};
  const auto strip = machine.SpinStrip(saved, 1, random);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->wcoin, 1500);
  EXPECT_EQ(saved.collected[800][1], 0) << "what was paid is collected anew";
  EXPECT_EQ(saved.collected[800][kTotalMoney], 200);
  EXPECT_FALSE(machine.SpinStrip(saved, 1, random)) << "one strip a feature";
  EXPECT_TRUE(machine.Play(saved, 250, random).complaint) << "250 is no stake of the list";
}

TEST(MonopolyMachine, TheUtilityBonusSpinsItsWheelUntilAHandEndsIt) {
  const MonopolyMachine machine;
  // Starts with a strip already waiting at a stake of 400, so no spin has to win one first.
  MonopolySaved saved{.bm = 400, .strip = 1, .scripted = true};
  Random random(9);
  ASSERT_EQ(machine.SpinStrip(saved, Feature::kUtility, random)->bgcp, Feature::kUtility);
  const auto opened = machine.OpenUtility(saved);
  ASSERT_TRUE(opened && CheckUtility(*opened));
  // Each pick advances the saved bonus, so the order of these three calls matters. The wheel gives
  // 200, then doubles it to 400; the hand that ends the bonus adds nothing and the sum stays 400.
  // An sbid of 1 means that the wheel goes on.
  const auto first = machine.PickHand(saved, random);
  const auto second = machine.PickHand(saved, random);
  const auto last = machine.PickHand(saved, random);
  ASSERT_TRUE(first && second && last);
  EXPECT_EQ(first->sbid, 1);
  EXPECT_EQ(first->micoin, 200) << "the second amount of the wheel, 20 a bet amount";
  EXPECT_EQ(second->micoin, 400) << "then x2";
  EXPECT_NE(last->sbid, 1);
  EXPECT_EQ(last->micoin, 400);
  EXPECT_FALSE(machine.PickHand(saved, random)) << "the bonus is over";
}

TEST(MonopolyMachine, FreeSpinsAskForACardWhileMoreAreToComeAndExtraSpinsGoFirst) {
  const MonopolyMachine machine;
  MonopolySaved saved;
  Random random(3);
  const auto won = machine.Play(saved, 200, random, MonopolyOutcome::Free);
  EXPECT_EQ(won.result.fs, MonopolyMachine::kFreeSpins);
  EXPECT_EQ(won.result.bgcp, Feature::kFreeSpins);
  const auto cards = machine.TurnCard(saved, 2, random);
  ASSERT_TRUE(cards && CheckMoneyCards(*cards));
  const auto free = machine.Play(saved, 8000, random, MonopolyOutcome::Extra);
  EXPECT_EQ(free.debit, 0);
  EXPECT_EQ(free.result.bm, 200) << "a free spin keeps the stake that won it";
  // The card turned was number 2, so rd[2] is the one that this spin pays. The spin may win more
  // besides, hence at least.
  EXPECT_GE(free.result.c, MoneyValue(cards->rd[2]) * 5) << "it pays its card";
  EXPECT_EQ(free.result.bgcp, Feature::kExtraSpins);
  ASSERT_EQ(machine.DrawExtraSpins(saved)->exfs, MonopolyMachine::kExtraSpins);
  // Counts the extra spins down to 0. Only the last one names the free spins in bgcp again, so the
  // next card is asked for once the extra spins are done.
  for (int left = MonopolyMachine::kExtraSpins - 1; left >= 0; --left) {
    const auto extra = machine.Play(saved, 200, random, MonopolyOutcome::Lose);
    EXPECT_EQ(extra.result.exfs, left);
    EXPECT_EQ(extra.result.fs, MonopolyMachine::kFreeSpins - 1) << "extra spins leave the free ones as they were";
    EXPECT_EQ(extra.result.bgcp, left == 0 ? Feature::kFreeSpins : 0);
  }
}

}  // namespace
}  // namespace ZUVI::sandbox
