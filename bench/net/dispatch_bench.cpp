// What a fish room's commonest notices cost from the socket to the sink, by the number that wait at once.
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "net/servers.h"
#include "net/wire/records/fish.h"
#include "net/wire/records/shots.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

// Measures the path from a delivered frame to the end of one FixedStep, with state.range(0)
// messages waiting at once.
void NetDispatch(benchmark::State& state) {
  World world;
  auto& sockets = ScriptedSockets::Install(world);
  GameServer::Instance().Connect("host", 1);
  auto& line = sockets.lines.back();
  line.Open();
  const wire::Bytes frames[] = {wire::Frame(wire::game::kUserFire, wire::GetBytes(CMD_S_UserFire{})),
                                wire::Frame(wire::game::kFishTraces, wire::GetBytes(CMD_S_FishTrace{})),
                                wire::Frame(wire::game::kLockFishTimeOut), wire::Frame(wire::game::kPing)};
  const auto round = [&] {
    // Cycles through the four frames, so 10 messages are three each of the first two kinds and two
    // each of the others.
    for (int i = 0; i < state.range(0); ++i) line.Deliver(frames[i % std::size(frames)]);
    world.On(Phase::FixedStep).Emit();
  };
  // One untimed round first, so that costs of the first delivery stay out of the figures.
  round();

  std::int64_t allocations = 0;
  for (auto _ : state) {
    // Subtracting the count before and adding it after sums the rounds' own allocations.
    allocations -= bench::AllocationCount();
    round();
    allocations += bench::AllocationCount();
  }
  const auto messages = static_cast<double>(state.iterations() * state.range(0));
  state.counters["allocations per-message"] = static_cast<double>(allocations) / messages;
  // An inverted rate gives time per unit: 1000 messages in 1 ms come out as 1000 ns each.
  state.counters["message ns"] = {messages * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(NetDispatch)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ZUVI
