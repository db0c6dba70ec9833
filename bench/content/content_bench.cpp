/*
 * Times OpenContent on the default content folder, called again in each iteration, with one World
 * made beforehand, outside the timing.
 */
#include <benchmark/benchmark.h>

#include "app/client.h"
#include "engine/content/prefab.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

void ContentOpenBuiltInPack(benchmark::State& state) {
  const World world;
  for ([[maybe_unused]] auto step : state) OpenContent(ClientOptions::DefaultContentFolder());
}
BENCHMARK(ContentOpenBuiltInPack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
