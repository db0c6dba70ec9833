// The coin bursts: the wheel's explosion starts five coins together every step, and a bouncing coin's curve bends
// away from its cannon before it reaches it.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_burst.h"
#include "fish/weapons/coin_effect.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

TEST(CoinEffectCurve, BendsAwayFromTheCannonOnEitherSide) {
  struct Case {
    Vec3 to;
    std::array<Vec3, 4> points;
  };
  const Case cases[] = {
      {{0, 0, 0}, {Vec3(10, 5, 0), Vec3(12, 4.5f, 0), Vec3(9, 9, 0), Vec3(0, 0, 0)}},
      {{20, 10, 0}, {Vec3(10, 5, 0), Vec3(8, 5.5f, 0), Vec3(11, 1, 0), Vec3(20, 10, 0)}},
  };
  for (const Case& c : cases) EXPECT_EQ(CoinEffect::ControlPoints(Vec3(10, 5, 0), c.to), c.points);
}

TEST(CoinFlight, CurvesThroughAPointThreeQuartersBackLiftedByItsDistanceOrLoweredNearTheEdge) {
  struct Case {
    Vec2 from, to, control;
  };
  // On a screen 720 high the lift is kept between 72 and 240.
  const Case cases[] = {
      {{640, 400}, {265, 44}, {546.25f, 311 + 129.267f}},  // to the bottom-left cannon
      {{300, 100}, {300, 60}, {300, 90 + 72}},             // a short flight still lifts by a tenth
      {{1200, 200}, {0, 200}, {900, 200 + 240}},           // a long one by a third at most
      {{640, 640}, {640, 600}, {640, 630 - 72}},           // lifting would leave the band: it bends down
  };
  for (const Case& c : cases) {
    const Vec2 control = CoinFlightControl(c.from, c.to, 720);
    EXPECT_NEAR(control.x, c.control.x, 0.01f);
    EXPECT_NEAR(control.y, c.control.y, 0.01f);
  }
}

TEST(CoinEffectCurve, PassesThroughEveryPoint) {
  const std::vector<Vec3> points{Vec3(0), Vec3(1, 2, 0), Vec3(3, 1, 0)};
  EXPECT_EQ(PointOnCurve(points, 0), points[0]);
  EXPECT_EQ(PointOnCurve(points, 0.5f), points[1]);
  EXPECT_EQ(PointOnCurve(points, 1), points[2]);
}

struct CoinBursts : CCRoom {
  CoinBursts() : CCRoom(832) {}
  /// A coin at (600, 300) whose cannon is at (640, 40), in units of 60 pixels.
  CoinEffect& Coin() {
    Node& coin = EffectLayer().AddChild("coin");
    coin.SetPosition(Vec3(600, 300, 0));
    CoinEffect& effect = coin.Add<CoinEffect>();
    effect.unit = 60;
    effect.gunPos = Vec3(640, 40, 0);
    return effect;
  }
};

TEST_F(CoinBursts, TheExplosionStartsFiveCoinsTogetherAndTheLastOnesAfterAllTheSteps) {
  InstantiateCoinUI& pool = InstantiateCoinUI::Instance();
  world.Run(0.1);
  ASSERT_EQ(pool.dicCoin.size(), 150u);
  const auto shown = [&](int key) { return pool.dicCoin.at(key)->IsActive(); };
  for (int key = 0; key < 150; ++key) ASSERT_FALSE(shown(key));
  pool.CoinExplossion();
  world.Run(0.02);
  for (int key : {0, 30, 60, 90, 120}) EXPECT_TRUE(shown(key)) << key;
  for (int key : {1, 29, 59, 149}) EXPECT_FALSE(shown(key)) << key;
  world.Run(1.45);
  for (int key : {29, 59, 89, 119, 149}) EXPECT_TRUE(shown(key)) << key;
  EXPECT_NE(Vec2(pool.dicCoin.at(0)->position()), Vec2(0)) << "drifted away";
  world.Run(3);
  EXPECT_FALSE(shown(0)) << "hidden after its drift";
  pool.DisableAllCoin();
  for (int key : {0, 149}) EXPECT_EQ(pool.dicCoin.at(key)->position(), Vec3(0));
  pool.CoinExplossion();
  world.Run(0.02);
  EXPECT_TRUE(shown(0)) << "the pool serves the next explosion";
  EXPECT_EQ(pool.dicCoin.at(0)->scale(), Vec3(1));
}

TEST_F(CoinBursts, ACoinBouncesThenFliesToTheCannonAndGoes) {
  CoinEffect& effect = Coin();
  Node& coin = effect.node();
  const Ref<Node> alive(coin);
  world.Run(0.2);
  EXPECT_GT(coin.position().y, 300) << "bounced up";
  world.Run(1.5);
  EXPECT_TRUE(effect.outTime);
  world.Run(1.4);
  EXPECT_FALSE(alive) << "gone at the cannon";
}

TEST_F(CoinBursts, ACoinThatStopsBouncingEarlyFliesAtOnceFromTheStartOfItsCurve) {
  CoinEffect& effect = Coin();
  Node& coin = effect.node();
  effect.sleepThreshold = 1e9f;
  effect.gravity = -1e6f;
  world.Run(0.05);
  EXPECT_FALSE(effect.bouncing);
  EXPECT_FALSE(effect.outTime);
  EXPECT_GT(effect.currentPathPercent, 0);
  EXPECT_LT(glm::length(Vec2(coin.position()) - Vec2(600, 300)), 20) << "near the first point of its curve";
}

}  // namespace
}  // namespace ZUVI
