// The floors bonus in the CC2D room: arrows fill their slots and no more, a floor change opens the floor and closes it
// again for the next with a fresh countdown, and the end pays the seat.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "fish/bonus/than_tai_floors.h"
#include "fish/room/game_table_ui.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 821;

struct Floors : CCRoom {
  Floors() : CCRoom(kMe) {
    sink().dealBonusGameBegin({.UserID = kMe, .Type = 2, .BonusID = 9, .Point = 100});
    world.Run(0.6);
  }
  BonusGameThanTaiManager& panel() { return *world.FindComponent<BonusGameThanTaiManager>(); }
  void Answer(int shell, int value, int result = 0, const char* list = "", std::int64_t score = 0) {
    CMD_S_BonusGameThanTaiResult answer{
        .UserID = kMe, .ItemID = shell, .ItemValue = value, .Result = result, .Score = score, .FishScore = 55'000};
    answer.ListValue = list;
    sink().dealBonusGameThanTaiResult(answer);
  }
};

TEST_F(Floors, AShellOpensBeforeItsRateOrArrowShows) {
  Node& board = *panel().node().Find("Board/Items");
  const auto scale = [&board](int shell, const char* part) {
    return board.Find(fmt::format("Item{}/{}", shell, part))->scale().x;
  };
  Answer(3, 5);
  Answer(6, 0);
  world.Run(0.6);
  EXPECT_FLOAT_EQ(scale(3, "Mark"), 1) << "the shell is still opening";
  EXPECT_FLOAT_EQ(scale(3, "Value"), 0);
  world.Run(0.6);
  EXPECT_NEAR(scale(6, "Mark"), 0, 0.05) << "the question mark has gone before the arrow comes";
  world.Run(0.7);
  EXPECT_FLOAT_EQ(scale(3, "Mark"), 0);
  EXPECT_FLOAT_EQ(scale(3, "Value"), 1);
  EXPECT_EQ(board.Find<Text>("Item3/Value")->GetText(), "5");
  EXPECT_FLOAT_EQ(scale(6, "Mark"), 1);
  // The arrow then flies onto its slot and stays there once the slot has lit.
  world.Run(1.5);
  const Node& arrow = *board.Find("Item6/Mark");
  EXPECT_FLOAT_EQ(arrow.scale().x, 1);
  EXPECT_NEAR(
      glm::distance(Vec2(arrow.WorldPosition()), Vec2(panel().node().Find("Board/Arrows/Arrow0")->WorldPosition())), 0,
      0.5);
  // A value below nothing opens the shell and leaves its mark.
  Answer(7, -1);
  world.Run(1.8);
  EXPECT_FLOAT_EQ(scale(7, "Mark"), 1);
  EXPECT_FLOAT_EQ(scale(7, "Value"), 0);
}

TEST_F(Floors, AnArrowClimbsAFloorAndTheNextFloorIsClosedAgain) {
  Answer(3, 5);
  Answer(4, 0, 2, "2,3,2,5,0,8,10,15,3,5");
  EXPECT_EQ(panel().arrows(), 1);
  EXPECT_TRUE(panel().answered(9)) << "the floor opens whole";
  world.Run(2.1);
  EXPECT_EQ(panel().floor(), 1);
  world.Run(2);
  EXPECT_FALSE(panel().answered(3)) << "and comes back closed";
  // More arrows than slots, and lists that are short or not all numbers, are borne.
  for (int climb = 0; climb < 5; ++climb) {
    Answer(0, 0, 2, climb % 2 ? "x,1" : "0");
    world.Run(4.1);
  }
  EXPECT_EQ(panel().arrows(), BonusGameThanTaiManager::kArrowSlots);
  EXPECT_EQ(panel().floor(), BonusGameThanTaiManager::kFloors - 1);
}

TEST_F(Floors, TheCountdownOpensTheShellsInTurnAndTheEndPaysTheSeat) {
  EXPECT_EQ(panel().money()->Get<Text>()->GetText(), "0") << "nothing is won yet; the stake has a plate of its own";
  world.Run(31);
  EXPECT_EQ(panel().NextAutoPick(), 0);
  Answer(0, 3);
  EXPECT_EQ(panel().NextAutoPick(), 1);
  Answer(1, 3, 1, "3,3,2,5,0,8,10,15,2,5", 300);
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 55'000);
  EXPECT_EQ(panel().NextAutoPick(), -1) << "the end opens the rest";
  // The win shows on its plate at 3.5 s, grows in the middle from 5.5 s, flies from 7 s, and the panel goes at
  // 10.5 s.
  world.Run(3.6);
  ASSERT_TRUE(panel().money());
  EXPECT_EQ(panel().money()->Get<Text>()->GetText(), "300");
  const Ref<Text> paid = panel().node().Find<Text>("Board/Value");
  ASSERT_TRUE(paid) << "the pair lies on the rate's plate, on the board";
  EXPECT_EQ(paid->GetText(), "3");
  EXPECT_FLOAT_EQ(paid->node().scale().x, 1);
  EXPECT_EQ(Vec2(paid->node().WorldPosition()), Vec2(panel().node().Find("Board/Rate/Value")->WorldPosition()));
  world.Run(3);
  EXPECT_NEAR(panel().money()->scale().x, 4, 0.01) << "the win rests in the middle at four times its size";
  world.Run(1);
  EXPECT_LT(panel().money()->scale().x, 0.1) << "and is in the winner's gun 7.5 s after the end";
  world.Run(2.7);
  EXPECT_TRUE(panel().node().IsActive());
  world.Run(0.4);
  EXPECT_FALSE(panel().node().IsActive());
}

}  // namespace
}  // namespace ZUVI
