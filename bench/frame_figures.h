// What whole frames cost as a player's machine pays for them: the wall time, and the processor time of the whole
// process, the software renderer's threads included, which a busy machine lengthens far less than the wall time.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace ZUVI::bench {

/// Whether the whole-frame benchmarks draw into a real window and show each frame there, so that presenting it is
/// counted too: when the environment sets ZUVI_BENCH_WINDOW and a display is there to open it on.
bool InWindow();

/// Whether only the counts are checked (allocations, draw calls, pages decoded in frames), which a busy machine does
/// not change, and not times: when the environment sets ZUVI_BENCH_COUNTS_ONLY, as the tests do.
bool CountsOnly();

/// The two clocks at one moment.
struct FrameMoment {
  std::chrono::steady_clock::time_point wall;
  double processorMs = 0;

  static FrameMoment Now();
};

/// Collects the frames of one run: each is what passed from `Begin` to `End`, once or more, before `NextFrame`.
class FrameFigures {
 public:
  void Reserve(std::size_t frames);
  void Begin() { begun_ = FrameMoment::Now(); }
  void End();
  void NextFrame();

  /// `frame-ms-mean`, `frame-ms-p99`, `frame-ms-most`, `frame-cpu-ms-mean`, `frame-cpu-ms-p99` (the process's processor
  /// time, the renderer's threads included), `processors-at-60` (the processors that sixty such frames a second keep
  /// busy) and `window` (1 when drawn into a real window).
  void Report(benchmark::State& state) const;

  const std::vector<double>& wall() const { return wall_; }
  const std::vector<double>& processor() const { return processor_; }

 private:
  FrameMoment begun_;
  double frameWall_ = 0, frameProcessor_ = 0;
  std::vector<double> wall_;
  std::vector<double> processor_;
};

}  // namespace ZUVI::bench
