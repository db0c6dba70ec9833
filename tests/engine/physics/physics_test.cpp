/*
 * Checks ray and point queries against shapes whose hits can be worked out by hand, then against a
 * plain loop over a crowd of random colliders, and last checks contact events on a spinning wheel.
 * The queries go through the physics service, while the colliders belong to nodes of a world made
 * by each test. Nodes are moved, switched off and added between queries, so the answers have to
 * follow the scene and not an earlier state of it.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

// The type of `size` picks the shape: a float makes a sphere of that radius, a Vec3 a box of those
// full side lengths.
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

  // The turned box has its side of 4 along the ray, so its front is at 5 - 4 / 2 = 3. The sphere's
  // radius doubles with its scale, which puts its front at 9 - 2 = 7.
  const auto hits = physics.RaycastAll(ray, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 3, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 7, 1e-4f);
  EXPECT_EQ(&physics.Raycast(ray, 20)->collider->node(), &box);
  EXPECT_EQ(&physics.Raycast(ray, 20, LayerBit(0))->collider->node(), &sphere);
  EXPECT_FALSE(physics.Raycast(ray, 2.9f));
  EXPECT_FALSE(physics.Raycast({Vec3(0), -kForward}, 20));
  // Turned, the box reaches only 0.5 to either side, so a ray at x 1 misses it; unturned it would
  // reach 2 and be hit.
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
  // Mirrored across and flattened to no depth: a matrix with a zero scale has no inverse, yet the
  // point queries must still find the box.
  front.SetScale({-1, 1, 0});

  EXPECT_EQ(&physics.AtPoint({100, 100})->node(), &front);
  EXPECT_EQ(&physics.AtPoint({100, 100}, {~0u, "Boss"})->node(), &back);
  // This point is about 85 from the centre along the box's slanted length, within its half of 100
  // but outside the sphere's radius of 30. The point (160, 100) is about 42 off the box's long
  // axis, which reaches only 10, and 60 from the sphere.
  EXPECT_EQ(physics.AllAtPoint({160, 160}).size(), 1u);
  EXPECT_FALSE(physics.AtPoint({160, 100}));
  front.SetActive(false);
  EXPECT_FALSE(physics.AtPoint({160, 160}));
}

/// A busy sea, turned and scaled every way, with a few shapes larger than many fish, asked along rays from a camera
/// and from anywhere, and under points, as fish come, move and go: the grid finds what a pass over all of them does.
TEST(Physics, TheGridFindsWhatAPassOverEveryColliderFinds) {
  World world;
  auto& physics = Service<Physics>();
  Random& random = Rng();
  const auto somewhere = [&] { return Vec3(random.Real(-8, 8), random.Real(-4.5f, 4.5f), random.Real(2, 10)); };
  std::vector<Node*> sea;
  const auto add = [&] {
    Node& fish = world.scene().AddChild("Fish");
    fish.SetPosition(somewhere());
    fish.SetEuler({random.Real(0, 360), random.Real(0, 360), random.Real(0, 360)});
    fish.SetScale(random.Int(0, 4) == 0 ? Vec3(random.Real(0.5f, 2), random.Real(0.5f, 2), 1) : Vec3(1));
    fish.SetLayer(random.Int(0, 5) == 0 ? 9 : 0);
    const float large = random.Int(0, 40) == 0 ? 6.0f : 1.0f;
    if (random.Int(0, 2) == 0) {
      fish.Add<Collider>(large * Vec3(random.Real(0.2f, 1.5f), random.Real(0.2f, 1.5f), random.Real(0.2f, 1.5f)));
    } else {
      fish.Add<Collider>(large * random.Real(0.1f, 1));
    }
    sea.push_back(&fish);
  };
  for (int i = 0; i < 300; ++i) add();

  struct Found {
    const Collider* collider;
    float distance;
    // Gives both the order that sorting needs and the equality that the checks need. Distances are
    // compared exactly, with no tolerance.
    auto operator<=>(const Found&) const = default;
  };
  // A pass over every live collider, in the order they came.
  const auto along = [&](const Ray& ray, float length, QueryFilter filter) {
    std::vector<Found> all;
    for (Node* fish : sea) {
      const Collider& collider = *fish->Get<Collider>();
      if ((filter.layers & LayerBit(fish->layer())) == 0) continue;
      if (const auto distance = collider.Intersect(ray); distance && *distance <= length) {
        all.push_back({&collider, *distance});
      }
    }
    return all;
  };
  const auto under = [&](Vec2 point) {
    std::vector<const Collider*> all;
    for (Node* fish : sea) {
      if (const Collider& collider = *fish->Get<Collider>(); collider.Contains(point)) all.push_back(&collider);
    }
    return all;
  };
  // Sorts both lists alike, by address first, so that the order in which the grid reports its hits
  // does not matter.
  const auto sorted = [](auto list) {
    std::ranges::sort(list);
    return list;
  };

  // A failed ASSERT leaves only this lambda, not the test, so the frames after it still run.
  const auto ask = [&] {
    const Vec3 camera(0, 1, -3);
    for (int i = 0; i < 300; ++i) {
      const bool fromCamera = i < 200;
      const Vec3 origin = fromCamera ? camera : somewhere();
      const Vec3 axes[] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
      // From ray 200 on, three in every ten run straight along an axis, with two components of the
      // direction zero: ray 201 goes down, for one.
      const Vec3 direction = fromCamera   ? Normalized(somewhere() - camera)
                             : i % 10 < 3 ? axes[i % 10]
                                          : Normalized(somewhere() - origin);
      const Ray ray{origin, direction};
      const float length = i % 7 == 0 ? 6.0f : 20.0f;
      const QueryFilter filter = i % 5 == 0 ? QueryFilter(LayerBit(9)) : QueryFilter();

      const std::vector<Found> expected = along(ray, length, filter);
      std::vector<Found> got;
      for (const RayHit& hit : physics.RaycastAll(ray, length, filter))
        got.push_back({hit.collider.get(), hit.distance});
      ASSERT_EQ(sorted(got), sorted(expected)) << "ray " << i;
      // Is the end of the list when nothing was hit, so it may be read only once the check below
      // has shown that both sides agree.
      const auto nearest = std::ranges::min_element(expected, {}, &Found::distance);
      const std::optional<RayHit> hit = physics.Raycast(ray, length, filter);
      ASSERT_EQ(hit.has_value(), nearest != expected.end()) << "ray " << i;
      if (hit) EXPECT_EQ(hit->collider.get(), nearest->collider) << "ray " << i;
    }
    for (int i = 0; i < 300; ++i) {
      const Vec2 point(somewhere());
      const std::vector<const Collider*> expected = under(point);
      std::vector<const Collider*> got;
      for (const Ref<Collider>& collider : physics.AllAtPoint(point)) got.push_back(collider.get());
      ASSERT_EQ(sorted(got), sorted(expected)) << "point " << i;
      const auto front =
          std::ranges::min_element(expected, {}, [](const Collider* collider) { return collider->WorldCentre().z; });
      const Ref<Collider> atPoint = physics.AtPoint(point);
      ASSERT_EQ(static_cast<bool>(atPoint), front != expected.end()) << "point " << i;
      if (atPoint) EXPECT_EQ(atPoint.get(), *front) << "point " << i;
    }
  };

  for (int frame = 0; frame < 4; ++frame) {
    world.Step();
    ask();
    // Some go within the frame, after its first query, and more come in.
    for (int i = 0; i < 20; ++i) {
      const std::size_t gone = random.Index(sea.size());
      // Only switched off, not destroyed. It must leave the list as well, since the plain passes
      // do not look at whether a node is active.
      sea[gone]->SetActive(false);
      sea.erase(sea.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    ask();
    for (int i = 0; i < 10; ++i) add();
    // Nothing has stepped the world since the fish were added, so new colliders must be found
    // within the same frame. The list goes from 300 to 280 to 290 in the first round.
    ask();
    for (Node* fish : sea) fish->SetPosition(somewhere());
  }
}

TEST(Physics, AWheelCoastsTheSameAndClicksEveryPegAtAnyTimeScale) {
  for (const float timeScale : {1.0f, 20.0f}) {
    World world;
    world.clock().SetTimeScale(timeScale);
    Node& wheel = world.scene().AddChild("Wheel");
    // The pegs are 22.5 degrees apart and begin half a gap in, so the pointer at the top starts
    // midway between two of them, and ends so after any whole number of gaps.
    for (int peg = 0; peg < 16; ++peg) AddShape(wheel, Vec3(DirectionOf(22.5f * peg + 11.25f) * 240.0f, 0), 5.0f);
    int clicks = 0;
    AddShape(world.scene(), {0, 240, 0}, Vec3(8, 30, 0)).Need<Collider>().entered.Connect(&wheel, [&] { ++clicks; });

    // The expected values fit a speed that decays at 1 a second: the wheel coasts 900 / 1 = 900
    // degrees in all, which is 40 gaps of 22.5 and leaves it at 180. After 15 seconds less than a
    // thousandth of a degree remains.
    wheel.Add<RigidBody>(1.0f).SetAngularVelocity(-900);
    world.Run(15);
    EXPECT_NEAR(wheel.angle(), 180, 0.1f);
    EXPECT_EQ(clicks, 40);
  }
}

}  // namespace
}  // namespace ZUVI
