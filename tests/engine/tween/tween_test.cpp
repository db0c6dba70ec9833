/*
 * Runs tweens in a real world and checks what the nodes hold after a given stretch of world time.
 * Free functions make a tween, chained calls adjust it before the world next runs, and running the
 * world advances it. The fixture supplies the world, one node to move and the list of logged
 * errors. Values caught midway are compared with a tolerance, while many end values must match
 * exactly.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/tween/path.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

using testing::ElementsAre;

struct Tweening : testing::Test {
  LoggedErrors errors;
  World world;
  Node& node = world.scene().AddChild("Node");
};

TEST(Eases, FollowTheUsualCurves) {
  // The expected values are rounded to four places, which the tolerance of 1e-3 allows for.
  const std::tuple<const char*, float, float> kCases[] = {
      {"linear", 0.3f, 0.3f},           {"step", 0.99f, 0},
      {"in-sine", 0.5f, 0.2929f},       {"out-quad", 0.5f, 0.75f},
      {"in-out-cubic", 0.25f, 0.0625f}, {"out-quart", 0.5f, 0.9375f},
      {"in-quint", 0.5f, 0.0313f},      {"out-expo", 0.5f, 0.9688f},
      {"out-circ", 0.5f, 0.866f},       {"out-elastic", 0.15f, 1.3536f},
      {"out-back", 0.5f, 1.0877f},      {"in-out-back", 0.25f, -0.0997f},
      {"out-bounce", 0.5f, 0.7656f},
  };
  for (const auto& [name, t, expected] : kCases)
    EXPECT_NEAR(Evaluate(EaseNamed(name).value(), t), expected, 1e-3) << name;
  EXPECT_EQ(EaseNamed("in-out-bounce"), Ease::InOutBounce);
  EXPECT_FALSE(EaseNamed("out-"));
}

TEST_F(Tweening, StartsFromWhereTheNodeIsAfterTheDelayAndEndsExactly) {
  int completions = 0;
  const Tween tween = MoveXTo(node, 0.1f, 1).Eased(Ease::Linear).Delay(0.5f).OnComplete([&] { ++completions; });
  MoveYTo(node, 7, 0.25f);
  // The node moves after the tween is made but before its delay ends. The start is read at 0.5 s,
  // so the tween runs from 100.1 to 0.1 and stands halfway, at 50.1, after 1 s.
  node.SetX(100.1f);
  world.Run(1);
  EXPECT_NEAR(node.position().x, 50.1f, 0.01f);
  world.Run(0.5);
  EXPECT_EQ(node.position(), Vec3(0.1f, 7, 0));
  EXPECT_TRUE(tween.IsDone());
  // Completing a finished tween must not call its callback a second time.
  tween.Complete();
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndsSilentlyWithItsTargetOrOwner) {
  Node& owner = world.scene().AddChild("Owner");
  Node& doomed = world.scene().AddChild("Doomed");
  const Tween first = ScaleTo(doomed, 2, 1).OnComplete([] { FAIL(); });
  const Tween second = ScaleTo(node, 2, 1).OwnedBy(&owner).OnComplete([] { FAIL(); });
  // Losing the owner ends a tween although its target lives on, so the node's scale stays near 1
  // instead of reaching 2.
  owner.Destroy();
  doomed.Destroy();
  world.Run(2);
  EXPECT_TRUE(first.IsDone() && second.IsDone());
  EXPECT_LT(node.scale().x, 1.1f);
}

TEST_F(Tweening, CallbacksMayKillStartAndThrow) {
  // The callback kills the tween that is calling it and starts a hundred others while tweens are
  // being advanced. It runs once, so x stays near its start, and the new tweens still finish.
  MoveXTo(node, 10, 1).OnUpdate([&] {
    KillTweens(node);
    for (int i = 0; i < 100; ++i) MoveYTo(node, 5, 0.1f);
  });
  // This targets the scene, so the kill above does not reach it. One logged line after a whole
  // second shows that a throwing callback is not called again.
  FadeTo(world.scene(), 0, 1).OnUpdate([] { throw std::runtime_error("once"); });
  world.Run(1);
  EXPECT_LT(node.position().x, 1);
  EXPECT_EQ(node.position().y, 5);
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(Tweening, FiltersPickByTargetAndId) {
  MoveXTo(node, 10, 1).Id("walk");
  ScaleTo(node, 2, 1);
  FadeTo(node, 0, 1).Id("fade");
  // Both conditions must match: the scale tween shares the node but has no such id, and survives.
  KillTweens({node, "walk"});
  PauseTweens("fade");
  world.Run(2);
  EXPECT_EQ(Vec3(node.position().x, node.scale().x, node.opacity()), Vec3(0, 2, 1));
  EXPECT_TRUE(IsTweening(node));
  // A paused tween still counts as running, and completing it jumps to its end value.
  CompleteTweens(node);
  EXPECT_EQ(node.opacity(), 0);
  EXPECT_FALSE(IsTweening(node));
}

TEST_F(Tweening, TimeScalesMultiplyAndLoopsKeepTheirRemainder) {
  world.clock().SetTimeScale(10);
  SetTweenTimeScale(2);
  // The scales give 10 * 2 * 0.5 = 10 seconds of tween time in one second of world time, and 100
  // is units per second here, not a duration.
  MoveXTo(node, 30, 100).BySpeed().Eased(Ease::Linear).PingPong().SetTimeScale(0.5f);
  // Neither the clock's scale nor the tween scale applies, so one of its two seconds has passed.
  MoveYTo(node, 10, 2).Eased(Ease::Linear).Unscaled();
  // An even number of passes ends back at the start value.
  ScaleTo(node, 3, 0.01f).PingPong(4);
  world.Run(1);
  EXPECT_NEAR(node.position().x, 20, 0.01f);  // 1000 units: 33 passes, and 10 back
  EXPECT_NEAR(node.position().y, 5, 0.01f);
  EXPECT_EQ(node.scale().x, 1);
}

TEST_F(Tweening, TheDefaultCurveIsTakenWhenATweenIsMadeAndANamedOneIsKept) {
  EXPECT_EQ(DefaultEase(), Ease::OutQuad);
  Node& before = world.scene().AddChild("Before");
  Node& named = world.scene().AddChild("Named");
  Node& path = world.scene().AddChild("Path");
  MoveXTo(before, 100, 1);
  SetDefaultEase(Ease::OutExpo);
  MoveXTo(node, 100, 1);
  MoveXTo(named, 100, 1).Eased(Ease::Linear);
  // A path keeps an even pace whatever the default curve is, hence 50 at half time and not 96.9.
  FollowPath(path, {{0, 0, 0}, {100, 0, 0}}, 1);
  world.Run(0.5);
  EXPECT_NEAR(before.position().x, 75, 0.5f);
  EXPECT_NEAR(node.position().x, 96.9f, 0.5f);
  EXPECT_NEAR(named.position().x, 50, 0.5f);
  EXPECT_NEAR(path.position().x, 50, 0.5f);

  SetDefaultEase(Ease::OutQuad);
  Node& after = world.scene().AddChild("After");
  MoveXTo(after, 100, 1);
  world.Run(0.5);
  EXPECT_NEAR(after.position().x, 75, 0.5f);
  EXPECT_EQ(node.position().x, 100);
}

TEST_F(Tweening, RotationTakesTheShortWayOrEveryTurn) {
  node.SetAngle(350);
  // From 350 to 30 the short way is 40 degrees up, so halfway is 370, which reads as 10.
  RotateTo(node, 30, 1).Eased(Ease::Linear);
  world.Run(0.5);
  EXPECT_NEAR(node.angle(), 10, 0.1f);
  world.Run(0.5);
  // A relative turn is not shortened: half of 600 added to 30 is 330.
  RotateBy(node, 600, 1).Eased(Ease::Linear);
  world.Run(0.5);
  EXPECT_NEAR(node.angle(), 330, 0.1f);
}

TEST_F(Tweening, JoltsLeaveTheNodeAsItWasEvenWhenKilledOrOverlapping) {
  PunchScale(node, 0.5f, 1);
  const Tween shake = Shake(node, Vec3(9, 9, 0), 1);
  world.Run(0.25);
  EXPECT_NEAR(node.scale().x, 1.5f, 0.01f);
  // The second punch starts while the first holds the scale at 1.5. It must not take that as the
  // scale to return to, or the node would stay enlarged.
  PunchScale(node, 0.5f, 1);
  shake.Kill();
  world.Run(2);
  EXPECT_NEAR(node.scale().x, 1, 1e-4f);
  EXPECT_NEAR(glm::length(node.position()), 0, 1e-4f);
}

TEST_F(Tweening, APathReportsEveryWayPointOnceAndFacesAhead) {
  std::vector<int> reached;
  // The repeated point makes a segment of no length, which must still report its index and must
  // not spoil the facing.
  FollowPath(node, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {9, 0, 0}}, 0.02f, {.facing = Facing::Forward})
      .OnWayPoint([&](int index) { reached.push_back(index); });
  world.Run(1);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(node.position(), Vec3(9, 0, 0));
  EXPECT_NEAR((node.rotation() * kForward).x, 1, 1e-3f);
}

TEST(Paths, AreWalkedEvenlyThroughTheirPoints) {
  const Path path({{0, 0, 0}, {100, 50, 0}, {500, -100, 0}, {600, 0, 0}});
  EXPECT_NEAR(glm::distance(path.At(path.FractionOf(2)), Vec3(500, -100, 0)), 0, 0.01f);
  for (int step = 0; step < 20; ++step) {
    // Equal steps in the fraction must cover about equal distances, although the segments differ
    // greatly in length.
    EXPECT_NEAR(glm::distance(path.At(step / 20.0f), path.At((step + 1) / 20.0f)), path.length() / 20, 2) << step;
  }
  EXPECT_EQ(Path({{1, 2, 3}}).At(0.5f), Vec3(1, 2, 3));
}

TEST_F(Tweening, ATaskCanAwaitIt) {
  node.Add<Component>().Start([&]() -> Task {
    // The task resumes after the final value is set, so y copies exactly 4.
    co_await MoveXTo(node, 4, 0.5f);
    node.SetY(node.position().x);
  });
  world.Run(0.6);
  EXPECT_EQ(node.position().y, 4);
}

}  // namespace
}  // namespace ZUVI
