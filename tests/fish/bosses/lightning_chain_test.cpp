// The lightning chain in the CC2D room: each confirmed fish joins its user's chain once, under a counter that
// counts them, and the awards are kept until the chain's time is over and then paid together.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "fish/bosses/lightning_chain.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

// Plays the server's part for a second player's lightning chain and follows it from the first
// catch to the payout. Catch results add fish to the chain of the user they name, while the end
// message only starts a countdown; the fish and the money are settled when it runs out. The order
// matters: the chain is opened first, and each later end message sets the countdown anew.
constexpr std::int32_t kMe = 901, kOther = 902;

struct ChainRoom : CCRoom {
  ChainRoom() : CCRoom(kMe, {{kOther, 3}}) {
    std::vector<CMD_S_FishTrace> traces;
    // The three fish share one trace and one kind, so only their ids tell them apart.
    for (int id : {10, 11, 12})
      traces.push_back({.init_pos = {{{-100, 360}, {640, 360}, {1380, 360}}},
                        .init_count = 3,
                        .fish_kind = FISH_KIND_3,
                        .fish_id = id});
    sink().dealAddFishInfo(traces);
    world.Run(2);
  }
  LightningChain& chain() { return *LightningChain::Instance(); }
  // The money is the user's balance after the catch, not the award alone, as the final check
  // shows.
  CMD_S_SpecialSkillCatchFishResult Caught(int seat, std::int32_t user, int fish, std::int64_t money) {
    return {.user_id = user,
            .chair_id = seat,
            .fish_id = fish,
            .fish_kind = 2,
            .skill_kind = 5,
            .fish_score = 40,
            .user_score = money};
  }
};

TEST_F(ChainRoom, EachConfirmedFishJoinsItsUsersChainOnceAndThePayComesAtTheEnd) {
  chain().UseLightningChain(77, kOther);
  // The five seconds start here, before any catch has arrived; fish caught during the wait still
  // join.
  chain().EndEffectOfLightningChain(kOther, 5);
  sink().dealSpecialSkillCatchFish(Caught(3, kOther, 10, 5'040));
  sink().dealSpecialSkillCatchFish(Caught(3, kOther, 10, 5'040));
  sink().dealSpecialSkillCatchFish(Caught(3, kOther, 11, 5'080));
  // Skill kind 4 instead of 5, so fish 12 stays out of the chain.
  sink().dealSpecialSkillCatchFish({.chair_id = 3, .fish_id = 12, .skill_kind = 4});
  EXPECT_EQ(chain().ChainOf(kOther), (std::vector<int>{10, 11})) << "once each, and only the chain's kind";
  EXPECT_EQ(chain().CountShown(kOther), 2);
  EXPECT_TRUE(chain().ChainOf(kMe).empty()) << "another user's chain is its own";
  world.Run(0.1);
  EXPECT_TRUE(world.Find("LightningChainRay"));
  EXPECT_TRUE(FishManager::Instance().Find(10)->IsAlive()) << "held until the chain pays";

  // A second end restarts the wait.
  world.Run(3);
  // About 3.1 s in, so the end moves from 5 s to about 8.1 s. The check at 7.1 s finds the chain
  // running, and the one at 10.1 s finds it over.
  chain().EndEffectOfLightningChain(kOther, 5);
  world.Run(4);
  EXPECT_TRUE(chain().IsRunning(kOther));
  world.Run(3);
  EXPECT_FALSE(chain().IsRunning(kOther));
  // The last balance received, 5,080, and not the sum of the results.
  EXPECT_EQ(GameTableUI::Instance()->getPlayerFromSeatNo(3)->money(), 5'080);
  // The fish may be dead but still registered or already gone; both count as caught.
  EXPECT_FALSE(FishManager::Instance().Find(10) && FishManager::Instance().Find(10)->IsAlive());
  EXPECT_FALSE(world.Find("LightningChainSphere")) << "cleared with its chain";
}

}  // namespace
}  // namespace ZUVI
