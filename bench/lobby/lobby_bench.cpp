// The idle lobby, as a guest sees it once its bars are built: how many draw calls one frame takes.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/client.h"
#include "engine/scene/scenes.h"
#include "tests/support/offline_client.h"

namespace ZUVI {
namespace {

constexpr int kMostDrawCalls = 40;
constexpr double kFrame = 1.0 / 60;
constexpr int kSettleFrames = 240;

void LobbyIdle(benchmark::State& state) {
  OfflineClient client;
  World& world = client.world();
  world.Step(kFrame);
  world.Service<Scenes>().Load("NewLobby");
  for (int i = 0; i < kSettleFrames; ++i) world.Step(kFrame);
  for ([[maybe_unused]] auto step : state) {
    world.Step(kFrame);
    client.window().Draw(world);
  }
  const int calls = client.window().stats().drawCalls;
  state.counters["draw-calls"] = calls;
  if (calls > kMostDrawCalls) state.SkipWithError(fmt::format("{} draw calls", calls).c_str());
}
BENCHMARK(LobbyIdle)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
