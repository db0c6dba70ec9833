// The arena's panels: the match is played with the normal cannon in every hand; the result crowns its winners and names
// them, says so when nobody wins rather than keeping the last match's line, and shows one row a seat; an end that comes
// during the ready countdown starts no match.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "fish/bosses/boss_guns.h"
#include "fish/room/arena_layer.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "framework/language/tr.h"
#include "net/config/fish_room_entry.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 841, kOther = 842;

struct Arena : CCRoom {
  Arena() : CCRoom(kMe, {{kOther, 3}}) {}
  DauTruongLayer& layer() { return *DauTruongLayer::Instance(); }
  void Begin(int ready = 5) {
    CMD_S_AreaBegin begin{.awardValue = 50'000, .startScore = 10'000, .timeReady = ready * 1000, .timePlay = 60'000};
    begin.users = {{kMe, "Me"}, {kOther, "Other"}};
    sink().dealAreaBonusDetail(begin);
  }
  void End(std::vector<CMD_S_Area_UserInfo> users) {
    CMD_S_AreaEnd end{.awardValue = 50'000, .timeShowEffect = 5000};
    end.users = std::move(users);
    sink().dealAreaBonusEnd(end);
  }
  std::string Winners() { return TextAt(layer().node(), "Result/Winners").GetText(); }
  int RowsShown() {
    int shown = 0;
    for (const Ref<Node>& row : layer().node().Find("Result/Rows")->ChildList()) shown += row->active();
    return shown;
  }
};

TEST_F(Arena, TheResultNamesItsWinnersAndAMatchWithoutOneSaysSo) {
  BossGuns::Instance()->SetGun(3, GUN_SKILL_MEDUSA);
  Begin();
  world.Run(5.5);
  EXPECT_TRUE(BattleManager::Instance().IsArenaPlaying);
  EXPECT_EQ(BossGuns::Instance()->GunType(3), 0) << "the match is played with the normal cannon";
  End({{kMe, 300, 0, 90'000, "Me"}, {kOther, 900, 1, 4'000'000, "Other"}});
  world.Run(0.1);
  EXPECT_EQ(Winners(), Tr("key_dautruong_end_intro", "Other", "50,000"));
  EXPECT_EQ(RowsShown(), 2);
  std::vector<Ref<Node>> rows = layer().node().Find("Result/Rows")->ChildList();
  std::erase_if(rows, [](const Ref<Node>& row) { return !row->active(); });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(TextAt(*rows[0], "Name").GetText(), "Me") << "the rows keep the server's order, a loser before a winner";
  EXPECT_EQ(TextAt(*rows[1], "Name").GetText(), "Other");
  world.Run(6.1);
  EXPECT_FALSE(BattleManager::Instance().IsArenaPlaying);
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 90'000);

  Begin();
  world.Run(5.5);
  std::vector<CMD_S_Area_UserInfo> many;
  for (int i = 0; i < 9; ++i) many.push_back({kOther + i, 100 * i, 0, 1000, "P" + std::to_string(i)});
  End(many);
  world.Run(0.1);
  EXPECT_EQ(Winners(), Tr("key_arena_no_winner"));
  EXPECT_EQ(RowsShown(), static_cast<int>(DauTruongLayer::kResultRows));
}

TEST_F(Arena, AnEndDuringTheReadyCountdownStartsNoMatchAndPaysTheOwnWinnerAtOnce) {
  Begin();
  world.Run(2);
  End({{kMe, 500, 1, 20'000, "Me"}});
  EXPECT_EQ(BattleManager::Instance().CurrentMoney, 70'000) << "the award is spendable at once";
  world.Run(4);
  EXPECT_FALSE(BattleManager::Instance().IsArenaPlaying) << "the ready countdown was replaced";
  world.Run(3.1);
  EXPECT_EQ(GameTableUI::Instance()->Me()->money(), 70'000) << "the coins show it with the award's coins";
}

TEST_F(Arena, EveryCannonPlaysTheMatchAtTheRoomsFirstBet) {
  FishRoomEntry::Instance().listBulletValue = {1000, 2000, 5000, 10'000};
  GameTableUI& table = *GameTableUI::Instance();
  table.getPlayerFromSeatNo(0)->SetBet(5000);
  table.getPlayerFromSeatNo(3)->SetBet(10'000);
  Begin(1);
  world.Run(1.5);
  ASSERT_TRUE(BattleManager::Instance().IsArenaPlaying);
  for (const int seat : {0, 3}) EXPECT_EQ(table.getPlayerFromSeatNo(seat)->gun()->bet, 1000) << seat;
  table.getPlayerFromSeatNo(0)->SetBet(2000);
  End({{kMe, 500, 0, 9'000, "Me"}});
  world.Run(6);
  EXPECT_FALSE(BattleManager::Instance().IsArenaPlaying);
  EXPECT_EQ(table.Me()->gun()->bet, 1000) << "and the room's cannons go back to it";
  FishRoomEntry::Instance().listBulletValue.clear();
}

TEST_F(Arena, TheMatchsCoinsOweNothingForOwnShotsFiredBeforeIt) {
  GamePlayer& me = *GameTableUI::Instance()->Me();
  // Two shots that the server has not echoed yet were paid from the seat's own coins.
  me.PayShot(1, 10);
  me.PayShot(2, 10);
  Begin(1);
  world.Run(1.5);
  ASSERT_TRUE(BattleManager::Instance().IsArenaPlaying);
  EXPECT_EQ(me.money(), 10'000) << "the start coins, whole";
  // After the match the seat's own coins come back as the server counts them.
  End({{kMe, 500, 0, 99'980, "Me"}});
  world.Run(6);
  EXPECT_EQ(me.money(), 99'980);
}

}  // namespace
}  // namespace ZUVI
