/*
 * Exercises the small rule objects of the kit with plain values and no scene: how an amount
 * becomes chips, who sits where, when a bet is taken and how a count ticks. Gates, seatings and
 * chip layers are const and answer from the arguments they are given, while rosters, lists, rounds
 * and clocks keep state, so the order of calls in their tests matters.
 */
#include <gtest/gtest.h>

#include "games/table/kit/amounts.h"
#include "games/table/kit/bet_gate.h"
#include "games/table/kit/betting_clock.h"
#include "games/table/kit/chip_layer.h"
#include "games/table/kit/round_statistics.h"
#include "games/table/kit/seating.h"
#include "games/table/kit/tick_countdown.h"
#include "games/table/kit/users_online.h"

namespace ZUVI::XARN::TABLE {
namespace {

TEST(TableChipLayer, ThreeChipsABetAndThreeFromTheBankForEach) {
  const std::vector<int> chips{1000, 5000, 10000};
  const ChipsPerBet layer(3);
  // 7000 takes the largest chip not above it, 5000, and lays it three times; the pieces do not add
  // up to the amount. 500 lies below every chip and falls back to the smallest.
  EXPECT_EQ(layer.BetChips({chips}, 7000), (std::vector<ChipPiece>(3, {1, 5000})));
  EXPECT_EQ(layer.BetChips({chips}, 500), (std::vector<ChipPiece>(3, {0, 1000})));

  // Two bets lie on the spot, and a third is still in the air with one of its chips.
  const std::vector<int> lying{1, 1, 1, 2, 2, 2, 0};
  // The seven pieces make two whole groups of three; the lone 0 at the end forms none. `matches`
  // equals the index of a group's last piece, 2 and 5, and the bank's chips take the group's kind.
  const std::vector<PayoutChips> payout = layer.Payout(lying);
  ASSERT_EQ(payout.size(), 2u);
  EXPECT_EQ(payout[0].matches, 2u);
  EXPECT_EQ(payout[0].kind, 1);
  EXPECT_EQ(payout[1].matches, 5u);
  EXPECT_EQ(payout[1].kind, 2);
  EXPECT_EQ(payout[1].count, 3);
  EXPECT_TRUE(layer.Payout(std::vector<int>{}).empty());
}

TEST(TableSeating, SelfFirstAndFirstFreeKeepTheSeatsHeld) {
  Roster roster(Roster::Order::Arrival);
  for (const UserInRoom& user : {UserInRoom{1, 500, "a"}, UserInRoom{2, 2000, "b"}, UserInRoom{3, 1000, "c"}}) {
    roster.Add(user);
  }
  const SelfFirst self;
  // Seats hold user ids, and 0 marks an empty one. The player, 3, takes the first seat although it
  // arrived last; the others follow in arrival order.
  EXPECT_EQ(self.Seat(roster.users(), 3, {}, 4), (std::vector<std::int64_t>{3, 1, 2, 0}));
  // 1 leaves and 4 comes: 2 keeps its seat, 4 takes the first free one after the player's.
  roster.Remove(1);
  roster.Add({4, 10, "d"});
  const std::vector<std::int64_t> before{3, 1, 2, 0};
  EXPECT_EQ(self.Seat(roster.users(), 3, before, 4), (std::vector<std::int64_t>{3, 4, 2, 0}));

  const FirstFree free;
  EXPECT_EQ(free.Seat(roster.users(), 3, std::vector<std::int64_t>{0, 2, 0}, 3), (std::vector<std::int64_t>{3, 2, 4}));
  // With two seats, 4 is left standing: the result is as long as the seat count, not as the three
  // earlier seats passed in.
  EXPECT_EQ(free.Seat(roster.users(), 3, std::vector<std::int64_t>{0, 2, 0}, 2), (std::vector<std::int64_t>{3, 2}));
}

TEST(TableUsersOnline, RowsAreFoundByIdNotByName) {
  UsersOnline online;
  EXPECT_TRUE(online.Add({7, "Lan", 100}));
  EXPECT_TRUE(online.Add({9, "Lan", 200}));
  EXPECT_FALSE(online.Add({7, "Lan", 300}));  // listed once
  EXPECT_TRUE(online.Remove(9));              // the second Lan, not the first
  ASSERT_EQ(online.size(), 1u);
  EXPECT_EQ(online.users()[0].userID, 7);
  // The refused second entry for 7 carried 300 coins; the row keeps its first 100.
  EXPECT_EQ(online.users()[0].coin, 100);
  EXPECT_FALSE(online.Remove(9));
}

TEST(TableSeating, RichestFirstFillsTheSeatsInTheRostersOrder) {
  Roster roster;
  for (const UserInRoom& user : {UserInRoom{1, 500, "a"}, UserInRoom{2, 2000, "b"}, UserInRoom{3, 1000, "c"}}) {
    roster.Add(user);
  }
  const RichestFirst seating;
  EXPECT_EQ(seating.Seat(roster.users(), 1, {}, 4), (std::vector<std::int64_t>{2, 3, 1, 0}));
  // The player, 1, has the fewest coins and gets no seat here: this order gives it no preference.
  EXPECT_EQ(seating.Seat(roster.users(), 1, {}, 2), (std::vector<std::int64_t>{2, 3}));
}

TEST(TableStatistics, TheServersListReplacesTheRoundsAndSkipsWhatItCannotRead) {
  ServerHistory<int> history([](std::string_view text) -> std::optional<int> {
    if (text.empty()) return std::nullopt;
    return static_cast<int>(text.size());
  });
  EXPECT_TRUE(history.OnHistory({{"a", "", "abc"}}));
  EXPECT_EQ(history.Rounds(), (std::vector<int>{1, 3}));
  EXPECT_EQ(history.skipped(), 1);
  EXPECT_FALSE(history.OnResult(7));
  history.OnHistory({{"ab"}});
  // Replaced, not appended: the rounds are {2} and not {1, 3, 2}, and the skipped count starts
  // again from 0.
  EXPECT_EQ(history.Rounds(), (std::vector<int>{2}));
  EXPECT_EQ(history.skipped(), 0);
}

TEST(TableBetGate, OpenFromTheStartUntilTheClockCloses) {
  const UntilLastSeconds gate;
  TableRound round;
  BettingClock clock;
  clock.Start(10);
  const auto now = [&] { return BetMoment{.state = round.state(), .remaining = clock.Remaining()}; };
  round.Watch();
  EXPECT_FALSE(gate.Accepts(now()));  // came during a round
  round.Open();
  EXPECT_TRUE(gate.Accepts(now()));
  clock.Advance(8);
  EXPECT_FALSE(gate.Accepts(now()));  // two seconds left, before the round is told
  round.Close();
  round.Reveal();
  EXPECT_FALSE(gate.Accepts(now()));
  round.Revealed(round.serial());
  clock.Start(10);  // a count left running after the payout opens nothing
  EXPECT_FALSE(gate.Accepts(now()));
}

TEST(TableBetGate, OpenFromTheScenesStartUntilTheEndResult) {
  const UntilEndResult gate;
  TableRound round;
  EXPECT_TRUE(gate.Accepts({.state = round.state()}));  // before any round start
  round.Reveal();
  EXPECT_FALSE(gate.Accepts({.state = round.state()}));  // between "em" and the next start
  round.Revealed(round.serial());
  EXPECT_FALSE(gate.Accepts({.state = round.state()}));  // the payout is over, the next round not yet started
  round.Open();
  // Passes with 0 seconds remaining, since this gate goes by the round's state and not by the
  // clock.
  EXPECT_TRUE(gate.Accepts({.state = round.state(), .remaining = 0}));
}

TEST(TableBetGate, TickedChecksComeInTheirOrder) {
  const TickChecked gate;
  // 1000000 coins, a range of 1000 to 100000, 5 s left on an open count.
  const BetMoment open{.remaining = 5, .ticksOpen = true, .coins = 1'000'000, .minBet = 1000, .maxBet = 100'000};
  struct Case {
    const char* name;
    BetMoment moment;
    BetVerdict verdict;
  };
  auto with = [&](auto change) {
    BetMoment m = open;
    change(m);
    return m;
  };
  // The coin boundary is uneven: 999 under a minimum of 1000 asks for a top-up, while exactly 1000
  // is answered with `BelowMinimum`. With no range chosen the maximum is 0, which counts as
  // reached. Two seconds left closes the bets even though the flag still says open.
  const Case cases[] = {
      {"open", open, BetVerdict::Send},
      {"too few coins", with([](BetMoment& m) { m.coins = 999; }), BetVerdict::TopUp},
      {"maximum reached", with([](BetMoment& m) { m.totalBet = 100'000; }), BetVerdict::AtMaximum},
      {"two seconds left, the flag still set", with([](BetMoment& m) { m.remaining = 2; }), BetVerdict::Closed},
      {"coins exactly the minimum", with([](BetMoment& m) { m.coins = 1000; }), BetVerdict::BelowMinimum},
      {"no range chosen", with([](BetMoment& m) { m.minBet = m.maxBet = 0; }), BetVerdict::AtMaximum},
      {"the bowl is open", with([](BetMoment& m) { m.ticksOpen = false; }), BetVerdict::Closed},
  };
  for (const Case& c : cases) EXPECT_EQ(gate.Check(c.moment), c.verdict) << c.name;
}

TEST(TableCountdown, TicksOpenTheBetsAboveTheLastSecondsAndEndAtZero) {
  TickCountdown count;
  count.Set(15);
  std::vector<int> shown;
  int sounds = 0;
  CountTick tick;
  do {
    tick = count.Tick();
    shown.push_back(tick.shown);
    sounds += tick.sound ? 1 : 0;
    // The last seconds begin at 5, so from 14 down to 6 the bets must be open; below that the flag
    // is not checked until the end.
    if (tick.shown > 5) EXPECT_TRUE(count.open());
  } while (tick.phase != TickPhase::Over);
  EXPECT_EQ(shown.front(), 14);
  EXPECT_EQ(shown.size(), 15u);  // 14 down to 0
  EXPECT_EQ(sounds, 5);
  EXPECT_FALSE(count.open());

  // Six seconds: the first tick shows 5, so the bets never open.
  count.Set(6);
  EXPECT_EQ(count.Tick().phase, TickPhase::LastSeconds);
  EXPECT_FALSE(count.open());

  // A new round's count while the old one ticks goes on from the new time.
  count.Set(15);
  count.Tick();
  count.Set(10);
  EXPECT_EQ(count.Tick().shown, 9);
}

TEST(TableChipLayer, SeatStacksRegroupIntoTheFewestChips) {
  const std::vector<int> chips{1000, 5000, 10000, 20000, 50000};
  const SeatStacks layer;
  EXPECT_EQ(layer.BetChips({chips}, 5000), (std::vector<ChipPiece>{{1, 5000}}));
  // The chip for a stake is the largest one not above it, so 19999 still lies as 10000. Below the
  // smallest chip it is kind 0, and above the largest it stays at kind 4.
  for (const auto& [amount, kind] :
       {std::pair{999, 0}, {1000, 0}, {4999, 0}, {5000, 1}, {19999, 2}, {20000, 3}, {50000, 4}, {1'000'000, 4}}) {
    EXPECT_EQ(layer.BetChips({chips}, amount)[0].kind, kind) << amount;
  }
  EXPECT_EQ(layer.Regroup({chips}, 36000), (std::vector<ChipPiece>{{3, 20000}, {2, 10000}, {1, 5000}, {0, 1000}}));
  EXPECT_EQ(layer.Regroup({chips}, 1500), (std::vector<ChipPiece>{{0, 1000}}));  // 500 is not shown
  EXPECT_TRUE(layer.Regroup({chips}, 500).empty());
  EXPECT_EQ(layer.Payout(std::vector<int>{2, 0}).size(), 2u);  // one copy of each winning chip
}

TEST(TableChipLayer, GreedyUnitsOfTheMinimumStake) {
  const std::vector<int> chips{1000, 5000, 10000, 50000, 100000, 500000};
  const GreedyUnits layer;
  const ChipSet set{chips, 1000};
  EXPECT_EQ(layer.BetChips(set, 7500), (std::vector<ChipPiece>{{1, 5000}, {0, 1000}, {0, 1000}}));
  std::vector<std::int64_t> units;
  for (const ChipPiece& chip : layer.BetChips(set, 1'234'000)) units.push_back(chip.value / 1000);
  // 1234 units, largest first: 2 x 500, 2 x 100, 3 x 10, 4 x 1. The 50 and 5 chips find no room,
  // as 34 and 4 units are left when their turn comes.
  EXPECT_EQ(units, (std::vector<std::int64_t>{500, 500, 100, 100, 10, 10, 10, 1, 1, 1, 1}));
  // Paid chips are worth twice the amount given and are not split greedily: 10 units come as ten
  // singles, where a greedy split would take one 10-unit chip.
  EXPECT_EQ(layer.PaidChips(set, 5000), std::vector<ChipPiece>(10, {0, 1000}));   // 10 units: singles
  EXPECT_EQ(layer.PaidChips(set, 20000), std::vector<ChipPiece>(4, {2, 10000}));  // 40 units
  EXPECT_TRUE(layer.BetChips({chips, 0}, 5000).empty());                          // no range chosen yet
  for (const auto& [n, kind] : {std::pair{4, 0}, {5, 1}, {9, 1}, {10, 2}, {50, 3}, {100, 4}, {499, 4}, {500, 5}}) {
    EXPECT_EQ(GreedyUnits::KindOfUnits(n), kind) << n;
  }
}

TEST(TableChipLayer, AHugeAmountLiesAsACappedPileOfItsLargestChips) {
  const std::vector<int> chips{1000, 5000, 10000, 50000, 100000, 500000};
  const ChipSet set{chips, 1000};
  // The first amount is one more than a signed 32-bit integer holds and would need 4294 of the
  // largest chips; the cap keeps the pile small. The last cannot be doubled in 64 bits, yet
  // `PaidChips` must still return a full pile.
  for (const std::int64_t amount : {std::int64_t{2'147'483'648}, std::int64_t{100'000'000'000}, INT64_MAX}) {
    const std::vector<ChipPiece> greedy = GreedyUnits().BetChips(set, amount);
    ASSERT_EQ(greedy.size(), kMostChipsInPile) << amount;
    EXPECT_EQ(greedy.back(), (ChipPiece{5, 500'000})) << amount;
    EXPECT_EQ(GreedyUnits().PaidChips(set, amount).size(), kMostChipsInPile) << amount;
    const std::vector<ChipPiece> stack = SeatStacks().Regroup(set, amount);
    ASSERT_EQ(stack.size(), kMostChipsInPile) << amount;
    EXPECT_EQ(stack.front().kind, 5) << amount;
  }
  EXPECT_EQ(AddCapped(INT64_MAX, INT64_MAX), INT64_MAX);
  EXPECT_EQ(AddCapped(INT64_MIN, -1), INT64_MIN);
  EXPECT_EQ(AddCapped(5, -7), -2);
}

}  // namespace
}  // namespace ZUVI::XARN::TABLE
