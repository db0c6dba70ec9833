// A CC2D fish turned to stone shows its kind's stone picture while the stone lasts, and its own again after.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "fish/bosses/cc_effect_stone.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct StoneLooks : CCRoom {
  StoneLooks() : CCRoom(1001) {}
};

TEST_F(StoneLooks, AStoneFishWearsItsKindsStonePictureUntilTheStoneEnds) {
  HoldFish({{10, {640, 360}}});
  BaseObject& fish = *FishManager::Instance().Find(10);
  Sprite& sprite = *fish.node().GetBelow<Sprite>();
  const Picture own = sprite.picture();
  ASSERT_TRUE(CCEffectStone::instance());
  const auto stone = CCEffectStone::instance()->StoneOf(FISH_KIND_3);
  ASSERT_TRUE(stone);

  fish.Stone(2);
  EXPECT_EQ(sprite.picture(), *stone);
  fish.Hurt();
  EXPECT_EQ(sprite.picture(), *stone) << "a hit does not break the stone";
  world.Run(2.1);
  EXPECT_EQ(sprite.picture(), own);
  EXPECT_FALSE(CCEffectStone::instance()->StoneOf(99)) << "a kind beyond the list keeps its look";
  EXPECT_FALSE(CCEffectStone::instance()->StoneOf(-1));
}

}  // namespace
}  // namespace ZUVI
