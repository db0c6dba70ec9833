// A fish room at its peak, in each view: a sea of fish that came in batch after batch across the screen, as the
// server sends them, four cannons with 30 bullets each, the own one firing and hitting, coins flying and balances
// changing, and in one variant a boss and another seat's skills on screen. Every frame is drawn, and the whole frame
// is timed: the logic, the draw list and the drawing. The frames in which only fish and bullets move must allocate
// nothing in the logic, no frame drawn whole may take more than 60 draw calls, and no frame may have to decode a page
// of pictures that was not made ready as the room or its boss came: the benchmark fails otherwise.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include <sys/resource.h>
#include <time.h>

#include "app/client.h"
#include "base/files.h"
#include "bench/allocations.h"
#include "bench/frame_figures.h"
#include "engine/content/resources.h"
#include "engine/render/frame_builder.h"
#include "engine/render/picture.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "fish/bosses/skill_manager.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "fish/weapons/lock_on.h"
#include "net/game_callback.h"
#include "net/gamer_manager.h"
#include "tests/support/offline_client.h"

namespace ZUVI {
namespace {

constexpr int kSeatsWithCannons[] = {0, 2, 3, 5};
constexpr int kBossId = 9000;
/// Frames between two catches, and between two skills of the boss variant.
constexpr int kCatchEvery = 30, kSkillEvery = 240;
/// Frames after an event that still count as its own: the coins it throws; a skill's effects come one after another
/// for two seconds.
constexpr int kEventFrames = 3, kSkillFrames = 120;
/// Frames between two shots of another seat: as its player's cannon allows, which the server relays as they come.
const int kShotEvery = static_cast<int>(std::lround(Gun::kFireInterval * 60));
/// What a frame at the peak may cost the graphics device. A frame drawn again only where it changed, which the software
/// renderer alone does, draws each batch once for each part that it reaches into, and is reported apart.
constexpr int kMostDrawCalls = 60;
/// Frames drawn before the timed ones: two seconds.
constexpr int kDrawnBeforePeak = 120;

/// The processor time that this thread has had, and how often the system has put it off for another thread: a frame
/// that a busy machine has made slow can so be told from one that had more to do.
struct ThreadTime {
  double ms = 0;
  long putOff = 0;
  long waited = 0;
};

ThreadTime ThreadNow() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return {static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6, usage.ru_nivcsw,
          usage.ru_nvcsw};
}

struct FrameTime {
  int frame = 0;
  /// The logic alone.
  double ms = 0;
  /// The draw list and the drawing, to the last pixel.
  double drawMs = 0;
  /// What the frame took of the thread's time.
  ThreadTime thread;
  /// Whether the sea's light changed since the last frame, as while it dims or brightens.
  bool seaFading = false;
};

/// One whole frame taken apart, to tell what its slowest ones spend their time on: this thread's processor time in
/// the logic and in the drawing (the draw list, the calls to the renderer, the uploads and the present), that of the
/// renderer's own threads, which is the rest of the process's, and what the frame held.
struct FrameParts {
  int frame = 0;
  double wallMs = 0, processMs = 0, logicMs = 0, drawMs = 0;
  std::int64_t drawAllocations = 0;
  bool event = false, cameIn = false;
  FrameStats stats;

