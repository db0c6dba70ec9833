// The small CC2D fish that stop now and then to eat: never in their first ninety ticks, never during a tide, still
// while they eat and on their way again half a second later.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "fish/bosses/special_animation.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/spawn_manager.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct EatingFish : CCRoom {
  EatingFish() : CCRoom(1001) {
    const std::vector<CMD_S_FishTrace> traces{{.init_pos = {{{-100, 360}, {640, 360}, {1380, 360}}},
                                               .init_count = 3,
                                               .fish_kind = FISH_KIND_3,
                                               .fish_id = 7}};
    sink().dealAddFishInfo(traces);
    world.Run(0.1);
    fish = FishManager::Instance().Find(7);
    eater = fish->node().Get<SpecialAnimation>();
    // The test gives the ticks itself.
    eater->Stop("eat ticks");
  }
  /// Ticks until the fish starts to eat; the number of ticks, or -1.
  int TickUntilEating(int most = 2000) {
    for (int i = 1; i <= most; ++i) {
      eater->UpdateTime();
      if (eater->pauseUpdate) return i;
    }
    return -1;
  }
  BaseObject* fish = nullptr;
  Ref<SpecialAnimation> eater;
};

TEST_F(EatingFish, StopsToEatOnlyAfterNinetyTicksAndSwimsOnHalfASecondLater) {
  ASSERT_TRUE(eater && eater->enabled());
  FishMover& mover = *fish->node().Get<FishMover>();
  for (int round = 0; round < 3; ++round) {
    const int ticks = TickUntilEating();
    ASSERT_GT(ticks, SpecialAnimation::kQuietTicks) << round;
    EXPECT_TRUE(mover.paused());
    EXPECT_EQ(fish->node().Get<Animator>()->CurrentState(), "Eat");
    EXPECT_EQ(eater->frame(), 0);
    const Vec3 where = fish->node().position();
    for (int i = 0; i < 50; ++i) eater->UpdateTime();
    EXPECT_EQ(eater->frame(), 0) << "ticks change nothing while it eats";
    world.Run(0.3);
    EXPECT_EQ(fish->node().position(), where) << "still while it eats";
    world.Run(0.25);
    EXPECT_FALSE(mover.paused());
    EXPECT_FALSE(eater->pauseUpdate);
    EXPECT_EQ(fish->node().Get<Animator>()->CurrentState(), "Swim");
  }
}

TEST_F(EatingFish, NeverEatsDuringATideOrOnceDead) {
  SpawnManager* spawner = SpawnManager::current();
  ASSERT_NE(spawner, nullptr);
  spawner->isPlayCaTran = true;
  for (int i = 0; i < 500; ++i) eater->UpdateTime();
  EXPECT_EQ(eater->frame(), 0);
  EXPECT_FALSE(eater->pauseUpdate);
  spawner->isPlayCaTran = false;

  fish->Die();
  for (int i = 0; i < 2000; ++i) eater->UpdateTime();
  EXPECT_FALSE(eater->isEating());
  EXPECT_EQ(fish->node().Get<Animator>()->CurrentState(), "Swim");
}

TEST_F(EatingFish, IceThatComesDuringTheMealKeepsTheFishStill) {
  ASSERT_GT(TickUntilEating(), 0);
  fish->Freeze(3);
  world.Run(0.6);
  EXPECT_TRUE(fish->node().Get<FishMover>()->paused());
  world.Run(3);
  EXPECT_FALSE(fish->node().Get<FishMover>()->paused());
}

}  // namespace
}  // namespace ZUVI
