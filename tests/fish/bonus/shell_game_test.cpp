// The shell game in the CC2D room: its swaps, the pick that only the round's player may make, the middle dish when
// the time runs out, and the money that a late result still brings.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "fish/bonus/xoc_rua.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 841, kOther = 842;

struct ShellGame : CCRoom {
  ShellGame() : CCRoom(kMe, {{kOther, 3}}) {}
  XocRuaLayer& layer() { return *world.FindComponent<XocRuaLayer>(); }
  void Start(std::int32_t player, std::vector<std::int32_t> steps = {1, 2, 2, 3}) {
    CMD_S_XocRuaBonus start{.totalGold = 2000, .userIdWin = player, .index = 2, .arrStep = std::move(steps)};
    start.userName = "Seat";
    sink().dealXocRuaDetail(start);
  }
};

TEST(ShellSwaps, PairsOfTwoDifferentDishesOnly) {
  using Swaps = std::vector<std::pair<int, int>>;
  EXPECT_EQ(XocRuaLayer::SwapsOf({1, 2, 2, 3}), (Swaps{{1, 2}, {2, 3}}));
  EXPECT_EQ(XocRuaLayer::SwapsOf({1, 2, 3}), (Swaps{{1, 2}})) << "an odd digit is left over";
  EXPECT_EQ(XocRuaLayer::SwapsOf({0, 2, 4, 1, 3, 3, 9, 9}), Swaps{}) << "no such dish, or a dish with itself";
}

TEST_F(ShellGame, TheRoundsPlayerPicksOnceAndTheTimeUpPicksTheMiddleDish) {
  Start(kMe);
  world.Run(4.2);
  EXPECT_FALSE(layer().canPick()) << "not while the dishes swap";
  world.Run(0.5);
  EXPECT_TRUE(layer().canPick());
  layer().OntapDish(3);
  EXPECT_FALSE(layer().canPick()) << "one pick";
  sink().dealXocRuaResult({.userChoice = 3, .result = 2, .userCoin = 90'000});
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 90'000);
  // A round left alone picks for the player when its ten seconds are up; a watcher's round never does.
  Start(kMe);
  world.Run(15);
  EXPECT_FALSE(layer().canPick());
  // A touch keeps the quiet player in the room.
  GameTableUI::Instance()->OnTouchPhase(true);
  GameTableUI::Instance()->OnTouchPhase(false);
  Start(kOther);
  world.Run(5);
  EXPECT_FALSE(layer().canPick()) << "a watcher cannot pick";
  world.Run(31);
  const Ref<XocRuaLayer> gone = world.FindComponent<XocRuaLayer>();
  EXPECT_FALSE(gone && gone->IsVisible()) << "closed at the latest 30 s after its start";
  sink().dealXocRuaResult({.userChoice = 1, .result = 2, .userCoin = 77'000});
  EXPECT_EQ(GameTableUI::Instance()->getPlayerFromSeatNo(3)->money(), 77'000) << "a late result still pays";
}

TEST_F(ShellGame, TheCountdownKeepsTenForItsFirstSecondThenShowsTheSecondsLeftBeforeTheMiddleDishIsTaken) {
  Start(kMe);
  const auto timer = [this] { return layer().node().Find<Text>("Board/Timer")->GetText(); };
  world.Run(1);
  EXPECT_EQ(timer(), "10") << "the full time shows while the dishes come in";
  // The swaps end at 4.46 s; "10" stays for a second, then each second shows the whole seconds left, rounded down.
  world.Run(3.5);
  EXPECT_EQ(timer(), "10");
  world.Run(0.9);
  EXPECT_EQ(timer(), "10");
  world.Run(0.2);
  EXPECT_EQ(timer(), "9") << "nine seconds left";
  world.Run(7.8);
  EXPECT_EQ(timer(), "2");
  world.Run(1);
  EXPECT_EQ(timer(), "1");
  EXPECT_TRUE(layer().canPick()) << "the last second still takes a pick";
  world.Run(1);
  EXPECT_EQ(timer(), "");
  EXPECT_FALSE(layer().canPick());
}

TEST_F(ShellGame, TheDishesBounceInAndTheTurtleSinksEvenly) {
  Start(kOther);
  world.Run(0.25);
  EXPECT_LT(layer().node().Find("Board/Dishes/Dish1")->scale().x, 0.5f) << "the bounces come first";
  world.Run(0.75);
  EXPECT_NEAR(layer().node().Find("Board/Dishes/Dish2/Turtle")->position().y, 100, 5) << "halfway down at 1 s of 2";
  // A win shows its coins and amount; no rain of coins comes down over the board.
  sink().dealXocRuaResult({.userChoice = 2, .result = 2, .userCoin = 5'000});
  EXPECT_FALSE(EffectLayer().Find("CashCoinRain"));
}

TEST_F(ShellGame, DishesPassOnHighArcsAndTheClosingOpensEveryLidThenTakesTheTurtle) {
  Start(kOther, {1, 2});
  Node& one = *layer().node().Find("Board/Dishes/Dish1");
  Node& two = *layer().node().Find("Board/Dishes/Dish2");
  const Vec3 home1 = one.position(), home2 = two.position();
  const float half = glm::length(home2 - home1) / 2;
  // The turtle drops for 3 s and the lids for 1 s; halfway through the swap the dishes are half their distance
  // over and under the line between them.
  world.Run(4 + XocRuaLayer::kSwap / 2);
  EXPECT_GT(one.position().y - home1.y, 0.8f * half);
  EXPECT_LT(two.position().y - home2.y, -0.8f * half);
  world.Run(0.3);
  EXPECT_EQ(one.position(), home2);
  EXPECT_EQ(two.position(), home1);
  sink().dealXocRuaResult({.userChoice = 1, .result = 2, .userCoin = 1});
  world.Run(3.6);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FLOAT_EQ(layer().node().Find(fmt::format("Board/Dishes/Dish{}/Lid", n))->position().y, 100) << n;
  }
  Node& turtle = *layer().node().Find("Board/Dishes/Dish2/Turtle");
  EXPECT_TRUE(turtle.IsActive()) << "shown under its open lid";
  world.Run(1.6);
  EXPECT_FALSE(turtle.IsActive()) << "gone as the board fades";
  EXPECT_TRUE(layer().IsVisible());
}

}  // namespace
}  // namespace ZUVI
