#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/allocations.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace ZUVI {
namespace {

// A full fish room's frame: 230 colliders follow paths while 120 bullets each cast a ray, or, seen from the front,
// each look under a point. The time is that of the 120 queries of a frame.
template <class Query>
void AmongSwimmingColliders(benchmark::State& state, Query query) {
  World world;
  const auto somewhere = [] { return Vec3(Rng().Real(-7, 7), Rng().Real(-3, 3), Rng().Real(4, 9)); };
  for (int i = 0; i < 230; ++i) {
    Node& fish = world.scene().AddChild("Fish");
    fish.Add<Collider>(Vec3(0.3f, 0.4f, 1));
    FollowPath(fish, {somewhere(), somewhere(), somewhere(), somewhere()}, 10, {.facing = Facing::Forward}).Loop();
  }
  std::vector<Vec3> aims(120);
  for (Vec3& aim : aims) aim = somewhere();
  const auto queries = [&] {
    for (const Vec3& aim : aims) query(Service<Physics>(), aim);
  };
  world.Step();
  queries();

  // The queries alone are timed, the first of which places the colliders for the frame; the swimming is not.
  std::int64_t allocations = 0;
  for ([[maybe_unused]] auto step : state) {
    world.Step();
    allocations -= bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    queries();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    allocations += bench::AllocationCount();
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}

void RaysAmongSwimmingColliders(benchmark::State& state) {
  AmongSwimmingColliders(state, [](Physics& physics, Vec3 aim) {
    benchmark::DoNotOptimize(physics.Raycast({Vec3(0), Normalized(aim)}, 20));
  });
}
BENCHMARK(RaysAmongSwimmingColliders)->UseManualTime()->Unit(benchmark::kMicrosecond);

void PointsAmongSwimmingColliders(benchmark::State& state) {
  AmongSwimmingColliders(state,
                         [](Physics& physics, Vec3 aim) { benchmark::DoNotOptimize(physics.AtPoint(Vec2(aim))); });
}
BENCHMARK(PointsAmongSwimmingColliders)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ZUVI
