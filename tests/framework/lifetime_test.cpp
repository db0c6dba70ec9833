/*
 * Checks what outlives what: singletons against duplicates and a change of scene, queued jobs
 * against one that throws, and cached loads against a release. The loads are held back by
 * HeldLoader, so a test decides when an answer arrives.
 */
#include <thread>

#include "engine/content/prefab.h"
#include "framework/do_main_thread.h"
#include "framework/loading/map_cache.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

class Bank : public Singleton<Bank> {};
class Dealer : public SingletonBehaviour<Dealer> {};

using Lifetimes = FrameworkWorld;

// The duplicates go at the next step. When the scene is replaced, the Bank lives on while the
// Dealer goes with its scene.
TEST_F(Lifetimes, ADuplicateSingletonLeavesTheFirstInPlace) {
  const Ref<Bank> bank = SceneRoot().AddChild("bank").Add<Bank>();
  const Ref<Dealer> dealer = SceneRoot().AddChild("dealer").Add<Dealer>();
  const Ref<Bank> second_bank = SceneRoot().AddChild("bank").Add<Bank>();
  const Ref<Dealer> second_dealer = SceneRoot().AddChild("dealer").Add<Dealer>();
  world.Step();
  EXPECT_FALSE(second_bank || second_dealer);
  EXPECT_EQ(Dealer::instance(), dealer.get());

  world.ReplaceScene(std::make_unique<Node>());
  EXPECT_EQ(&Bank::Instance(), bank.get());
  EXPECT_EQ(Dealer::instance(), nullptr);
}

TEST_F(Lifetimes, TheMainThreadQueueKeepsItsOrderAndSurvivesAFailure) {
  DoMainThread& queue = Service<DoMainThread>();
  std::string ran;
  std::thread([&] {
    // The first step runs a and b, then c, which a posted meanwhile. The job that throws ends that
    // step's run, so d waits for the next one.
    queue.Post([&] {
      ran += 'a';
      queue.Post([&] { ran += 'c'; });
      queue.Post([] { throw std::runtime_error("broken"); });
      queue.Post([&] { ran += 'd'; });
    });
    queue.Post([&] { ran += 'b'; });
  }).join();
  world.Step();
  EXPECT_EQ(ran, "abc");
  world.Step();
  EXPECT_EQ(ran, "abcd");
  // Taking the logged line out keeps the fixture's destructor from failing the test.
  EXPECT_EQ(std::exchange(errors.lines, {}).size(), 1u);
}

TEST_F(Lifetimes, TheCachePreloadsTheNewestKeyFirstAndForgetsALoadWhenReleased) {
  HeldLoader& loader = HoldLoads();
  auto& cache = Service<MapCache<Prefab>>();
  for (const char* key : {"Toast", "PopupOk", "CountryRow"}) cache.Add(key);
  // Toast starts loading at once. The other two wait for it, and the later one goes first.
  EXPECT_EQ(loader.AnswerAll(), "Toast CountryRow PopupOk ");
  cache.Add("Toast");
  EXPECT_EQ(loader.AnswerAll(), "");
  EXPECT_EQ(cache.CountLoaded(), 3u);

  cache.Add("PopupWaiting");
  // Starting anew drops the three loaded keys, and the answer to PopupWaiting, arriving
  // afterwards, must not count.
  cache.StartCache();
  loader.AnswerAll();
  EXPECT_EQ(cache.CountLoaded() + cache.CountNeedToLoad(), 0u);

  cache.ReleaseCache();
  cache.Add("Toast");
  EXPECT_EQ(loader.AnswerAll(), "");
  EXPECT_EQ(cache.CountLoaded() + cache.CountNeedToLoad(), 0u);
}

}  // namespace
}  // namespace ZUVI
