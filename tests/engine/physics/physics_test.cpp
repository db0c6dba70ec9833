#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

template <class Size>
Node& AddShape(Node& parent, Vec3 position, Size size) {
  Node& node = parent.AddChild("Shape");
  node.SetPosition(position);
  node.Add<Collider>(size);
  return node;
}

TEST(Physics, RaysMeetTurnedBoxesAndSpheresNearestFirst) {
  World world;
  auto& physics = Service<Physics>();
  Node& sphere = AddShape(world.scene(), {0, 0, 9}, 1.0f);
  sphere.SetScale(2);
  Node& box = AddShape(world.scene(), {0, 0, 5}, Vec3(4, 1, 1));
  box.SetEuler({0, 90, 0});
  box.SetLayer(9);
  const Ray ray{Vec3(0), kForward};

  const auto hits = physics.RaycastAll(ray, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 3, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 7, 1e-4f);
  EXPECT_EQ(&physics.Raycast(ray, 20)->collider->node(), &box);
  EXPECT_EQ(&physics.Raycast(ray, 20, LayerBit(0))->collider->node(), &sphere);
  EXPECT_FALSE(physics.Raycast(ray, 2.9f));
  EXPECT_FALSE(physics.Raycast({Vec3(0), -kForward}, 20));
  EXPECT_FALSE(physics.Raycast({{1, 0, 0}, kForward}, 20, LayerBit(9)));

  box.Destroy();
  sphere.SetX(50);
  world.Step();
  EXPECT_FALSE(physics.Raycast(ray, 20));
  EXPECT_TRUE(physics.Raycast({{50, 0, 0}, kForward}, 20));
}

TEST(Physics, PointsFindTheFrontShapeOfATag) {
  World world;
  auto& physics = Service<Physics>();
  Node& back = AddShape(world.scene(), {100, 100, 5}, 30.0f);
  back.SetTag("Boss");
  Node& front = AddShape(world.scene(), {100, 100, 1}, Vec3(200, 20, 0));
  front.SetAngle(45);
  front.SetScale({-1, 1, 0});

  EXPECT_EQ(&physics.AtPoint({100, 100})->node(), &front);
  EXPECT_EQ(&physics.AtPoint({100, 100}, {~0u, "Boss"})->node(), &back);
  EXPECT_EQ(physics.AllAtPoint({160, 160}).size(), 1u);
  EXPECT_FALSE(physics.AtPoint({160, 100}));
  front.SetActive(false);
  EXPECT_FALSE(physics.AtPoint({160, 160}));
}

TEST(Physics, AWheelCoastsTheSameAndClicksEveryPegAtAnyTimeScale) {
  for (const float timeScale : {1.0f, 20.0f}) {
    World world;
    world.clock().SetTimeScale(timeScale);
    Node& wheel = world.scene().AddChild("Wheel");
    for (int peg = 0; peg < 16; ++peg) AddShape(wheel, Vec3(DirectionOf(22.5f * peg + 11.25f) * 240.0f, 0), 5.0f);
    int clicks = 0;
    AddShape(world.scene(), {0, 240, 0}, Vec3(8, 30, 0)).Need<Collider>().entered.Connect(&wheel, [&] { ++clicks; });

    wheel.Add<RigidBody>(1.0f).SetAngularVelocity(-900);
    world.Run(15);
    EXPECT_NEAR(wheel.angle(), 180, 0.1f);
    EXPECT_EQ(clicks, 40);
  }
}

}  // namespace
}  // namespace ZUVI
