// The room's pooled effects: nets and coins are made when the room opens and come back once they have played.
#include <gtest/gtest.h>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_effect.h"
#include "fish/weapons/effect_pool.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 851;

struct EffectPools : CCRoom {
  EffectPools() : CCRoom(kMe) {}
  EffectPool& pool() { return world.Service<EffectPool>(); }
};

TEST_F(EffectPools, AFreeCopyComesBackOldestFirstAndABusyRingGrowsUpToItsMost) {
  Node& layer = EffectLayer();
  const int nets = pool().Count("BulletNet");
  EXPECT_EQ(nets, 120) << "made when the room opened";
  // Every net is free: the first two taken are the two that have waited longest, and differ.
  Node* first = pool().Take("BulletNet", layer, nets);
  Node* second = pool().Take("BulletNet", layer, nets);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->active());
  // With all of them showing, a ring without a most grows; one at its most takes the oldest again.
  for (int i = 2; i < nets; ++i) pool().Take("BulletNet", layer, nets);
  EXPECT_EQ(pool().Take("BulletNet", layer, nets), first);
  EXPECT_EQ(pool().Count("BulletNet"), nets);
  Node* made = pool().Take("BulletNet", layer);
  EXPECT_NE(made, second) << "the oldest still shows";
  EXPECT_EQ(pool().Count("BulletNet"), nets + 1);
  // A net that has faded is free again.
  world.Run(1);
  EXPECT_FALSE(second->active());
  EXPECT_EQ(pool().Take("BulletNet", layer), second);
  EXPECT_EQ(pool().Take("NoSuchEffect", layer), nullptr);
}

TEST_F(EffectPools, ACatchsCoinsAndAmountGoBackToThePoolWhenTheyHavePlayed) {
  Node& layer = EffectLayer();
  const int coins = pool().Count("My_PlayNormalCoin"), amounts = pool().Count("My_PlayNormalTextCoin");
  EXPECT_GT(coins, 0);
  const int children = layer.ChildCount();
  const auto shown = [&] {
    int count = 0;
    for (const auto& child : layer.children()) count += child->active() && child->name() == "My_PlayNormalCoin";
    return count;
  };
  for (int catches = 0; catches < 3; ++catches) {
    PlayCoinEffect(layer, {640, 360}, {265, 44}, 10, 1'000, true);
    PlayCoinEffect(layer, {640, 360}, {265, 44}, 10, 5'000, true, CoinTier::Super);
    EXPECT_EQ(shown(), 11) << "a normal catch's ten counted coins fly eleven; a grand one bursts where it was won";
    // The last coin leaves at most ten waits of 0.3 s after the first, and flies 1.2 s.
    world.Run(4.5);
  }
  EXPECT_EQ(layer.ChildCount(), children) << "nothing was made";
  EXPECT_EQ(pool().Count("My_PlayNormalCoin"), coins);
  EXPECT_EQ(pool().Count("My_PlayNormalTextCoin"), amounts);
  EXPECT_EQ(shown(), 0) << "every coin is back";
}

TEST_F(EffectPools, EverySeatFliesTheOneCoinTemplateAndShowsItsGrandAmountWhite) {
  Node& layer = EffectLayer();
  const auto shownCoins = [&] {
    std::vector<Node*> coins;
    for (const auto& child : layer.children())
      if (child->active() && child->name() == "My_PlayNormalCoin") coins.push_back(child.get());
    return coins;
  };
  PlayCoinEffect(layer, {640, 360}, {1000, 676}, 3, 300, false);
  const std::vector<Node*> others = shownCoins();
  ASSERT_EQ(others.size(), 4u) << "another seat's coins are the own seat's template";
  EXPECT_NE(others[0]->GetBelow<Sprite>()->color(), (Color{1, 1, 1, 1})) << "silver";
  world.Run(4.5);
  PlayCoinEffect(layer, {640, 360}, {265, 44}, 3, 300, true);
  for (Node* coin : shownCoins()) EXPECT_EQ(coin->GetBelow<Sprite>()->color(), (Color{1, 1, 1, 1})) << "gold again";
  world.Run(4.5);
  PlayGrandAmount(layer, 90'000, false, {640, 360});
  Node* grand = nullptr;
  for (const auto& child : layer.children())
    if (child->active() && child->name() == "My_PlaySupperTextCoin") grand = child.get();
  ASSERT_TRUE(grand);
  EXPECT_EQ(grand->At<Label>("Amount").color(), (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace ZUVI
