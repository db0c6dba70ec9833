// A second start on the profile of a signed-in guest: from the first scene to the signed-in lobby. The journey driver
// runs it on the virtual clock, which skips the waits that start-up prescribes (the cover's second, the bar's fill),
// so the time measured is the client's own work and the sandbox's answers. It should stay under a second.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "tools/drive/driver.h"
#include "tools/drive/journey.h"

namespace ZUVI {
namespace {

constexpr char kFirstStart[] = "include lobby\n";
// Signed in: the cover is gone, and the top bar shows the name that the player's information gave, which for the
// driver's first seed is this guest's.
constexpr char kSecondStart[] = R"(restart
gone CanvasLoadingCrossScene 30
until "guest661064" 30
gone NewLb_Pre_MiniPopupWating 30
)";

void SecondStart(benchmark::State& state) {
  drive::Driver driver({.shots = "build/bench-shots", .shared = "tests/journeys/shared"});
  if (!driver.Run(drive::ParseJourney(kFirstStart, "first start"))) {
    state.SkipWithError("the first start did not reach the lobby");
    return;
  }
  const std::vector<drive::Step> second = drive::ParseJourney(kSecondStart, "second start");
  for ([[maybe_unused]] auto step : state) {
    if (!driver.Run(second)) {
      state.SkipWithError("the second start did not reach the signed-in lobby");
      return;
    }
  }
}
BENCHMARK(SecondStart)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
