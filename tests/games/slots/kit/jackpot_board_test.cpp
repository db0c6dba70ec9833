// The tier that a total bet plays for, and how the tiers' labels follow the server's amounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "games/common/counting_label.h"
#include "games/common/money_text.h"
#include "games/slots/kit/jackpot_board.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

TEST(JackpotBoard, TheBetPlaysForTheHighestTierWhoseLeastBetItReaches) {
  const std::vector<std::int64_t> tiers{1000, 5000, 25'000, 100'000};
  struct Case {
    std::vector<std::int64_t> thresholds;
    std::int64_t bet;
    int tier;
  };
  const Case cases[] = {
      {tiers, 500, 0},    {tiers, 1000, 0},      {tiers, 25'000, 2},
      {tiers, 99'999, 2}, {tiers, 2'500'000, 3}, {{1000, 5000}, 9000, 1},  // a shorter list marks within itself
      {{}, 5000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(JackpotTierOf(c.thresholds, c.bet), c.tier) << c.bet;
}

/// A board of four tiers under `root`.
JackpotBoard& Board(Node& root, World& world) {
  Node& tiers = root.AddChild("Top").AddChild("Jackpots");
  for (int tier = 0; tier < 4; ++tier) {
    Node& place = tiers.AddChild("Tier" + std::to_string(tier));
    place.AddChild("Amount").Add<Text>();
    place.AddChild("Mark");
    place.AddChild("Name").Add<Text>();
  }
  root.AddChild("Jackpot");
  JackpotBoard& board = root.Add<JackpotBoard>();
  world.Step();
  return board;
}

// Counting straight, a label reaches the server's amount in three seconds and holds it until the next one comes: it
// never counts its last stretch again.
TEST(JackpotBoard, CountingStraightALabelHoldsTheServersAmount) {
  LoggedErrors errors;
  World world;
  Node& root = SceneRoot().AddChild("Machine");
  JackpotBoard& board = Board(root, world);
  board.Setup({.counting = JackpotCounting::Straight}, {.totalBet = [] { return std::int64_t{100}; }});
  board.SetAmounts({51'000, 250'000, 1'200'000, 6'000'000});
  board.StartCounters();
  const auto grand = [&] { return TextAt(root, "Top/Jackpots/Tier3/Amount").GetText(); };
  world.Run(1.5);
  EXPECT_NE(grand(), GAMES::FormatMoney(6'000'000)) << "still counting";
  world.Run(1.7);
  EXPECT_EQ(grand(), GAMES::FormatMoney(6'000'000));
  for (int second = 0; second < 25; ++second) {
    world.Run(1);
    ASSERT_EQ(grand(), GAMES::FormatMoney(6'000'000)) << "at " << 3.2 + second + 1 << " s";
  }
  board.SetAmounts({51'000, 250'000, 1'200'000, 6'000'900});
  world.Run(3.2);
  EXPECT_EQ(grand(), GAMES::FormatMoney(6'000'900));
  EXPECT_TRUE(errors.lines.empty());
}

// Rolling, a label reaches a new amount in 10.5 s; a word of the server that leaves the amount as it was climbs to it
// again from 2 % below over 40 s.
TEST(JackpotBoard, RollingALabelClimbsAgainFromJustBelowWhenTheAmountStays) {
  LoggedErrors errors;
  World world;
  Node& root = SceneRoot().AddChild("Machine");
  JackpotBoard& board = Board(root, world);
  board.Setup({.counting = JackpotCounting::Roll}, {.totalBet = [] { return std::int64_t{100}; }});
  const std::vector<std::int64_t> amounts{50'000, 250'000, 1'000'000, 5'000'000};
  board.SetAmounts(amounts);
  board.StartCounters();
  const auto grand = [&] { return GAMES::CountingLabel::ShownAmount(root.At("Top/Jackpots/Tier3/Amount")); };
  world.Run(10);
  EXPECT_LT(grand(), 5'000'000) << "still rolling at 10 s";
  world.Run(0.7);
  EXPECT_EQ(grand(), 5'000'000);
  board.SetAmounts(amounts);
  world.Run(0.1);
  EXPECT_GE(grand(), 4'900'000);
  EXPECT_LT(grand(), 4'910'000) << "the climb starts 2 % below";
  world.Run(20);
  EXPECT_LT(grand(), 5'000'000);
  EXPECT_GT(grand(), 4'940'000);
  world.Run(20.2);
  EXPECT_EQ(grand(), 5'000'000);
  EXPECT_TRUE(errors.lines.empty());
}

}  // namespace
}  // namespace ZUVI::SLOTS
