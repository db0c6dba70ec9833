/*
 * Covers the view from above: how a moving fish is turned and scaled, how the clock chooses a
 * floor, and how the floor's brightness fades. The fade tests share a fixture that builds a floor
 * with one sprite and lets the world run briefly before TweenBright is called.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/fish_kinds.h"
#include "fish/objects/fish_mover.h"
#include "fish/weapons/background_dynamic_2d.h"

namespace ZUVI {
namespace {

TEST(TopView, AFishSeenFromAboveHeadsAlongItsWayWithItsBackToTheCamera) {
  World world;
  Node& fish = world.scene().AddChild("fish");
  FishMover& mover = fish.Add<FishMover>();
  mover.fromAbove = true;
  mover.Play({{0, 0, 0}, {100, 100, 0}, {200, 200, 0}}, 10);
  world.Run(1);
  // The model's head points along local +z and its back along local +y, so turning these axes by
  // the world rotation shows where they face.
  const Vec3 head = fish.WorldRotation() * Vec3(0, 0, 1), back = fish.WorldRotation() * Vec3(0, 1, 0);
  EXPECT_NEAR(head.x, 0.7071f, 1e-3);
  EXPECT_NEAR(head.y, 0.7071f, 1e-3);
  EXPECT_NEAR(back.z, -1, 1e-3) << "the camera looks along +z";
}

TEST(TopView, KindsSwimAtTheirOwnSizes) {
  const std::pair<int, float> cases[] = {{0, 1.5f}, {20, 3.8f}, {21, 3.8f}, {23, 1},
                                         {29, 2},   {35, 1},    {40, 1},    {-1, 1}};
  for (const auto& [kind, scale] : cases) EXPECT_EQ(TopFishScale(kind), scale) << kind;
}

TEST(TopView, TheClocksSecondPicksTheFloorAndASwitchNeverKeepsIt) {
  EXPECT_EQ(BackgrounDynamic2D::IndexAt(47, 3), 2);
  EXPECT_EQ(BackgrounDynamic2D::IndexAt(12, 1), 0);
  // second, current, templates -> next
  const std::tuple<int, int, int, int> cases[] = {{47, 2, 3, 0}, {47, 0, 3, 2}, {46, 1, 3, 2}, {10, 0, 2, 1}};
  // The second modulo the template count picks the floor, and a pick equal to the current one
  // moves on by one, wrapping round: 47 % 3 = 2 while 2 is showing gives 0.
  for (const auto& [second, current, templates, next] : cases)
    EXPECT_EQ(BackgrounDynamic2D::NextIndex(second, current, templates), next) << second << " " << current;
}

struct Floor : testing::Test {
  Floor() {
    // The current colour is static and outlives a fixture, so it is cleared to keep one test's
    // fade out of the next.
    MemBackgrounDynamic2D::colorCurent.reset();
    Node& node = world.scene().AddChild("floor");
    sprite = &node.AddChild("Floor").Add<Sprite>();
    floor = &node.Add<MemBackgrounDynamic2D>();
    floor->rateLoopEffect = 0;
    world.Run(0.1);
  }
  World world;
  Sprite* sprite = nullptr;
  MemBackgrounDynamic2D* floor = nullptr;
};

TEST_F(Floor, AFadeReachesItsColourAndSaysSoOnce) {
  int done = 0;
  floor->TweenBright(ModeSpeedBrightChange::Slow, ModeBright::Dark_Full, [&] { ++done; });
  world.Run(5);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(sprite->color().r, floor->colorDark.r, 0.05f);
  EXPECT_NEAR(MemBackgrounDynamic2D::colorCurent->b, floor->colorDark.b, 0.05f);
}

TEST_F(Floor, ANewFadeReplacesTheRunningOneWhoseCompletionNeverComes) {
  int first = 0, second = 0;
  floor->TweenBright(ModeSpeedBrightChange::Slow, ModeBright::Dark_Full, [&] { ++first; });
  // Long enough to start the slow fade but not to finish it, so its callback is still pending when
  // the second fade takes over.
  world.Run(0.2);
  floor->TweenBright(ModeSpeedBrightChange::Fast, ModeBright::Light_Full, [&] { ++second; });
  world.Run(5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(sprite->color().g, 1, 0.12f) << "a fast fade stops within twice its step";
}

}  // namespace
}  // namespace ZUVI
