#include <gtest/gtest.h>

#include "games/table/kit/bet_gate.h"
#include "games/table/kit/chip_layer.h"
#include "games/table/kit/round_statistics.h"
#include "games/table/kit/seating.h"

namespace ZUVI::XARN::TABLE {
namespace {

TEST(TableChipLayer, ThreeChipsABetAndThreeFromTheBankForEach) {
  const std::vector<int> chips{1000, 5000, 10000};
  const ChipsPerBet layer(3);
  EXPECT_EQ(layer.BetChips(chips, 7000), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(layer.BetChips(chips, 500), (std::vector<int>{0, 0, 0}));

  // Two bets lie on the spot, and a third is still in the air with one of its chips.
  const std::vector<int> lying{1, 1, 1, 2, 2, 2, 0};
  const std::vector<PayoutChips> payout = layer.Payout(lying);
  ASSERT_EQ(payout.size(), 2u);
  EXPECT_EQ(payout[0].matches, 2u);
  EXPECT_EQ(payout[0].kind, 1);
  EXPECT_EQ(payout[1].matches, 5u);
  EXPECT_EQ(payout[1].kind, 2);
  EXPECT_EQ(payout[1].count, 3);
  EXPECT_TRUE(layer.Payout(std::vector<int>{}).empty());
}

TEST(TableSeating, RichestFirstFillsTheSeatsInTheRostersOrder) {
  Roster roster;
  for (const UserInRoom& user : {UserInRoom{1, 500, "a"}, UserInRoom{2, 2000, "b"}, UserInRoom{3, 1000, "c"}}) {
    roster.Add(user);
  }
  const RichestFirst seating;
  EXPECT_EQ(seating.Seat(roster.users(), 1, {}, 4), (std::vector<std::int64_t>{2, 3, 1, 0}));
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
  EXPECT_EQ(history.Rounds(), (std::vector<int>{2}));
  EXPECT_EQ(history.skipped(), 0);
}

TEST(TableBetGate, OpenFromTheStartUntilTheClockCloses) {
  const OpenUntilClose gate;
  TableRound round;
  BettingClock clock;
  clock.Start(10);
  round.Watch();
  EXPECT_FALSE(gate.Accepts(round, clock));  // came during a round
  round.Open();
  EXPECT_TRUE(gate.Accepts(round, clock));
  clock.Advance(8);
  EXPECT_FALSE(gate.Accepts(round, clock));  // two seconds left, before the round is told
  round.Close();
  round.Reveal();
  EXPECT_FALSE(gate.Accepts(round, clock));
}

}  // namespace
}  // namespace ZUVI::XARN::TABLE
