// The lobby at rest, as a signed-in player sees it: the journey driver signs a guest in against the sandbox, the
// lobby's tiles, jackpots and news come from it, and then nothing is touched. Each frame's logic and drawing are
// timed with both clocks; it counts the frames drawn at all and those drawn only where they changed, and fails when a
// whole frame takes more than 60 draw calls.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#include "app/client.h"
#include "bench/frame_figures.h"
#include "engine/scene/world.h"
#include "tools/drive/driver.h"
#include "tools/drive/journey.h"

namespace ZUVI {
namespace {

constexpr int kMostDrawCalls = 60;
constexpr double kFrame = 1.0 / 60;

// A new player on a fresh profile, signed in by quick play, the first-run tutorial skipped; then a few seconds for the
// tiles' pictures and the lobby's openings to settle.
constexpr char kToTheLobby[] = R"(include lobby
wait 5
)";

void LobbyIdle(benchmark::State& state) {
  drive::Driver driver({.shots = "build/bench-shots", .shared = "tests/journeys/shared", .window = bench::InWindow()});
  if (!driver.Run(drive::ParseJourney(kToTheLobby, "to the lobby"))) {
    state.SkipWithError("the signed-in lobby was not reached");
    return;
  }
  Client& client = driver.client();
  World& world = client.world();
  // The first frame sends the lobby's pictures to the device, which a player's client has done behind the cover. It
  // is drawn whole.
  client.window().Draw(world);
  int mostWhole = client.window().stats().drawCalls, mostInParts = 0;
  bench::FrameFigures figures;
  figures.Reserve(static_cast<std::size_t>(state.max_iterations));
  int drawn = 0, inParts = 0;
  for ([[maybe_unused]] auto step : state) {
    // The sandbox's answers are not the client's cost.
    driver.Frame([&] {
      figures.Begin();
      world.Step(kFrame);
      figures.End();
    });
    figures.Begin();
    client.window().Draw(world);
    figures.End();
    figures.NextFrame();
    const FrameStats& stats = client.window().stats();
    if (stats.kept) continue;
    ++drawn;
    inParts += stats.regions > 0;
    int& most = stats.regions > 0 ? mostInParts : mostWhole;
    most = std::max(most, stats.drawCalls);
  }
  figures.Report(state);
  const double frames = static_cast<double>(state.iterations());
  // A frame drawn in parts draws each batch once for each part that it reaches into.
  state.counters["draw-calls"] = mostWhole;
  state.counters["draw-calls-in-parts"] = mostInParts;
  // The frames drawn at all, and those drawn only where they changed.
  state.counters["drawn-share"] = drawn / frames;
  state.counters["in-parts-share"] = inParts / frames;
  if (mostWhole > kMostDrawCalls) state.SkipWithError(fmt::format("{} draw calls", mostWhole).c_str());
}
BENCHMARK(LobbyIdle)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
