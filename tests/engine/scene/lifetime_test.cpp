/*
 * Steps a World and checks what ends, what lives on and in what order as scenes change, owners go
 * away and tasks fail. Components and tasks append words to one string of the fixture, so a single
 * comparison shows both what ran and what did not. Errors that the engine logs are collected
 * beside it.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

/// Writes each callback it gets into a shared trace.
class Tracer : public Component {
 public:
  explicit Tracer(std::string& trace) : trace_(trace) {}

 private:
  void OnCreated() override { trace_ += "created "; }
  void OnEnabled() override { trace_ += "enabled "; }
  void OnSceneLoaded(const std::string& scene) override { trace_ += scene + " "; }
  void OnStarted() override { trace_ += "started "; }
  void OnFixedStep() override { trace_ += "fixed "; }
  void OnUpdate() override { trace_ += "update "; }
  void OnLateUpdate() override { trace_ += "late "; }
  void OnDisabled() override { trace_ += "disabled "; }
  void OnDestroyed() override { trace_ += "destroyed "; }

  std::string& trace_;
};

class Lifetime : public testing::Test {
 protected:
  Component& NewOwner() { return world.scene().AddChild("owner").Add<Component>(); }

  // Declared before the world, so destroyed after it: each Tracer holds a reference to this string
  // and must not outlive it.
  std::string trace;
  LoggedErrors errors;
  World world;
};

TEST_F(Lifetime, CallbacksComeInOrderAndPersistentNodesOutliveTheScene) {
  Service<Scenes>().SetSource([&](const std::string& name) {
    auto scene = std::make_unique<Node>();
    if (name == "first") scene->AddChild("traced").Add<Tracer>(trace);
    scene->AddChild("kept");
    return scene;
  });
  Service<Scenes>().Load("first");
  world.Step(0);
  const Ref<Node> kept = world.Find("kept");
  kept->MakePersistent();

  const SceneLoad second = Service<Scenes>().LoadAsync("second");
  // Long enough for one fixed step, while the steps of 0 seconds have none. Both steps so far add
  // a single update, as a scene takes over only at the end of a step, after the late updates.
  world.Step(0.03);
  EXPECT_EQ(trace, "created enabled first started fixed update late ");
  EXPECT_FLOAT_EQ(second.progress(), 0.9f);

  trace.clear();
  world.Step(0);
  // The old scene still gets its whole last step before it is torn down.
  EXPECT_EQ(trace, "update late disabled destroyed ");
  EXPECT_TRUE(second.IsDone());
  EXPECT_TRUE(kept);
}

TEST_F(Lifetime, ASceneThatFailsToBuildLeavesTheOldOne) {
  const Ref<Component> owner = NewOwner();
  Service<Scenes>().SetSource([](const std::string&) { return nullptr; });
  const SceneLoad load = Service<Scenes>().Load("nowhere");
  world.Step();
  EXPECT_TRUE(load.failed());
  EXPECT_TRUE(owner);
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(Lifetime, ATaskEndsWhateverItDoesToItsOwnOwner) {
  const std::function<void(Component&)> endings[] = {
      [](Component& owner) { owner.node().Destroy(); }, [](Component& owner) { owner.node().SetActive(false); },
      [](Component& owner) { owner.Remove(); },         [](Component& owner) { owner.Stop("job"); },
      [](Component& owner) { owner.StopAllTasks(); },
  };
  for (const auto& end : endings) {
    trace.clear();
    Component& owner = NewOwner();
    // Named rather than passed as a temporary: a coroutine reads its lambda's captures through the
    // closure object, which has to outlive it.
    const auto step = [&]() -> Task {
      co_await NextFrame();
      end(owner);
      // The coroutine is still running when its owner ends it, so it goes on to its next co_await
      // and is not resumed from there. The owner may be gone by now, so only the trace is touched.
      trace += "ran on";
      co_await NextFrame();
      trace += " too far";
    };
    const TaskHandle task = owner.Start([&]() -> Task { co_await step(); }, "job");
    world.Run(0.1);
    EXPECT_EQ(trace, "ran on");
    EXPECT_TRUE(task.IsDone());
    // The outer task, which was waiting for the inner one, must be gone from the scheduler too.
    EXPECT_EQ(world.scheduler().count(), 0u);
  }
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnTask) {
  Component& owner = NewOwner();
  const auto failing = []() -> Task {
    co_await NextFrame();
    // Using an empty Ref throws. The exception passes through the co_await into the first task and
    // ends it, while the task that waits on its handle simply goes on.
    Ref<Node>()->Destroy();
  };
  const TaskHandle first = owner.Start([&]() -> Task {
    co_await failing();
    trace += "unreachable";
  });
  owner.Start([&]() -> Task {
    co_await first;
    trace += "other";
  });
  world.Run(0.1);
  EXPECT_EQ(trace, "other");
  EXPECT_EQ(errors.lines, std::vector<std::string>{"A task of Component failed: used a missing or destroyed Node"});
}

TEST_F(Lifetime, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
  Component& owner = NewOwner();
  int calls = 0;
  world.clock().SetTimeScale(4);
  owner.Every(0.5, 0.5, [&] { ++calls; });
  const TaskHandle real = owner.Start([]() -> Task { co_await RealSeconds(10.5); });
  world.Run(10);
  // 10 real seconds at scale 4 are 40 game seconds, one call for each 0.5. By game time the wait
  // of 10.5 would be over long before.
  EXPECT_EQ(calls, 80);
  EXPECT_TRUE(real.IsRunning());
  world.Run(0.5);
  EXPECT_TRUE(real.IsDone());
}

TEST_F(Lifetime, ADelayedCallOutlastsDeactivationButNotDestruction) {
  Component& owner = NewOwner();
  owner.After(1, [&] { trace += "one"; });
  owner.After(3, [&] { trace += "three"; });
  owner.node().SetActive(false);
  // The call due at 1 second comes although the node is inactive; the one due at 3 is lost with
  // the node at 2.
  owner.node().DestroyAfter(2);
  world.Run(4);
  EXPECT_EQ(trace, "one");
}

TEST_F(Lifetime, ReparentingCanKeepTheWorldTransform) {
  Node& carrier = world.scene().AddChild("carrier");
  carrier.SetPosition(Vec3(5, 1, 2));
  carrier.SetEuler({10, 90, 30});
  carrier.SetScale(2);
  Node& fish = world.scene().AddChild("fish");
  fish.SetPosition(Vec3(1, 2, 3));
  fish.SetEuler({20, 200, 340});

  fish.SetParent(carrier, Node::Keep::World);
  EXPECT_LT(glm::distance(fish.WorldPosition(), Vec3(1, 2, 3)), 1e-4f);
  EXPECT_LT(glm::distance(ToEuler(fish.WorldRotation()), Vec3(20, 200, 340)), 1e-2f);
  carrier.SetX(6);
  // The carrier moved by 1 in the scene's space, so its child goes from 1 to 2, whatever the
  // carrier's own rotation and scale.
  EXPECT_NEAR(world.scene().At("carrier/fish").WorldPosition().x, 2, 1e-4f);
  // The fish already hangs below the carrier, so this would close a loop.
  EXPECT_THROW(carrier.SetParent(fish), std::logic_error);
}

}  // namespace
}  // namespace ZUVI
