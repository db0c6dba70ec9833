// The own cannon in a fish room that is connected to the sandbox over a real loopback WebSocket: a shot each frame
// that it may, and a hit report for each bullet that meets a fish. The frames after the first second must allocate
// nothing: the benchmark fails otherwise, and ZUVI_BENCH_ALLOCATION_SITES=1 tells where they do.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/allocations.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "net/gamer_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/journey.h"

namespace ZUVI {
namespace {

constexpr char kIntoTheRoom[] = "include fish-room\nserver fish catches never\nwait 3\n";
constexpr int kSeats = 6;
/// The first second warms up what a shot and a hit keep from one to the next.
constexpr int kWarmFrames = 60;

Gun* OwnGun() {
  GameTableUI* table = GameTableUI::Instance();
  for (int seat = 0; table && seat < kSeats; ++seat) {
    if (GamePlayer* player = table->getPlayerFromSeatNo(seat); player && player->gun() && player->gun()->isMe) {
      return player->gun();
    }
  }
  return nullptr;
}

void OwnShotsOnASocket(benchmark::State& state) {
  drive::Driver driver({.shots = "build/bench-shots", .shared = "tests/journeys/shared"});
  if (!driver.Run(drive::ParseJourney(kIntoTheRoom, "into the room")))
    return state.SkipWithError("no seat in the room");
  Gun* own = OwnGun();
  if (!own) return state.SkipWithError("no own cannon");
  World& world = World::Current();

  std::int64_t shots = 0, allocations = 0, worst = 0, frames = 0;
  int frame = 0;
  for ([[maybe_unused]] auto step : state) {
    const std::vector<BaseObject*> living = FishManager::Instance().Living();
    if (!living.empty()) {
      const BaseObject* target = living[static_cast<std::size_t>(frame) % living.size()];
      shots +=
          own->Shoot(PosConverter::ScreenOf(*target), GamerManager::Instance().UserInfo.i64Money) == Gun::Refusal::None;
    }
    const bool counted = frame >= kWarmFrames;
    bench::TraceAllocations(counted);
    const std::int64_t before = bench::AllocationCount();
    world.Step(1.0 / 60);
    const std::int64_t made = bench::AllocationCount() - before;
    bench::TraceAllocations(false);
    if (counted) {
      allocations += made;
      worst = std::max(worst, made);
      ++frames;
    }
    ++frame;
  }
  bench::PrintAllocationSites();
  state.counters["own-shots"] = static_cast<double>(shots);
  state.counters["allocations-a-frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
  if (allocations > 0) {
    const std::string why =
        fmt::format("{} allocations in {} frames of own shots, up to {} in one", allocations, frames, worst);
    state.SkipWithError(why.c_str());
  }
}
BENCHMARK(OwnShotsOnASocket)->Iterations(360)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
