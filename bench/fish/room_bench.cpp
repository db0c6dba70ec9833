// A fish room at its peak, in each view: a tide of 220 fish, four cannons with 30 bullets each, coins flying.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>

#include "app/client.h"
#include "bench/allocations.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "net/game_callback.h"
#include "net/gamer_manager.h"

namespace ZUVI {
namespace {

constexpr int kFish = 220;
constexpr int kSeatsWithCannons[] = {0, 2, 3, 5};

void SeatEveryone() {
  GamerManager& gamers = GamerManager::Instance();
  gamers.RemoveAllGamers();
  gamers.UserInfo.dwUserID = 1;
  for (const int seat : kSeatsWithCannons) {
    UserInfoStruct user{
        .dwUserID = seat + 1, .i64Money = 1'000'000'000, .bDeskNO = 0, .bDeskStation = static_cast<std::uint8_t>(seat)};
    user.nickName = fmt::format("Seat {}", seat);
    gamers.UpdateGamer(user);
  }
}

void ReleaseTide(IGameCallback& sink) {
  std::vector<CMD_S_FishTrace> traces;
  for (int i = 0; i < kFish; ++i) {
    const float y = 80 + static_cast<float>(i % 22) * 34;
    const bool left = i % 2 == 0;
    CMD_S_FishTrace trace{.init_count = 3, .fish_kind = static_cast<FishKind>(i % 24), .fish_id = 1 + i};
    trace.init_pos = {{{left ? -100.0f : 1540.0f, y}, {720, y + 30}, {left ? 1540.0f : -100.0f, y}}};
    traces.push_back(trace);
    sink.dealAddFishInfo(std::span(&traces.back(), 1));
  }
}

void FishRoomAtPeak(benchmark::State& state) {
  // 0 the CC2D view, 1 the 3D view, 2 the 2D view from above.
  const char* const scenes[] = {GameTableUI::kSceneCC, GameTableUI::kScene3D, GameTableUI::kScene2D};
  Client client(ClientOptions{.offscreen = true});
  World& world = client.world();
  // The client downloads the path bundle before it opens a fish room; the 2D view's paths come only from it.
  world.Service<Resources>().OpenFile("fishpath.u",
                                      ClientOptions::DefaultContentFolder() / "served/bundles/fishpath.u");
  SeatEveryone();
  Service<Scenes>().Load(scenes[state.range(0)]);
  world.Run(3.5);  // Other seats' shots are shown from 3 s on.
  IGameCallback& sink = Service<IGameCallback>();
  ReleaseTide(sink);
  world.Run(4);
  GameTableUI& table = *GameTableUI::Instance();
  int bullet = 0;
  const auto fire = [&] {
    for (const int seat : kSeatsWithCannons) {
      Gun* gun = table.getPlayerFromSeatNo(seat)->gun();
      // The own seat's shots are drawn when fired, so it fires as the other seats' echoes do.
      if (gun->isMe) gun->isMe = false;
      for (int tries = 0; tries < Gun::kMaxBullets && gun->bulletsInFlight() < Gun::kMaxBullets; ++tries) {
        const float angle = (seat >= 3 ? -1.0f : 1.0f) * (0.3f + static_cast<float>(++bullet % 25) * 0.1f);
        gun->ShowShot({.bullet_id = bullet,
                       .chair_id = static_cast<std::uint16_t>(seat),
                       .angle = angle,
                       .bullet_mulriple = 10,
                       .fish_score = 1'000'000'000});
      }
    }
  };
  std::vector<double> frames;
  std::int64_t allocations = 0, moving = 0;
  int frame = 0;
  for ([[maybe_unused]] auto step : state) {
    // Every half second a catch throws coins; in between only fish and bullets move.
    const bool busy = frame % 30 == 0;
    if (busy) {
      fire();
      const std::vector<BaseObject*> living = FishManager::Instance().Living();
      if (!living.empty()) {
        CMD_S_CatchFish_Skill caught{.chair_id = 2, .fish_id = living[frame % living.size()]->id()};
        caught.detail.fish_score = 100;
        caught.detail.i64UserFishScore_ = 1'000'000'000;
        sink.dealCatchFishSkill(caught);
      }
    }
    const std::int64_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    world.Step(1.0 / 60);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    const std::int64_t made = bench::AllocationCount() - before;
    allocations += made;
    if (!busy && frame % 30 > 3) moving += made;
    ++frame;
  }
  client.window().Capture(world);
  std::ranges::sort(frames);
  double sum = 0;
  for (const double ms : frames) sum += ms;
  state.counters["fish"] = static_cast<double>(FishManager::Instance().Count());
  state.counters["logic-ms-mean"] = sum / static_cast<double>(frames.size());
  state.counters["logic-ms-p99"] = frames[frames.size() * 99 / 100];
  state.counters["draw-calls"] = client.window().stats().drawCalls;
  state.counters["allocations-moving"] = static_cast<double>(moving);
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FishRoomAtPeak)->Arg(0)->Arg(1)->Arg(2)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
