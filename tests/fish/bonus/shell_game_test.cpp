// The shell game in the CC2D room: its swaps, the pick that only the round's player may make, the middle dish when
// the time runs out, and the money that a late result still brings.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "fish/bonus/xoc_rua.h"
#include "fish/room/game_table_ui.h"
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

}  // namespace
}  // namespace ZUVI