  double renderersMs() const { return processMs - logicMs - drawMs; }
};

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

/// The sea as the server fills it: a batch of traces every half second, each fish on a path of its own across the
/// screen, from either side at any height, bending through a point of its own, until `fish` swim.
void FillSea(World& world, IGameCallback& sink, int fish) {
  constexpr int kBatch = 10;
  constexpr double kBatchEvery = 0.5;
  Random random(7);
  std::vector<CMD_S_FishTrace> batch;
  for (int i = 0; i < fish;) {
    batch.clear();
    for (int n = 0; n < kBatch && i < fish; ++n, ++i) {
      const bool left = random.Chance(0.5);
      const float from = random.Real(40, 860), to = random.Real(40, 860);
      // Ids that are no multiple of 6, 10 or 100 pick no figure, as most of a sea's fish do.
      CMD_S_FishTrace trace{.init_count = 3, .fish_kind = static_cast<FishKind>(i % 24), .fish_id = 6 * i + 1};
      trace.init_pos = {{{left ? -100.0f : 1540.0f, from},
                         {random.Real(300, 1140), random.Real(100, 800)},
                         {left ? 1540.0f : -100.0f, to}}};
      batch.push_back(trace);
    }
    sink.dealAddFishInfo(batch);
    world.Run(kBatchEvery);
  }
}

/// Which of the fish objects show now, in the order they were made.
void NoteShown(const Node& fishes, std::vector<char>& shown) {
  shown.resize(static_cast<std::size_t>(fishes.ChildCount()));
  for (int i = 0; i < fishes.ChildCount(); ++i) shown[static_cast<std::size_t>(i)] = fishes.Child(i).active();
}

/// Whether a fish object shows now that did not before, or is new.
bool SomeCameIn(const Node& fishes, const std::vector<char>& before) {
  if (static_cast<std::size_t>(fishes.ChildCount()) > before.size()) return true;
  for (int i = 0; i < fishes.ChildCount(); ++i) {
    if (fishes.Child(i).active() && !before[static_cast<std::size_t>(i)]) return true;
  }
  return false;
}

/// The 99th percentile of the main thread's processor time a frame, logic and drawing, and its mean, and the 99th
/// percentile of the renderer's threads': figures that a busy machine hardly moves. Under ZUVI_BENCH_SLOW_FRAMES, the
/// slowest 2 % of whole frames taken apart beside the middle frame, slowest first.
void ReportParts(benchmark::State& state, std::vector<FrameParts> parts, int caughtAt) {
  if (parts.empty()) return;
  const auto p99 = [&](auto of) {
    std::vector<double> values;
    for (const FrameParts& each : parts) values.push_back(of(each));
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
  };
  state.counters["main-thread-ms-p99"] = p99([](const FrameParts& each) { return each.logicMs + each.drawMs; });
  double mainTotal = 0;
  for (const FrameParts& each : parts) mainTotal += each.logicMs + each.drawMs;
  state.counters["main-thread-ms-mean"] = mainTotal / static_cast<double>(parts.size());
  state.counters["renderers-ms-p99"] = p99([](const FrameParts& each) { return each.renderersMs(); });
  // The wall time that the drawing spent waiting for the renderer's threads to finish filling the frame shown.
  double waited = 0;
  for (const FrameParts& each : parts) waited += each.stats.fillWaitMs;
  state.counters["fill-wait-ms-mean"] = waited / static_cast<double>(parts.size());
  state.counters["fill-wait-ms-p99"] = p99([](const FrameParts& each) { return each.stats.fillWaitMs; });
  // The first timed frame is the first to draw the other seats' bullets, a catch's coins and a fish fading as it is
  // caught: whatever the room has not drawn before costs its drawing there, as the allocations made drawing show.
  const auto mainMs = [](const FrameParts& each) { return each.logicMs + each.drawMs; };
  state.counters["main-thread-ms-most"] = mainMs(*std::ranges::max_element(parts, {}, mainMs));
  state.counters["first-play-frame-main-ms"] = mainMs(parts.front());
  state.counters["first-play-frame-allocations"] = static_cast<double>(parts.front().drawAllocations);
  if (!std::getenv("ZUVI_BENCH_SLOW_FRAMES")) return;
  const auto print = [&](const char* what, const FrameParts& each) {
    fmt::print(
        stderr,
        "{}/{}/{}/{} {} frame {}: wall {:.2f} ms, process {:.2f}, logic {:.2f}, drawing {:.2f}, renderers {:.2f}; "
        "wall ms building {:.2f}, waiting for the filling {:.2f}, presenting {:.2f}, calls {:.2f}; "
        "{} allocations drawing, {} draw calls, {} parts, {} triangles, backdrop {}, uploads {}{}{}\n",
        caughtAt < 0 ? "FishRoomAtPeak" : "FishRoomBossCaught", state.range(0), state.range(1), state.range(2), what,
        each.frame, each.wallMs, each.processMs, each.logicMs, each.drawMs, each.renderersMs(), each.stats.buildMs,
        each.stats.fillWaitMs, each.stats.presentMs, each.stats.callsMs, each.drawAllocations, each.stats.drawCalls,
        each.stats.regions, each.stats.triangles, each.stats.backdrops, each.stats.uploads,
        each.event ? ", an event" : "", each.cameIn ? ", fish came in" : "");
  };
  // Slowest by the wall, by the process's processor time and by the main thread's: the first follows the machine's
  // load as much as the frame, the other two what the frame had to do.
  const std::pair<const char*, std::function<double(const FrameParts&)>> orders[] = {
      {"slow", [](const FrameParts& each) { return each.wallMs; }},
      {"busiest", [](const FrameParts& each) { return each.processMs; }},
      {"main-thread", [](const FrameParts& each) { return each.logicMs + each.drawMs; }}};
  for (const auto& [what, of] : orders) {
    std::ranges::sort(parts, std::greater{}, of);
    for (std::size_t i = 0; i < std::max<std::size_t>(1, parts.size() / 50); ++i) print(what, parts[i]);
    print("middle", parts[parts.size() / 2]);
  }
}

/// Under ZUVI_BENCH_BATCHES, each frame that takes more draw calls than any before it prints its batches: the page
/// or mesh that each draws from, and how much, to tell which of the room's visuals break a batch.
void PrintBatches(const benchmark::State& state, int caughtAt, int frame, World& world) {
  ScenePainter painter;
  const FrameBuilder& built = painter.Build(world);
  fmt::print(stderr, "{}/{}/{}/{} frame {}: {} batches\n", caughtAt < 0 ? "FishRoomAtPeak" : "FishRoomBossCaught",
             state.range(0), state.range(1), state.range(2), frame, built.batches().size());
  for (const Batch& batch : built.batches()) {
    fmt::print(stderr, "  kind {} texture {} mesh {} indices {} instances {} bounds {:.0f},{:.0f}-{:.0f},{:.0f}\n",
               static_cast<int>(batch.kind), batch.texture ? batch.texture->name() : "-", batch.mesh ? "yes" : "no",
               batch.indices.size(), batch.instances.size(), batch.bounds.min.x, batch.bounds.min.y, batch.bounds.max.x,
               batch.bounds.max.y);
  }
}

/// `caughtAt`: the frame in which the own cannon catches the boss, or -1 for never.
void PlayRoom(benchmark::State& state, int caughtAt) {
  // The view: 0 the CC2D view, 1 the 3D view, 2 the 2D view from above. Then the fish of the tide, and the kind of
  // the boss that swims among them while another seat fires skills, or 0 for none.
  const char* const scenes[] = {GameTableUI::kSceneCC, GameTableUI::kScene3D, GameTableUI::kScene2D};
  const int fishCount = static_cast<int>(state.range(1));
  const auto bossKind = static_cast<FishKind>(state.range(2));
  const bool boss = bossKind != 0;
  OfflineClient client(!bench::InWindow());
  World& world = client.world();
  // The client downloads the path bundle before it opens a fish room; the 2D view's paths come only from it.
  world.Service<Resources>().OpenFile("fishpath.u",
                                      ClientOptions::DefaultContentFolder() / "served/bundles/fishpath.u");
  SeatEveryone();
  Service<Scenes>().Load(scenes[state.range(0)]);
  world.Run(3.5);  // Other seats' shots are shown from 3 s on.
  IGameCallback& sink = Service<IGameCallback>();
  GameTableUI& table = *GameTableUI::Instance();
  // The player has fired before the room is at its peak: the first shot's echo from the server takes the hint to
  // fire off the own cannon, as it does for a player.
  table.OnTouch({640, 400}, true);
  if (GamePlayer* me = table.Me(); me && me->gun()) {
    sink.dealGameFire({.bullet_id = me->gun()->lastBulletId(),
                       .chair_id = static_cast<std::uint16_t>(me->SeatNo()),
                       .bullet_mulriple = me->gun()->bet,
                       .fish_score = me->money()},
                      false);
  }
  // The client draws all the while, but the sea came without a frame: the first one compiles the renderer's shaders
  // and sends the room's pictures to it, as the client does while the room opens. It is reported alone.
  double firstFrameMs = 0;
  const auto drawFirst = [&] {
    const auto start = std::chrono::steady_clock::now();
    client.window().Draw(world);
    firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  if (boss) {
    // A player's room draws its first frames lit, before a boss darkens the sea, and meets the ways of drawing of
    // its play under the floor's light then: the renderer's code for them is made as the room opens, not when the
    // light comes back after the boss.
    drawFirst();
    // The fish rush away at a boss's notice, and the boss comes 5 s after it.
    sink.dealAddBossFishInfo({.bossType = bossKind, .bossID = kBossId, .pathID = BOS_BEGIN_LEFT_SIDE});
    world.Run(6);
  }
  FillSea(world, sink, fishCount);
  if (boss) {
    client.window().Draw(world);
  } else {
    drawFirst();
  }
  // The seconds before the peak are drawn, as a player's are: what the device does once over a room's first frames,
  // such as giving pages their smaller copies a band a frame, lies behind the peak, as it does for a player.
  for (int i = 0; i < kDrawnBeforePeak; ++i) {
    world.Step(1.0 / 60);
    client.window().Draw(world);
  }
  int bullet = 0;
  Gun* own = nullptr;
  const auto fire = [&] {
    for (const int seat : kSeatsWithCannons) {
      Gun* gun = table.getPlayerFromSeatNo(seat)->gun();
      // The own cannon fires as the player does, each frame that it may.
      if (gun->isMe) {
        own = gun;
        continue;
      }
      if (gun->bulletsInFlight() >= gun->bulletLimit()) continue;
      const float angle = (seat >= 3 ? -1.0f : 1.0f) * (0.3f + static_cast<float>(++bullet % 25) * 0.1f);
      gun->ShowShot({.bullet_id = bullet,
                     .chair_id = static_cast<std::uint16_t>(seat),
                     .angle = angle,
                     .bullet_mulriple = 10,
                     .fish_score = 1'000'000'000});
    }
  };
  std::vector<FrameTime> frames;
  frames.reserve(static_cast<std::size_t>(state.max_iterations));
  std::vector<FrameParts> parts;
  parts.reserve(static_cast<std::size_t>(state.max_iterations));
  const std::uint64_t decodedBefore = Texture::DecodedWhenAsked();
  bench::FrameFigures figures;
  figures.Reserve(static_cast<std::size_t>(state.max_iterations));
  std::vector<BaseObject*> living;
  const Node& fishes = *world.Find("Fishes");
  std::vector<char> shown;
  // The 3D sea's furthest picture, whose light a dimming changes. The other views' furthest pictures change their
  // light by themselves (the 2D floor in every frame), which would count every frame as one of a fade.
  const Sprite* sea = nullptr;
  if (const Ref<Node> background = state.range(0) == 1 ? world.Find("Background") : Ref<Node>()) {
    background->Walk([&](Node& part) {
      if (!sea) sea = part.Peek<Sprite>();
    });
  }
  float seaLight = sea ? sea->color().r : 0;
  std::int64_t allocations = 0, moving = 0, movingFrames = 0, worstMoving = 0, inFlight = 0, ownShots = 0;
  int mostDrawCalls = 0, mostInParts = 0, uploads = 0;
  // Drawn in all frames: what the software renderer's time follows most closely, and no load on the machine moves.
  std::int64_t triangles = 0;
  int frame = 0, lastEvent = -kEventFrames - 1, lastSkill = -kSkillFrames - 1;
  // A picture of one late frame of each variant, to set the look beside another build's.
  const char* const pictures = std::getenv("ZUVI_BENCH_PICTURES");
  constexpr int kPictureFrame = 250;
  for ([[maybe_unused]] auto step : state) {
    // Every half second a catch throws coins, and in the boss variant every two seconds a skill plays; in between
    // only fish and bullets move.
    if (frame % kShotEvery == 0) fire();
    if (frame % kCatchEvery == 0) {
      lastEvent = frame;
      living = FishManager::Instance().Living();
      std::erase_if(living, [](const BaseObject* fish) { return fish->id() == kBossId; });
      if (!living.empty()) {
        CMD_S_CatchFish_Skill caught{.chair_id = 2, .fish_id = living[frame % living.size()]->id()};
        caught.detail.fish_score = 100;
        caught.detail.i64UserFishScore_ = 1'000'000'000;
        sink.dealCatchFishSkill(caught);
      }
    }
    if (frame == caughtAt) {
      lastSkill = frame;
      CMD_S_BossFishDie death{.bossID = kBossId, .userID = 1, .fishScore = 1'000'000, .userFishScore = 1'000'000'000};
      death.userName = "Seat 0";
      sink.dealBossFishDie(death);
    }
    if (boss && frame % kSkillEvery == kCatchEvery / 2) {
      lastSkill = frame;
      const SkillKind kinds[] = {SKILL_KIND_LAZER, SKILL_KIND_BOMB, SKILL_KIND_SOUND_WAVE};
      if (SkillManager* skills = SkillManager::Instance())
        skills->PlaySkillEffect(3, kinds[(frame / kSkillEvery) % 3], {640, 400});
    }
    if (own && !living.empty()) {
      const BaseObject* target = living[static_cast<std::size_t>(frame) % living.size()];
      if (FishManager::Instance().Find(target->id()) &&
          own->Shoot(PosConverter::ScreenOf(*target), 1'000'000'000) == Gun::Refusal::None)
        ++ownShots;
    }
    NoteShown(fishes, shown);
    const bool event = frame - lastEvent <= kEventFrames || frame - lastSkill <= kSkillFrames;
    bench::TraceAllocations(!event);
    const std::int64_t before = bench::AllocationCount();
    const ThreadTime threadBefore = ThreadNow();
    figures.Begin();
    const auto start = std::chrono::steady_clock::now();
    world.Step(1.0 / 60);
    const auto end = std::chrono::steady_clock::now();
    const ThreadTime threadAfter = ThreadNow();
    const std::int64_t made = bench::AllocationCount() - before;
    bench::TraceAllocations(false);
    const std::int64_t drawBefore = bench::AllocationCount();
    const auto drawStart = std::chrono::steady_clock::now();
    client.window().Draw(world);
    const auto drawEnd = std::chrono::steady_clock::now();
    const ThreadTime drawnAt = ThreadNow();
    figures.End();
    figures.NextFrame();
    if (frame == kPictureFrame && pictures) {
      const std::string name = fmt::format("{}/{}-{}-{}-{}.png", pictures, caughtAt < 0 ? "room" : "caught",
                                           state.range(0), state.range(1), state.range(2));
      if (!WriteWholeFile(name, client.window().Capture(world).EncodePng())) {
        state.SkipWithError(fmt::format("{} cannot be written", name).c_str());
      }
    }
    const FrameStats& drawn = client.window().stats();
    uploads += drawn.uploads;
    if (drawn.uploads > 0 && std::getenv("ZUVI_BENCH_SLOW_FRAMES")) {
      fmt::print(stderr, "{}/{}/{}/{} frame {} uploaded {} pages\n",
                 caughtAt < 0 ? "FishRoomAtPeak" : "FishRoomBossCaught", state.range(0), state.range(1), state.range(2),
                 frame, drawn.uploads);
    }
    int& most = drawn.regions > 0 ? mostInParts : mostDrawCalls;
    if (drawn.regions == 0 && drawn.drawCalls > mostDrawCalls && std::getenv("ZUVI_BENCH_BATCHES")) {
      PrintBatches(state, caughtAt, frame, world);
    }
    most = std::max(most, drawn.drawCalls);
    triangles += client.window().stats().triangles;
    for (const int seat : kSeatsWithCannons) inFlight += table.getPlayerFromSeatNo(seat)->gun()->bulletsInFlight();
    frames.push_back({.frame = frame,
                      .ms = std::chrono::duration<double, std::milli>(end - start).count(),
                      .drawMs = std::chrono::duration<double, std::milli>(drawEnd - drawStart).count(),
                      .thread = {.ms = threadAfter.ms - threadBefore.ms,
                                 .putOff = threadAfter.putOff - threadBefore.putOff,
                                 .waited = threadAfter.waited - threadBefore.waited},
                      .seaFading = sea && std::exchange(seaLight, sea->color().r) != sea->color().r});
    allocations += made;
    const bool cameIn = SomeCameIn(fishes, shown);
    parts.push_back({.frame = frame,
                     .wallMs = figures.wall().back(),
                     .processMs = figures.processor().back(),
                     .logicMs = threadAfter.ms - threadBefore.ms,
                     .drawMs = drawnAt.ms - threadAfter.ms,
                     .drawAllocations = bench::AllocationCount() - drawBefore,
                     .event = event,
                     .cameIn = cameIn,
                     .stats = drawn});
    // A fish that comes in is not a moving one: the 2D and 3D views release a tide's entries one after another.
    if (!event && !cameIn) {
      ++movingFrames;
      moving += made;
      worstMoving = std::max(worstMoving, made);
    }
    ++frame;
  }
  bench::PrintAllocationSites();
  // Pages of pictures that a frame had to decode itself, for want of their being made ready as the room opened.
  state.counters["pages-decoded-in-frames"] = static_cast<double>(Texture::DecodedWhenAsked() - decodedBefore);
  // And pages that a timed frame had to copy to the device, or give their smaller copy, as it first drew them.
  state.counters["pages-uploaded-in-frames"] = uploads;
  std::vector<double> drawing, fading, still, fadingCpu, stillCpu;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const FrameTime& each = frames[i];
    drawing.push_back(each.drawMs);
    (each.seaFading ? fading : still).push_back(each.drawMs);
    if (i < figures.processor().size()) (each.seaFading ? fadingCpu : stillCpu).push_back(figures.processor()[i]);
  }
  const auto meanOf = [](const std::vector<double>& values) {
    double total = 0;
    for (const double value : values) total += value;
    return values.empty() ? 0.0 : total / static_cast<double>(values.size());
  };
  // The whole frames, logic and drawing, in the order drawn; and the slowest first, by its number.
  std::vector<std::pair<double, int>> slowest;
  for (std::size_t i = 0; i < figures.wall().size(); ++i) slowest.emplace_back(figures.wall()[i], static_cast<int>(i));
  std::ranges::sort(slowest, std::greater{});
  std::ranges::sort(frames, {}, &FrameTime::ms);
  double sum = 0;
  int putOffFrames = 0;
  std::vector<double> cpu;
  cpu.reserve(frames.size());
  for (const FrameTime& each : frames) {
    sum += each.ms;
    cpu.push_back(each.thread.ms);
    if (each.thread.putOff > 0) ++putOffFrames;
  }
  std::ranges::sort(cpu);
  const double mean = sum / static_cast<double>(frames.size());
  if (std::getenv("ZUVI_BENCH_SLOW_FRAMES")) {
    for (std::size_t i = frames.size(); i-- > frames.size() - std::min<std::size_t>(frames.size(), 5);) {
      const FrameTime& slow = frames[i];
      fmt::print(stderr,
                 "{}/{}/{}/{} frame {}: {:.3f} ms, {:.3f} ms of processor time, put off {} times, "
                 "waited {} times\n",
                 caughtAt < 0 ? "FishRoomAtPeak" : "FishRoomBossCaught", state.range(0), state.range(1), state.range(2),
                 slow.frame, slow.ms, slow.thread.ms, slow.thread.putOff, slow.thread.waited);
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(slowest.size(), 5); ++i) {
      fmt::print(stderr, "{}/{}/{}/{} whole frame {}: {:.3f} ms\n",
                 caughtAt < 0 ? "FishRoomAtPeak" : "FishRoomBossCaught", state.range(0), state.range(1), state.range(2),
                 slowest[i].second, slowest[i].first);
    }
  }
  ReportParts(state, parts, caughtAt);
  const int fish = FishManager::Instance().Count();
  state.counters["fish"] = static_cast<double>(fish);
  state.counters["logic-ms-mean"] = mean;
  state.counters["logic-ms-p99"] = frames[frames.size() * 99 / 100].ms;
  // The processor time of the frame, which a busy machine does not lengthen, and the frames in which the system put
  // the thread off for another.
  state.counters["logic-cpu-ms-p99"] = cpu[cpu.size() * 99 / 100];
  state.counters["put-off-frames"] = putOffFrames;
  state.counters["logic-us-per-fish"] = fish > 0 ? mean * 1000 / fish : 0;
  state.counters["bullets-a-frame"] = static_cast<double>(inFlight) / static_cast<double>(frames.size());
  state.counters["first-frame-ms"] = firstFrameMs;
  figures.Report(state);
  // How far the slowest whole frame stands above the 99th percentile of the others: a frame that does work of its own,
  // such as a skill's first showing, stands out here where a p99 of 300 frames would take it in.
  if (slowest.size() > 1) {
    const std::size_t rest = slowest.size() - 1;
    state.counters["frame-ms-most-excess"] = slowest[0].first - slowest[1 + (rest - 1 - rest * 99 / 100)].first;
  }
  state.counters["draw-ms-mean"] = meanOf(drawing);
  // The frames in which the sea dimmed or brightened, and what they and the others took to draw.
  state.counters["sea-fading-frames"] = static_cast<double>(fading.size());
  state.counters["sea-fading-draw-ms-mean"] = meanOf(fading);
  state.counters["sea-still-draw-ms-mean"] = meanOf(still);
  state.counters["sea-fading-cpu-ms-mean"] = meanOf(fadingCpu);
  state.counters["sea-still-cpu-ms-mean"] = meanOf(stillCpu);
  state.counters["own-shots"] = static_cast<double>(ownShots);
  state.counters["draw-calls"] = mostDrawCalls;
  state.counters["draw-calls-in-parts"] = mostInParts;
  state.counters["triangles-a-frame"] = static_cast<double>(triangles) / static_cast<double>(frames.size());
  state.counters["moving-frames"] = static_cast<double>(movingFrames);
  state.counters["allocations-moving"] = static_cast<double>(moving);
  state.counters["allocations"] = static_cast<double>(allocations);
  if (world.scene().GetBelow<FirstShootEffect>()) state.SkipWithError("the hint to fire the first shot still shows");
  if (boss && caughtAt < 0 && !FishManager::Instance().Find(kBossId)) {
    state.SkipWithError("the boss was not on screen");
  }
  if (const auto decoded = Texture::DecodedWhenAsked() - decodedBefore; decoded > 0) {
    const std::string why = fmt::format("{} pages decoded in frames", decoded);
    state.SkipWithError(why.c_str());
  }
  if (mostDrawCalls > kMostDrawCalls) {
    const std::string why = fmt::format("{} draw calls in a frame", mostDrawCalls);
    state.SkipWithError(why.c_str());
  }
  if (moving > 0) {
    const std::string why =
        fmt::format("{} allocations in {} frames in which only fish and bullets moved, up to {} in one", moving,
                    movingFrames, worstMoving);
    state.SkipWithError(why.c_str());
  }
}
void FishRoomAtPeak(benchmark::State& state) { PlayRoom(state, -1); }
// At its peak in each view, alone and with each of the view's bosses and skills; and with fewer fish, to see the
// logic grow no faster than the fish.
BENCHMARK(FishRoomAtPeak)
    ->ArgsProduct({{0},
                   {220},
                   {0, FISH_BOSS_KIND_102, FISH_BOSS_KIND_101, FISH_BOSS_KIND_105, FISH_BOSS_KIND_52,
                    FISH_BOSS_KIND_54}})
    ->ArgsProduct({{1, 2},
                   {220},
                   {0, FISH_BOSS_KIND_54, FISH_BOSS_KIND_101, FISH_BOSS_KIND_105, FISH_BOSS_KIND_102, FISH_BOSS_KIND_52,
                    FISH_BOSS_KIND_59}})
    ->ArgsProduct({{0, 1, 2}, {50, 100}, {0}})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

/// The dragon of the 2D sea caught by the own cannon half a second in: its fall, the floor lighting up and the coins
/// of the catch, over the busy sea.
void FishRoomBossCaught(benchmark::State& state) { PlayRoom(state, 30); }
BENCHMARK(FishRoomBossCaught)->Args({2, 220, FISH_BOSS_KIND_54})->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
