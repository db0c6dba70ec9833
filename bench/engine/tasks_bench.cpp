#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/allocations.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween.h"

namespace ZUVI {
namespace {

constexpr int kOwners = 60;
constexpr int kStartedAFrame = 20;

Task Wander(Node& node, float seconds) {
  co_await Seconds(seconds);
  co_await MoveBy(node, Vec3(1, 0, 0), seconds);
}

// A busy screen's frame: twenty tasks, twenty tweens and twenty delayed calls begin in it, and as many end. Once the
// first frames have made their memory, starting them must allocate nothing.
void TasksAndTweensEveryFrame(benchmark::State& state) {
  World world;
  std::vector<Component*> owners;
  for (int i = 0; i < kOwners; ++i) owners.push_back(&world.scene().AddChild("Owner").Add<Component>());
  int calls = 0;
  int next = 0;
  const auto frame = [&] {
    for (int i = 0; i < kStartedAFrame; ++i, ++next) {
      Component& owner = *owners[next % kOwners];
      const auto seconds = static_cast<float>(0.2 + 0.01 * (next % 30));
      owner.Start(Wander(owner.node(), seconds));
      FadeTo(owner.node(), next % 2 == 0 ? 0.5f : 1, seconds).OnComplete([&calls] { ++calls; });
      owner.After(seconds, [&calls] { ++calls; });
    }
    world.Step();
  };
  // Two seconds, longer than any of them lasts, so that the pools hold as many as run at once.
  for (int warming = 0; warming < 120; ++warming) frame();

  std::int64_t allocations = 0;
  for ([[maybe_unused]] auto step : state) {
    allocations -= bench::AllocationCount();
    frame();
    allocations += bench::AllocationCount();
  }
  state.counters["tasks"] = static_cast<double>(world.scheduler().count());
  state.counters["allocations"] = static_cast<double>(allocations);
  benchmark::DoNotOptimize(calls);
  if (allocations > 0) state.SkipWithError(fmt::format("{} allocations", allocations).c_str());
}
BENCHMARK(TasksAndTweensEveryFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ZUVI
