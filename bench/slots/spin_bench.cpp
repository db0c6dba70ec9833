// A slot machine's spin as a player's window draws it: the journey driver signs a guest in against the sandbox and
// leads to the machine, a second of rest is drawn, and then the spin button is pressed and released in timed frames,
// each of which is drawn: the press, the answer, the lever or the reels starting, the reels turning and landing. Each
// frame's logic and drawing are timed with both clocks, and with the main thread's own, so that a frame that does more
// than its neighbours (a page made on the device as something on it is first drawn small) stands out however busy the
// machine is. Under ZUVI_BENCH_SLOW_FRAMES, the slowest frames are printed beside the middle one.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/client.h"
#include "bench/frame_figures.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input.h"
#include "tools/drive/driver.h"
#include "tools/drive/journey.h"

namespace ZUVI {
namespace {

constexpr double kFrame = 1.0 / 60;
/// Frames drawn at rest before the timed ones, as a player's window drew them, and the timed frame of the press.
constexpr int kDrawnBefore = 60;
constexpr int kPressAt = 20;

double ThreadProcessorMs() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  return static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
}

struct SpinFrame {
  int frame = 0;
  double wallMs = 0, mainMs = 0, drawMs = 0;
  FrameStats stats;
};

void Print(const char* machine, const char* what, const SpinFrame& each) {
  fmt::print(stderr,
             "MachineSpin/{} {} frame {}: wall {:.2f} ms, main thread {:.2f}, drawing {:.2f}; {} draw calls, {} parts, "
             "uploads {}, making ready {}, texture MB {:.1f}\n",
             machine, what, each.frame - kPressAt, each.wallMs, each.mainMs, each.drawMs, each.stats.drawCalls,
             each.stats.regions, each.stats.uploads, each.stats.makingReady,
             static_cast<double>(each.stats.textureBytes) / (1 << 20));
}

/// `machine`: the shared journey that leads to it. The frames are counted from the press on.
void MachineSpin(benchmark::State& state, const char* machine) {
  drive::Driver driver({.shots = "build/bench-shots", .shared = "tests/journeys/shared", .window = bench::InWindow()});
  if (!driver.Run(drive::ParseJourney(fmt::format("include {}\nwait 5\n", machine), "to the machine"))) {
    state.SkipWithError("the machine was not reached");
    return;
  }
  Client& client = driver.client();
  World& world = client.world();
  for (int frame = 0; frame < kDrawnBefore; ++frame) {
    driver.Frame([&] { world.Step(kFrame); });
    client.window().Draw(world);
  }
  const Node* spin = nullptr;
  world.scene().Walk([&](Node& node) {
    if (!spin && node.name() == "Spin" && node.parent() && node.parent()->name() == "Bottom") spin = &node;
  });
  if (!spin) {
    state.SkipWithError("the machine has no spin button");
    return;
  }
  const Vec2 press = VisibleRectOf(*spin).centre();
  Input& input = Service<Input>();
  bench::FrameFigures figures;
  figures.Reserve(static_cast<std::size_t>(state.max_iterations));
  std::vector<SpinFrame> frames;
  frames.reserve(static_cast<std::size_t>(state.max_iterations));
  for ([[maybe_unused]] auto step : state) {
    SpinFrame timed{.frame = static_cast<int>(frames.size())};
    if (timed.frame == kPressAt) input.PointerDown(press);
    if (timed.frame == kPressAt + 1) input.PointerUp(press);
    driver.Frame([&] {
      figures.Begin();
      const double logicFrom = ThreadProcessorMs();
      world.Step(kFrame);
      timed.mainMs += ThreadProcessorMs() - logicFrom;
      figures.End();
    });
    figures.Begin();
    const double drawFrom = ThreadProcessorMs();
    client.window().Draw(world);
    timed.drawMs = ThreadProcessorMs() - drawFrom;
    timed.mainMs += timed.drawMs;
    figures.End();
    figures.NextFrame();
    // The sandbox's answers are not the client's cost: the wall time is the frame's two timed parts.
    timed.wallMs = figures.wall().back();
    timed.stats = client.window().stats();
    frames.push_back(timed);
  }
  figures.Report(state);
  if (frames.empty()) return;
  const auto mainOf = [](const SpinFrame& each) { return each.mainMs; };
  std::vector<double> main;
  for (const SpinFrame& each : frames) main.push_back(each.mainMs);
  std::ranges::sort(main);
  state.counters["main-thread-ms-most"] = main.back();
  state.counters["main-thread-ms-p99"] = main[main.size() * 99 / 100];
  int uploads = 0;
  for (const SpinFrame& each : frames) uploads += each.stats.uploads;
  // The pages that the spin's frames copied to the device, or gave a smaller copy, as they drew them.
  state.counters["pages-uploaded-in-frames"] = uploads;
  if (!std::getenv("ZUVI_BENCH_SLOW_FRAMES")) return;
  const std::pair<const char*, std::function<double(const SpinFrame&)>> orders[] = {
      {"slow", [](const SpinFrame& each) { return each.wallMs; }}, {"main-thread", mainOf}};
  for (const auto& [what, of] : orders) {
    std::ranges::sort(frames, std::greater{}, of);
    for (std::size_t i = 0; i < 5 && i < frames.size(); ++i) Print(machine, what, frames[i]);
    Print(machine, "middle", frames[frames.size() / 2]);
  }
  for (const SpinFrame& each : frames) {
    if (each.stats.uploads > 0) Print(machine, "upload", each);
  }
}

// Every machine whose spin button starts a spin from rest.
#define ZUVI_MACHINE_SPIN(machine) \
  BENCHMARK_CAPTURE(MachineSpin, machine, #machine)->Iterations(300)->Unit(benchmark::kMillisecond)
ZUVI_MACHINE_SPIN(fortune88);
ZUVI_MACHINE_SPIN(hoaqua);
ZUVI_MACHINE_SPIN(lockitlink);
ZUVI_MACHINE_SPIN(lucky);
ZUVI_MACHINE_SPIN(monopoly);
ZUVI_MACHINE_SPIN(revirod);
ZUVI_MACHINE_SPIN(rongvang);
ZUVI_MACHINE_SPIN(super777);
ZUVI_MACHINE_SPIN(thantai);
ZUVI_MACHINE_SPIN(thodan);
ZUVI_MACHINE_SPIN(vazizuz);
ZUVI_MACHINE_SPIN(zarodididudi);
ZUVI_MACHINE_SPIN(zuvizov);

}  // namespace
}  // namespace ZUVI
