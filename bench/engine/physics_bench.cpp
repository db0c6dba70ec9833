#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace ZUVI {
namespace {

// A full fish room's frame: 230 colliders follow paths while 120 bullets each cast a ray.
void RaysAmongSwimmingColliders(benchmark::State& state) {
  World world;
  const auto somewhere = [] { return Vec3(Rng().Real(-7, 7), Rng().Real(-3, 3), Rng().Real(4, 9)); };
  for (int i = 0; i < 230; ++i) {
    Node& fish = world.scene().AddChild("Fish");
    fish.Add<Collider>(Vec3(0.3f, 0.4f, 1));
    FollowPath(fish, {somewhere(), somewhere(), somewhere(), somewhere()}, 10, {.facing = Facing::Forward}).Loop();
  }
  std::vector<Ray> rays(120);
  for (Ray& ray : rays) ray = {Vec3(0), Normalized(somewhere())};
  const auto frame = [&] {
    world.Step();
    for (const Ray& ray : rays) benchmark::DoNotOptimize(Service<Physics>().Raycast(ray, 20));
  };
  frame();

  std::int64_t allocations = 0;
  for ([[maybe_unused]] auto step : state) {
    allocations -= bench::AllocationCount();
    frame();
    allocations += bench::AllocationCount();
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(RaysAmongSwimmingColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ZUVI
