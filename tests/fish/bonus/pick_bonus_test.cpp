// The treasure pick in the CC2D room: the board, the pick, the answer and what it pays.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "fish/bonus/zuvizov_pick.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "net/game_callback.h"
#include "net/gamer_manager.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 801;

TEST(PickValues, OnlyAListOfNumbersWithinTheItemsCounts) {
  using Values = std::optional<std::vector<int>>;
  EXPECT_EQ(PickPanel::ParseValues("2,3,5,8,10", 5), (Values{{2, 3, 5, 8, 10}}));
  EXPECT_EQ(PickPanel::ParseValues(std::string_view("7\0\0\0", 4), 5), (Values{{7}}));
  EXPECT_EQ(PickPanel::ParseValues("", 5), (Values{std::vector<int>{}}));
  for (const std::string_view bad : {"2,x,3", "2,,3", "1,2,3,4,5,6", "-1", "3.5", "99999999999"})
    EXPECT_EQ(PickPanel::ParseValues(bad, 5), std::nullopt) << bad;
}

struct Pick : CCRoom {
  Pick() : CCRoom(kMe) {}
  BonusGameZuvIzovManager& panel() { return *world.FindComponent<BonusGameZuvIzovManager>(); }
  void Begin(int bonusId, int type = 3) {
    sink().dealBonusGameBegin({.UserID = kMe, .Type = type, .BonusID = bonusId, .Point = 1000});
    world.Run(0.6);
  }
  CMD_S_BonusGameZuvIzovResult Result(int item, int value, std::int64_t score, const char* list) {
    CMD_S_BonusGameZuvIzovResult result{
        .UserID = kMe, .ItemID = item, .ItemValue = value, .Result = 1, .Score = score, .FishScore = 10'000 + score};
    result.ListValue = list;
    return result;
  }
};

TEST_F(Pick, OnePickLocksTheBoardAndTheAnswerOpensThePickedChestFirst) {
  Begin(5);
  ASSERT_TRUE(world.FindComponent<BonusGameZuvIzovManager>());
  EXPECT_EQ(panel().itemCount(), 5);
  EXPECT_EQ(panel().shownMoney(), 1000);
  panel().onItemClick(2);
  EXPECT_TRUE(panel().locked());

  // The picked chest shows what the server says it won, even where the list says otherwise.
  sink().dealBonusGameZuvIzovResult(Result(2, 7, 7000, "2,3,5,8,10"));
  world.Run(0.5);
  EXPECT_EQ(panel().ItemText(2), "x7");
  EXPECT_FALSE(panel().IsItemOpen(0));
  world.Run(0.6);
  EXPECT_EQ(panel().ItemText(0), "x2");
  EXPECT_EQ(panel().ItemText(4), "x10");
  world.Run(1);
  EXPECT_EQ(panel().shownMoney(), 7000);
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 17'000);
  // Counted, the win rises, then slams into the middle at fifteen times its size while the board slides away.
  world.Run(2);
  ASSERT_TRUE(panel().money());
  EXPECT_GT(panel().money()->scale().x, 10);
  EXPECT_EQ(panel().money()->parent(), &panel().node()) << "the win stays as the board leaves";
  world.Run(0.8);
  EXPECT_NEAR(panel().money()->scale().x, 2, 0.01);
  world.Run(4);
  EXPECT_TRUE(panel().node().IsActive());
  world.Run(2);
  EXPECT_FALSE(panel().node().IsActive()) << "the panel goes six seconds after the slam";
}

TEST_F(Pick, ARoundThatTheServerOrTheClockDecidedTakesNoLateTap) {
  // The player never picked and the server chose: while the win counts up, a tap must not pick in the closed round.
  Begin(8);
  sink().dealBonusGameZuvIzovResult(Result(4, 10, 10'000, "2,3,5,8,10"));
  world.Run(0.5);
  EXPECT_TRUE(panel().locked());
  panel().onItemClick(1);
  EXPECT_FALSE(panel().IsItemOpen(1));

  // The countdown runs out: the fifth chest opens on the screen, and a player who has not picked still may.
  Begin(9);
  world.Run(PickPanel::kCountdown + 0.5);
  EXPECT_TRUE(panel().IsItemOpen(BonusGameZuvIzovManager::kAutoOpenItem));
  EXPECT_FALSE(panel().locked());
  panel().onItemClick(1);
  EXPECT_TRUE(panel().locked());
}

TEST_F(Pick, AStrayAnswerClosesTheBoardAndPaysAndANewRoundOutlivesTheLastOnesEnd) {
  Begin(6, 2);
  EXPECT_FALSE(world.FindComponent<BonusGameZuvIzovManager>()) << "the floors are another board";
  Begin(6);
  sink().dealBonusGameZuvIzovResult(Result(9, 7, 7000, "2,3,x"));
  world.Run(0.2);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(panel().IsItemOpen(i));
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 17'000) << "the round is paid all the same";
  world.Run(0.5);
  EXPECT_FALSE(panel().node().IsActive()) << "nothing is left to tap: the board closes";

  Begin(8);
  sink().dealBonusGameZuvIzovResult(Result(1, 3, -5, ""));
  world.Run(2.5);
  EXPECT_EQ(panel().shownMoney(), 0) << "a negative win counts to nothing";
  // A new round starts while the last one is on its way out: it stays.
  Begin(7);
  world.Run(9);
  EXPECT_TRUE(panel().node().IsActive());
  EXPECT_FALSE(panel().locked());
  EXPECT_FALSE(panel().IsItemOpen(1));
}

}  // namespace
}  // namespace ZUVI
