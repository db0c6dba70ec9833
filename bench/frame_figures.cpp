/*
 * Sums timed spans into frames and turns a run's frames into benchmark counters. `End` adds the
 * time since `Begin` to two running sums, which `NextFrame` stores as one frame. `Report` reads
 * stored frames alone, so spans after the last `NextFrame` are left out.
 */
#include "bench/frame_figures.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace ZUVI::bench {
namespace {

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double P99(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The index rounds down and stays below the size: 300 values give index 297, the third largest,
  // and up to 100 values give the largest.
  return values[values.size() * 99 / 100];
}

}  // namespace

bool InWindow() {
  const char* asked = std::getenv("ZUVI_BENCH_WINDOW");
  const char* display = std::getenv("DISPLAY");
  // The first character decides: `0` and `01` mean no, `false` means yes.
  return asked && *asked && *asked != '0' && display && *display;
}

bool CountsOnly() {
  const char* asked = std::getenv("ZUVI_BENCH_COUNTS_ONLY");
  return asked && *asked && *asked != '0';
}

FrameMoment FrameMoment::Now() {
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  return {.wall = std::chrono::steady_clock::now(),
          .processorMs = static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6};
}

void FrameFigures::Reserve(std::size_t frames) {
  wall_.reserve(frames);
  processor_.reserve(frames);
}

void FrameFigures::End() {
  const FrameMoment now = FrameMoment::Now();
  // `begun_` stays set, so a second `End` without a new `Begin` would count the first span twice.
  frameWall_ += std::chrono::duration<double, std::milli>(now.wall - begun_.wall).count();
  frameProcessor_ += now.processorMs - begun_.processorMs;
}

void FrameFigures::NextFrame() {
  wall_.push_back(std::exchange(frameWall_, 0));
  processor_.push_back(std::exchange(frameProcessor_, 0));
}

void FrameFigures::Report(benchmark::State& state) const {
  state.counters["frame-ms-mean"] = Mean(wall_);
  state.counters["frame-ms-p99"] = P99(wall_);
  // With no frames `max_element` returns the end, which must not be dereferenced.
  state.counters["frame-ms-most"] = wall_.empty() ? 0 : *std::ranges::max_element(wall_);
  state.counters["frame-cpu-ms-mean"] = Mean(processor_);
  state.counters["frame-cpu-ms-p99"] = P99(processor_);
  // A client that draws sixty frames a second keeps this many processors busy.
  state.counters["processors-at-60"] = Mean(processor_) * 60 / 1000;
  state.counters["window"] = InWindow() ? 1 : 0;
}

}  // namespace ZUVI::bench
