#include "fish/objects/spawn_manager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "engine/tween/path.h"
#include "fish/objects/base_object.h"
#include "fish/objects/ca_tran.h"
#include "fish/objects/ca_tran_waves.h"
#include "fish/objects/fish_kinds.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/object_pool.h"
#include "fish/objects/special_groups.h"
#include "fish/objects/tide_school.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "net/config/game_config.h"
#include "net/game_callback.h"

namespace ZUVI {
namespace {

/// A fish parked while its parent lives.
constexpr Vec3 kParked{100, 100, 100};
/// A red fish swims slower, so that it can be chased.
constexpr float kRedSlowdown = 1.6f;

/// Path units that span the sea: x from -7 to 7 and y from -4 to 4 cover the screen.
constexpr Vec2 kPathHalfSpan{7, 4};
/// How far beyond the side a fish enters and leaves, in screen units.
constexpr float kBeyondSide = 90;
/// A glass-breaker comes from further out, and a spiral's second and third points swing out by these path units.
constexpr float kBrokenEntry = 9;
constexpr Vec2 kSpiralSwing{3, 1.5f};
/// How near the camera a glass-breaker comes in the 3D view.
constexpr float kGlassDepth = 1.6f;
/// The entries of a tide record.
constexpr int kTideFishMadeAFrame = 3;
/// The curves of a tide's formation laid in one frame while the sea clears.
constexpr std::size_t kTideCurvesAFrame = 8;
constexpr int kTideEntries = static_cast<int>(std::tuple_size_v<decltype(CMD_S_SwitchScene::fish_id)>);
/// The schools' tide: where a school's middle starts beyond the side (path units), how far its fish spread about it,
/// its depth in the 3D view, the seconds the first school takes to cross, and how far behind it the second follows
/// (path units: more than a school is wide).
constexpr float kSchoolStart = 11, kSchoolSpread = 0.42f, kSchoolDepth = 6.5f;
constexpr float kSchoolSeconds = 40, kSchoolGap = 9;

/// A screen point in the view's world; in the 3D view at a depth within the sea, where only a glass-breaker comes right
/// up to the glass.
Vec3 SeaPoint(Vec2 screen, float depth, bool brokenScreen, EnumViewMode view) {
  if (view != EnumViewMode::View3D) return Vec3(screen, 0);
  const float nearest = brokenScreen ? kGlassDepth : PosConverter::kNearest;
  return PosConverter::WorldOf(screen, std::clamp(depth, nearest, PosConverter::kFarthest));
}

/// The world's spawner, which signs itself in when it joins the world.
struct FoundSpawner {
  Ref<SpawnManager> spawner;
};

}  // namespace

SpawnManager* SpawnManager::current() {
  if (!World::Exists()) return nullptr;
  // Fish and effects ask for it every frame, also in scenes that have none, such as the lobby: a search of the
  // scene there would walk every node each time.
  const FoundSpawner* found = World::Current().FindService<FoundSpawner>();
  return found ? found->spawner.get() : nullptr;
}

void SpawnManager::OnCreated() {
  World::Current().Service<FoundSpawner>().spawner = this;
  pool_ = node().GetBelow<ObjectPool>();
  if (!pool_) pool_ = &node().Add<ObjectPool>();
}

void SpawnManager::OnUpdate() {
  if (isPlayCaTran) timeElapsedCaTran += DeltaTime();
}

void SpawnManager::OnDisabled() {
  StopAllTasks();
  EndTideRush();
}

void SpawnManager::EndTideRush() {
  if (!isTimeScale) return;
  isTimeScale = false;
  TheClock().SetTimeScale(1);
}

void SpawnManager::CancelPending() {
  for (const char* task : {"tide-waves", "tide-rush", "tide-ready"}) Stop(task);
  CancelAllCalls();
  for (BaseObject* fish : FishManager::Instance().Living()) {
    const FishMover* mover = fish->node().Peek<FishMover>();
    if (mover && mover->waiting()) fish->Leave();
  }
}

void SpawnManager::ReleaseCaTran(const CMD_S_SwitchScene& given) {
  const GameTableUI* table = GameTableUI::Instance();
  const EnumViewMode view = table ? table->viewMode : EnumViewMode::ViewCC2D;
  if (view != EnumViewMode::ViewCC2D && LoadPaths(view)) return ReleaseCaTranPaths(given, view);
  ReleaseCaTranCC2D(given);
}

void SpawnManager::ReleaseCaTranPaths(const CMD_S_SwitchScene& given, EnumViewMode view) {
  Stop("tide");
  const CMD_S_SwitchScene tide = given;
  Start(
      [this, tide, view]() -> Task {
        co_await Seconds(kTideStartWait);
        if (const std::string failure = paths_.LoadTidePaths(view, FishPathData::Installed()); !failure.empty()) {
          Log::Error("fish tide: {}", failure);
          co_return;
        }
        // A new tide drops what an earlier one still had to release, and always gives back the normal speed.
        CancelPending();
        EndTideRush();
        timeElapsedCaTran = 0;
        SwitchOffCaTranLater(tide.scene_kind);
        const bool flat = view == EnumViewMode::View2D;
        std::vector<TideWaveFish> waves = PlanCaTranWaves(tide.scene_kind, flat);
        const bool schools = tide.scene_kind == SCENE_KIND_2;
        if (tide.scene_kind > SCENE_KIND_9 || tide.scene_kind == SCENE_KIND_3) co_return;
        isPlayCaTran = true;
        isTimeScale = true;
        TheClock().SetTimeScale(kTideTimeScale);
        Start(
            [this, flat]() -> Task {
              co_await Seconds(flat ? kTideSpeedUp2D : kTideSpeedUp3D);
              EndTideRush();
            },
            "tide-rush");
        if (schools) ReleaseTideSchools(tide, view);
        std::ranges::sort(waves, [](const TideWaveFish& a, const TideWaveFish& b) {
          return a.delay != b.delay ? a.delay < b.delay : a.entry < b.entry;
        });
        Start(
            [this, tide, view, flat, waves = std::move(waves)]() -> Task {
              // Each tide drifts its own copy of the one path whose fish start further out one after another.
              std::vector<PathEditorData> tidePaths = paths_.pathForCaTran;
              float waited = 0;
              for (const TideWaveFish& wave : waves) {
                if (wave.delay > waited) co_await Seconds(wave.delay - waited);
                waited = std::max(waited, wave.delay);
                if (flat && timeElapsedCaTran > kTideLateCut2D) continue;
                if (wave.path >= static_cast<int>(tidePaths.size()) || wave.entry >= kTideEntries) continue;
                PathEditorData& path = tidePaths[wave.path];
                if (wave.path == kDriftingPath && !path.pathList.empty()) path.pathList.front().x -= kDriftStep;
                PlannedFish fish{.fishId = tide.fish_id[wave.entry],
                                 .kind = tide.fish_kind[wave.entry],
                                 .duration = wave.duration,
                                 .tide = true};
                for (const PathPoint& point : path.pathList) fish.points.push_back(point.vec());
                Launch(fish, view);
              }
            },
            "tide-waves");
      },
      "tide");
}

void SpawnManager::ReleaseTideSchools(const CMD_S_SwitchScene& tide, EnumViewMode view) {
  const auto& places = paths_.positionCaTranID1;
  if (pool_) pool_->view = view;
  for (int carrier = 0; carrier < 2; ++carrier) {
    for (int place = 0; place < kSchoolPlaces && place < static_cast<int>(places.size()); ++place) {
      const int entry = SchoolEntry(carrier, place);
      if (entry < 0 || entry >= kTideEntries) continue;
      const FishKind kind = tide.fish_kind[entry];
      if (!pool_ || !pool_->HasTemplate(kind)) continue;
      BaseObject* fish = pool_->Take(kind);
      if (!fish) continue;
      fish->Load(tide.fish_id[entry], kind, false, -1);
      fish->node().SetActive(true);
      FishManager::Instance().Register(*fish);
      FaceForView(*fish, view);
      const SchoolCourse course = SchoolCourseOf(places[place].vec(), carrier, view);
      TideSchool* school = fish->node().Peek<TideSchool>();
      if (!school) school = &fish->node().Add<TideSchool>();
      school->Swim(course.from, course.to, course.offset, course.axis, kSchoolOrbit, course.seconds);
    }
  }
}

void SpawnManager::ReleaseCaTranCC2D(const CMD_S_SwitchScene& given) {
  Stop("tide");
  Stop("tide-ready");
  const CMD_S_SwitchScene tide = given;
  Start(
      [this, tide]() -> Task {
        co_await Seconds(kTideStartWaitCC2D);
        CancelPending();
        EndTideRush();
        timeElapsedCaTran = 0;
        SwitchOffCaTranLater(tide.scene_kind);
        if (tide.scene_kind > SCENE_KIND_9 || tide.scene_kind == SCENE_KIND_3) co_return;
        isPlayCaTran = true;
        isTimeScale = true;
        TheClock().SetTimeScale(kTideTimeScale);
        const std::vector<TideTrace> traces = BuildCaTranCC(tide.scene_kind, kCCWorld);
        const int count = tide.fish_count;
        const int entries = static_cast<int>(tide.fish_id.size());
        MakeTideReady(tide, std::min(static_cast<int>(traces.size()), entries));
        // The curves of the formation that swims them whole are laid while the sea clears, a few a frame, so that
        // its entry costs no more than the handing over.
        auto curves = std::make_shared<std::vector<Path>>();
        if (tide.scene_kind == SCENE_KIND_2 && !PosConverter::Is3D()) {
          Start(
              [traces, curves]() -> Task {
                for (const TideTrace& trace : traces) {
                  if (trace.empty()) break;
                  std::vector<Vec3> points;
                  for (const Vec2& point : trace) points.emplace_back(point, 0);
                  curves->emplace_back(std::move(points));
                  if (curves->size() % kTideCurvesAFrame == 0) co_await NextFrame();
                }
              },
              "tide-ready");
        }
        // The formation enters as the speed-up ends and the sea is clear.
        co_await Seconds(kTideSpeedUpCC2D);
        Stop("tide-ready");
        EndTideRush();
        // Each trace belongs to one entry of the record: a formation that the record does not fill swims not at all.
        const bool counted = count > 0 && count == static_cast<int>(traces.size()) && count <= entries;
        const auto straight = [&](int n, float delay) {
          const TideTrace& trace = traces[n];
          if (trace.size() < 2) return;
          const float length = glm::distance(trace[0], trace[1]);
          LaunchCC2D(tide.fish_id[n], tide.fish_kind[n], {trace[0], trace[1]}, length / kTideSpeed, delay);
        };
        switch (tide.scene_kind) {
          case SCENE_KIND_1:
            if (static_cast<int>(traces.size()) > entries) break;
            for (int burst = 0; burst < kTideBursts; ++burst) {
              const TideBurst run = CaTranBurst(burst);
              for (int n = run.first; n < run.first + run.count; ++n)
                straight(n, static_cast<float>(burst) * kTideBurstEvery);
            }
            break;
          case SCENE_KIND_2:
            if (!counted) break;
            for (int n = 0; n < count; ++n) {
              const TideTrace& trace = traces[n];
              if (trace.size() < 2) continue;
              const float seconds = glm::distance(trace.front(), trace.back()) / kTideSpeed;
              const bool laid = n < static_cast<int>(curves->size());
              BaseObject* fish = LaunchCC2D(tide.fish_id[n], tide.fish_kind[n], trace, seconds, 0, !laid);
              if (fish && laid) fish->node().Need<FishMover>().Play(std::move((*curves)[n]), seconds);
            }
            break;
          case SCENE_KIND_5:
            if (counted)
              for (int n = count - 1; n >= 0; --n) straight(n, 0);
            break;
          case SCENE_KIND_6: {
            if (!counted) break;
            const CC6Entrance entrance = BuildCC6Entrance(kCCWorld, traces);
            for (int n = 0; n < count; ++n) {
              const int kind = tide.fish_kind[n];
              // A small fish holds on its way in; on a big fish's trace, which has no stop, it holds at its start.
              if (kind > 1) {
                const TideTrace& trace = traces[n];
                const float across = std::abs(trace.back().x - trace.front().x);
                LaunchCC2D(tide.fish_id[n], tide.fish_kind[n], {trace.front(), trace.back()}, across / kTideSpeed, 0);
                continue;
              }
              const bool small = n < kCC6SmallFish && n < static_cast<int>(entrance.stopIndex.size());
              EnterAndHold(tide.fish_id[n], tide.fish_kind[n], traces[n], small ? entrance.stopIndex[n] : 0,
                           entrance.holdCount);
            }
            break;
          }
          case SCENE_KIND_9:
            if (!counted) break;
            for (int n = 0; n < count; ++n) {
              const TideTrace& trace = traces[n];
              const float seconds = glm::distance(trace[0], trace[1]) / kTideSpeed;
              if (BaseObject* fish =
                      LaunchCC2D(tide.fish_id[n], tide.fish_kind[n], {trace[0], trace[1]}, seconds, 0, false))
                CircleThenSwim(*fish, CC9Pivot(trace[0]), {Vec3(trace[0], 0), Vec3(trace[1], 0)}, seconds);
            }
            break;
          default:
            if (counted)
              for (int n = 0; n < count; ++n) straight(n, 0);
            break;
        }
      },
      "tide");
}

void SpawnManager::MakeTideReady(const CMD_S_SwitchScene& tide, int entries) {
  std::map<int, int> wanted;
  for (int n = 0; n < entries && n < static_cast<int>(tide.fish_kind.size()); ++n) ++wanted[tide.fish_kind[n]];
  Start(
      [this, wanted]() -> Task {
        int made = 0;
        for (const auto& [kind, count] : wanted) {
          for (;;) {
            if (!pool_) co_return;
            pool_->view = EnumViewMode::ViewCC2D;
            if (const GameTableUI* table = GameTableUI::Instance()) pool_->view = table->viewMode;
            if (!pool_->MakeSpare(kind, count)) break;
            if (++made % kTideFishMadeAFrame == 0) co_await NextFrame();
          }
        }
      },
      "tide-ready");
}

BaseObject* SpawnManager::LaunchCC2D(int fishId, FishKind kind, const TideTrace& trace, float duration, float delay,
                                     bool start) {
  if (!pool_ || trace.empty()) return nullptr;
  pool_->view = EnumViewMode::ViewCC2D;
  if (const GameTableUI* table = GameTableUI::Instance()) pool_->view = table->viewMode;
  if (!pool_->HasTemplate(kind)) return nullptr;
  BaseObject* fish = pool_->Take(kind);
  if (!fish) return nullptr;
  std::vector<Vec3> points;
  for (const Vec2& point : trace) points.emplace_back(point, 0);
  // Without the other views' paths, the 3D view lays the formation into the sea at a depth of each fish's own.
  if (PosConverter::Is3D()) {
    const float depth = Rng().Real(PosConverter::kNearest, PosConverter::kFarthest);
    for (Vec3& point : points) point = PosConverter::WorldOf(Vec2(point), depth);
  }
  fish->Load(fishId, kind, false, -1);
  fish->node().SetPosition(points.front());
  fish->node().SetActive(true);
  FishManager::Instance().Register(*fish);
  FishMover& mover = fish->node().Need<FishMover>();
  if (const GameTableUI* table = GameTableUI::Instance()) FaceForView(*fish, table->viewMode);
  const float seconds = duration > 0 ? duration : static_cast<float>(points.size()) * 0.05f;
  if (start) mover.Play(std::move(points), seconds, delay);
  return fish;
}

void SpawnManager::EnterAndHold(int fishId, FishKind kind, const TideTrace& trace, int stop, int holdCount) {
  if (trace.size() < 2) return;
  stop = std::clamp(stop, 0, static_cast<int>(trace.size()) - 1);
  const TideTrace entrance{trace.front(), trace[stop]};
  TideTrace rest(trace.begin() + stop, trace.end());
  if (rest.size() < 2) rest.push_back(trace.back());
  BaseObject* fish = LaunchCC2D(fishId, kind, entrance, static_cast<float>(stop + 1) * 0.05f, 0);
  if (!fish) return;
  // The fish swims in to its stop, holds there, then crosses at a pace of its own.
  const float pace = Rng().Real(0.85f, 1.25f);
  const float seconds = std::abs(rest.back().y - rest.front().y) / kTideSpeed * pace;
  FishMover& mover = fish->node().Need<FishMover>();
  mover.onEnd = {};
  const int life = fish->life();
  Ref<BaseObject> held = fish;
  Start(
      [held, life, rest, seconds, hold = static_cast<float>(holdCount) * 0.045f,
       in = static_cast<float>(stop + 1) * 0.05f]() -> Task {
        co_await Seconds(in + hold);
        if (!held || held->life() != life || !held->IsAlive()) co_return;
        BaseObject& fish = *held;
        while (fish.IsFrozen() || fish.IsStone()) co_await NextFrame();
        std::vector<Vec3> points;
        for (const Vec2& point : rest) points.emplace_back(point, 0);
        FishMover& mover = fish.node().Need<FishMover>();
        mover.onEnd = [&fish] { fish.Leave(); };
        mover.Play(std::move(points), std::max(seconds, 1.0f));
      },
      "tide-waves");
}

void SpawnManager::CircleThenSwim(BaseObject& fish, Vec2 pivot, std::vector<Vec3> way, float seconds) {
  const int life = fish.life();
  Ref<BaseObject> held = &fish;
  Start(
      [held, life, pivot, seconds, way]() -> Task {
        float turned = 0;
        while (turned < 360) {
          co_await NextFrame();
          if (!held || held->life() != life || !held->IsAlive()) co_return;
          if (held->IsFrozen() || held->IsStone()) continue;
          const float step = std::min(kCC9TurnSpeed * DeltaTime(), 360 - turned);
          turned += step;
          Node& node = held->node();
          const Vec2 from = Vec2(node.position()) - pivot;
          const float radians = glm::radians(step);
          const Vec2 to(from.x * std::cos(radians) - from.y * std::sin(radians),
                        from.x * std::sin(radians) + from.y * std::cos(radians));
          node.SetPosition(Vec3(pivot + to, node.position().z));
          if (FishMover* mover = node.Peek<FishMover>()) {
            mover->Face(node.position(), Vec3(-to.y, to.x, 0));
          }
        }
        // Back where it began, it leaves along its trace's two points.
        held->node().Need<FishMover>().Play(way, std::max(seconds, 1.0f));
      },
      "tide-waves");
}

void SpawnManager::SwitchOffCaTranLater(SceneKind kind) {
  if (!IGameCallback::enableContextFishTemplate) return;
  // How long each scene kind's tide lasts, in seconds; with templates on, the tide's flag is cleared after it.
  constexpr std::array<float, 9> kTideLength{80, 82, 0, 78, 85, 82, 85, 85, 88};
  if (kind < SCENE_KIND_1 || kind > SCENE_KIND_9) return;
  Start(
      [this, seconds = kTideLength[kind] + 5]() -> Task {
        co_await Seconds(seconds);
        isPlayCaTran = false;
      },
      "tide-rush");
}

bool SpreadCC2DGroup(std::span<CMD_S_FishTrace> traces) {
  const float n = static_cast<float>(traces.size());
  Vec2 direction{0};
  for (std::size_t i = 0; i < traces.size(); ++i) {
    CMD_S_FishTrace& trace = traces[i];
    if (trace.init_count < 3) return false;
    const float size = CCMapFishSize(trace.fish_kind);
    const float push = size / 1.5f * n;
    auto& points = trace.init_pos;
    if (points[0].y < 0) {
      points[0].y -= push, points[2].y += push;
    } else {
      points[0].y += push, points[2].y -= push;
    }
    if (points[0].x < 0) {
      points[0].x -= push, points[2].x += push;
    } else {
      points[0].x += push, points[2].x -= push;
    }
    if (i == 0) {
      const Vec2 along(points[0].x - points[2].x, points[0].y - points[2].y);
      direction = glm::length(along) > 0 ? glm::normalize(along) : Vec2(0);
    }
    const Vec2 shift = direction * (static_cast<float>(i) * size);
    for (const int end : {0, 2}) points[end].x += shift.x, points[end].y += shift.y;
  }
  return true;
}

float CC2DDuration(FishKind kind, bool isRedFish, int indexInGroup) {
  float duration = 115 - CCFishSpeeds(kind);
  if (isRedFish) duration *= kRedSlowdown;
  if (duration < 20) duration += static_cast<float>(indexInGroup) * 0.3f;
  return duration;
}

bool SpawnManager::LoadPaths(EnumViewMode view) {
  if (pathsView_ == view) return pathsLoaded_;
  pathsView_ = view;
  const std::string failure = paths_.Load(view, FishPathData::Installed());
  pathsLoaded_ = failure.empty();
  if (!pathsLoaded_) Log::Error("fish paths: {}", failure);
  return pathsLoaded_;
}

float FishOffsetScale(int kind) { return kind <= 2 ? 1.4f : kind <= 4 ? 1.6f : 1.8f; }
float FishDelayScale3D(int kind) { return kind <= 2 ? 1.5f : kind <= 5 ? 2.0f : 3.0f; }

namespace {

float DelayScale2D(int kind) { return kind <= 2 ? 3.0f : kind <= 5 ? 4.0f : 6.0f; }
float SwimTime2D(int kind) {
  constexpr float kTimes[] = {0.5f, 1.0f, 1.333f, 0.533f, 1.667f, 1.5f, 0.933f, 0.833f, 1.333f};
  return kind >= 0 && kind < 9 ? kTimes[kind] : 1.0f;
}
float DurationFactor2D(int kind) {
  if (kind >= 10 && kind <= 14) return 1.2f;
  if ((kind >= 15 && kind <= 18) || kind == 22 || (kind >= 26 && kind <= 29)) return 1.4f;
  if (kind == 20 || kind == 21 || kind == 24 || kind == 25) return 1.6f;
  if (kind == 23 || kind == 30 || kind == 31) return 1.2f;
  return 1.0f;
}
bool BreaksScreen(int kind) { return kind == 17 || kind == 29; }
constexpr int kLargestFormation = 7;

}  // namespace

std::vector<PlannedFish> PlanPathRelease(EnumViewMode view, const FishPathData& paths,
                                         std::span<const CMD_S_FishTrace> traces, bool isRedFish, bool isPlayingBoss,
                                         bool isPlayCaTran) {
  std::vector<PlannedFish> planned;
  if (traces.empty() || view == EnumViewMode::ViewCC2D) return planned;
  const bool flat = view == EnumViewMode::View2D;
  const auto duration = [&](int kind, float given, bool red = true) {
    float seconds = kind == 20 || kind == 21 ? 30.0f : given;
    if (flat) seconds *= DurationFactor2D(kind);
    return red && isRedFish ? seconds * kRedSlowdown : seconds;
  };
  // The ring and the spiral keep the list's red flag; the other figures never swim red.
  const auto timed = [&](std::vector<PlannedFish> figure, bool takesRed) {
    for (PlannedFish& fish : figure) {
      fish.duration = duration(fish.kind, fish.duration, takesRed);
      fish.red = takesRed && isRedFish;
    }
    return figure;
  };
  switch (PickSpecialGroup(view, traces)) {
    case SpecialGroup::Spiral: return timed(ReleaseSpiralFish(paths, traces), true);
    case SpecialGroup::FunRing: return timed(ReleaseGroupFunFish(paths, traces), true);
    case SpecialGroup::SpecialNemo: return isPlayCaTran ? planned : timed(ReleaseSpecialNemo(paths, traces), false);
    case SpecialGroup::Fireworks: return timed(ReleaseCaPhaoHoa(paths, traces), false);
    case SpecialGroup::None: break;
  }
  const auto along = [](const PathEditorData& path, Vec3 offset) {
    std::vector<Vec3> points;
    for (const PathPoint& point : path.pathList) points.push_back(point.vec() + offset);
    return points;
  };
  const int kind0 = traces[0].fish_kind, id0 = traces[0].fish_id;
  const bool group =
      traces.size() >= 2 && std::ranges::all_of(traces, [&](const auto& trace) { return trace.fish_kind == kind0; });
  if (group) {
    const int n = static_cast<int>(traces.size());
    // The largest formation holds seven places: a longer list takes it, and the fish beyond follow its last place.
    const FishToSpawnData* formation = paths.ReturnFishToSpawn(std::min(n, kLargestFormation), id0, false);
    const PathEditorData* path = paths.ReturnPath(view, kind0, id0);
    if (!formation || !path || static_cast<int>(formation->listOffsets.size()) < std::min(n, kLargestFormation) ||
        formation->listOffsets.size() != formation->listDelaytimes.size())
      return planned;
    for (int i = 0; i < n; ++i) {
      // Past the formation's size, fish follow its last place, a little later each.
      const int at = std::min(i, static_cast<int>(formation->listOffsets.size()) - 1);
      const Vec3 offset = formation->listOffsets[at].vec() * (i == 0 ? 1.0f : FishOffsetScale(kind0));
      float delay = 0;
      if (flat) {
        delay = i == 0 ? SwimTime2D(kind0) : DelayScale2D(kind0) * SwimTime2D(traces[i].fish_kind) * i;
      } else {
        delay = i == 0 ? formation->listDelaytimes[0] : FishDelayScale3D(kind0) * formation->listDelaytimes[at];
        delay += static_cast<float>(i - at) * 0.5f;
      }
      planned.push_back({traces[i].fish_id, static_cast<FishKind>(kind0), along(*path, offset),
                         duration(kind0, static_cast<float>(formation->fishSpeed)), delay, isRedFish});
    }
    return planned;
  }
  for (const CMD_S_FishTrace& trace : traces) {
    const int kind = trace.fish_kind, id = trace.fish_id;
    const bool broken = BreaksScreen(kind) && id % 6 == 0 && !isPlayingBoss;
    if (BreaksScreen(kind) && !broken && flat) continue;
    if (broken) {
      if (isPlayCaTran) continue;
      for (PlannedFish& fish : timed(ReleaseFishBrokenScreen(paths, trace), false)) planned.push_back(std::move(fish));
      continue;
    }
    const PathEditorData* path = paths.ReturnPath(view, kind, id);
    const FishToSpawnData& one = paths.oneFish;
    if (!path || one.listOffsets.empty() || one.listDelaytimes.empty()) continue;
    planned.push_back({id, trace.fish_kind, along(*path, one.listOffsets[0].vec()),
                       duration(kind, static_cast<float>(one.fishSpeed)), one.listDelaytimes[0], isRedFish});
  }
  return planned;
}

std::optional<PlannedFish> PlanRedRelease(EnumViewMode view, const FishPathData& paths, int count, FishKind kind,
                                          int fishId) {
  if (view == EnumViewMode::ViewCC2D) return std::nullopt;
  const FishToSpawnData* formation = paths.ReturnFishToSpawn(count, fishId, false);
  const PathEditorData* path = paths.ReturnPath(view, kind, fishId);
  if (!formation || !path || formation->listOffsets.empty() || formation->listDelaytimes.empty()) return std::nullopt;
  float seconds = kind == 20 || kind == 21 ? 30.0f : static_cast<float>(formation->fishSpeed);
  if (view == EnumViewMode::View2D) seconds *= DurationFactor2D(kind);
  PlannedFish fish{.fishId = fishId,
                   .kind = kind,
                   .duration = seconds * kRedSlowdown,
                   .delay = formation->listDelaytimes[0],
                   .red = true};
  for (const PathPoint& point : path->pathList) fish.points.push_back(point.vec() + formation->listOffsets[0].vec());
  return fish;
}

std::vector<Vec2> PathToScreen(const std::vector<Vec3>& points, bool brokenScreen, bool spiral) {
  const Vec2 half = kCCWorld / 2.0f;
  const float unit = half.x / kPathHalfSpan.x;
  std::vector<Vec2> screen;
  for (const Vec3& point : points) screen.push_back(glm::clamp(Vec2(point) / kPathHalfSpan * half, -half, half));
  if (screen.size() >= 2) {
    const float side = screen.front().x >= 0 ? 1.0f : -1.0f;
    if (brokenScreen) {
      screen.front().x = side * kBrokenEntry * unit;
    } else {
      screen.front().x = side * (half.x + kBeyondSide);
      screen.back().x = -side * (half.x + kBeyondSide);
    }
    if (spiral && screen.size() >= 3) {
      screen[1].x += side * kSpiralSwing.x * unit;
      screen[2].x += side * kSpiralSwing.y * unit;
    }
  }
  for (Vec2& point : screen) point += half;
  return screen;
}

std::vector<Vec3> WayPointsOf(const PlannedFish& planned, EnumViewMode view) {
  std::vector<Vec2> screen;
  if (planned.tide) {
    const Vec2 half = kCCWorld / 2.0f;
    for (const Vec3& point : planned.points) screen.push_back(half + Vec2(point) / kPathHalfSpan * half);
  } else {
    screen = PathToScreen(planned.points, planned.brokenScreen, planned.spiral);
  }
  std::vector<Vec3> points;
  for (std::size_t p = 0; p < screen.size(); ++p)
    points.push_back(SeaPoint(screen[p], planned.points[p].z, planned.brokenScreen, view));
  return points;
}

SchoolCourse SchoolCourseOf(Vec3 place, int carrier, EnumViewMode view) {
  const bool deep = view == EnumViewMode::View3D;
  const auto world = [&](Vec3 point) {
    const Vec2 screen = kCCWorld * 0.5f + Vec2(point) / kPathHalfSpan * (kCCWorld * 0.5f);
    return deep ? PosConverter::WorldOf(screen, kSchoolDepth) : Vec3(screen, 0);
  };
  // Both schools cross from right to left at the sea's middle height; the second starts further out and swims as fast
  // for longer, so that the two never meet.
  const float behind = carrier == 0 ? 0.0f : kSchoolGap;
  const Vec3 from(kSchoolStart + behind, 0, 0), to(-kSchoolStart, 0, 0);
  const float seconds = kSchoolSeconds * (2 * kSchoolStart + behind) / (2 * kSchoolStart);
  const Vec3 start = world(from);
  // A path unit at the school's depth, the same each way: in depth a school is a ball that turns about the upright
  // axis; seen from above, a disc that turns about the one that faces the camera.
  const float unit = glm::distance(world(from + Vec3(1, 0, 0)), start);
  const Vec3 offset = (deep ? place : Vec3(place.x, place.y, 0)) * kSchoolSpread * unit;
  return {start, world(to), offset, deep ? kUp : kForward, seconds};
}

void FaceForView(BaseObject& fish, EnumViewMode view) {
  FishMover& mover = fish.node().Need<FishMover>();
  mover.face3D = view == EnumViewMode::View3D;
  mover.fromAbove = view == EnumViewMode::View2D;
  if (mover.fromAbove) fish.node().SetScale(kTopViewUnit * TopFishScale(fish.kind()));
}

void SpawnManager::ReleaseFish(std::span<const CMD_S_FishTrace> traces, bool isRedFish, int parentId) {
  EnumViewMode view = EnumViewMode::ViewCC2D;
  if (const GameTableUI* table = GameTableUI::Instance(); table && pool_) {
    pool_->view = table->viewMode;
    view = table->viewMode;
  }
  if (parentId != -1 && !FishManager::Instance().Contains(parentId)) return;
  std::vector<CMD_S_FishTrace> shown;
  if (isCollectingFishForGoldBar && parentId == -1 && !isRedFish) {
    shown = KeepForGoldBars(traces);
    traces = shown;
    if (traces.empty()) return;
  }
  // Bosses' children and the CC2D view follow the server's own points.
  if (view == EnumViewMode::ViewCC2D || parentId != -1 || !LoadPaths(view)) {
    ReleaseFishCC2D(traces, isRedFish, parentId);
    return;
  }
  // The server's fish end a tide, unless its templates hold the sea.
  if (isPlayCaTran && !IGameCallback::enableContextFishTemplate) isPlayCaTran = false;
  for (const PlannedFish& planned : PlanPathRelease(view, paths_, traces, isRedFish, isPlayingBoss, isPlayCaTran))
    Launch(planned, view);
}

BaseObject* SpawnManager::Launch(const PlannedFish& planned, EnumViewMode view) {
  if (!pool_) return nullptr;
  // The pool makes the view's own bodies: meshes in depth and from above, sprites in the CC2D view.
  pool_->view = view;
  if (!pool_->HasTemplate(planned.kind)) return nullptr;
  BaseObject* fish = pool_->Take(planned.kind);
  if (!fish) return nullptr;
  std::vector<Vec3> points = WayPointsOf(planned, view);
  if (points.empty()) {
    fish->node().SetActive(false);
    if (fish->onReturn) fish->onReturn(*fish);
    return nullptr;
  }
  fish->Load(planned.fishId, planned.kind, planned.red, -1);
  fish->node().SetPosition(points.front());
  fish->node().SetActive(true);
  FishManager::Instance().Register(*fish);
  FishMover& mover = fish->node().Need<FishMover>();
  FaceForView(*fish, view);
  if (planned.brokenScreen) {
    // It leaves beyond the side it did not come from.
    Vec2 exit = PathToScreen({planned.exit}).front();
    exit.x = planned.exit.x < 0 ? -kBeyondSide : kCCWorld.x + kBeyondSide;
    fish->SetBrokenScreen(SeaPoint(exit, PosConverter::kNearest + planned.exit.z, planned.brokenScreen, view));
  }
  if (planned.nemoStopPoint >= 0) {
    fish->isSpecialNemo = true;
    mover.nemoStopMovingPoint = planned.nemoStopPoint;
  }
  mover.Play(std::move(points), std::max(planned.duration, 1.0f), planned.delay);
  return fish;
}

bool SpawnManager::ReleaseRedFish(int count, FishKind kind, int fishId) {
  const GameTableUI* table = GameTableUI::Instance();
  const EnumViewMode view = table ? table->viewMode : EnumViewMode::ViewCC2D;
  if (view == EnumViewMode::ViewCC2D || !LoadPaths(view)) return false;
  const std::optional<PlannedFish> planned = PlanRedRelease(view, paths_, count, kind, fishId);
  return planned && Launch(*planned, view);
}

void SpawnManager::ReleaseFishCC2D(std::span<const CMD_S_FishTrace> given, bool isRedFish, int parentId) {
  std::vector<CMD_S_FishTrace> traces(given.begin(), given.end());
  if (traces.empty() || !SpreadCC2DGroup(traces)) return;
  // The server's points are in the design space centred on the screen, the sign of a coordinate telling the side;
  // the fish canvas counts from its bottom left.
  const Vec2 scale = kCCWorld / kCCDesign, centre = kCCWorld / 2.0f;
  for (std::size_t i = 0; i < traces.size(); ++i) {
    const CMD_S_FishTrace& trace = traces[i];
    std::vector<Vec3> points;
    for (int p = 0; p < trace.init_count; ++p)
      points.emplace_back(centre.x + trace.init_pos[p].x * scale.x, centre.y + trace.init_pos[p].y * scale.y, 0);
    ReleaseOneFishCC2D(trace.fish_id, trace.fish_kind, std::move(points), isRedFish, parentId, static_cast<int>(i));
  }
}

void SpawnManager::ReleaseOneFishCC2D(int fishId, FishKind kind, std::vector<Vec3> points, bool isRedFish, int parentId,
                                      int indexInGroup) {
  if (!pool_ || points.empty()) return;
  // A red fish or a boss's child may be the first fish of the room: the pool must make the view's own bodies.
  if (const GameTableUI* table = GameTableUI::Instance()) pool_->view = table->viewMode;
  if (!pool_->HasTemplate(kind)) return;
  BaseObject* fish = pool_->Take(kind);
  if (!fish) return;
  const bool deep = PosConverter::Is3D();
  if (deep) {
    // The 3D view lays the screen's path into the sea at a depth of the fish's own: nearer fish cover farther ones.
    const float depth = Rng().Real(PosConverter::kNearest, PosConverter::kFarthest);
    for (Vec3& point : points) point = PosConverter::WorldOf(Vec2(point), depth);
  }
  fish->Load(fishId, kind, isRedFish, parentId);
  fish->node().SetPosition(points.front());
  const float duration = CC2DDuration(kind, isRedFish, indexInGroup);
  fish->node().SetActive(true);
  FishManager::Instance().Register(*fish);
  if (parentId != -1) {
    fish->node().SetPosition(kParked);
    return;
  }
  const float wait = duration < 20 ? static_cast<float>(indexInGroup) * 0.2f : 0.0f;
  FishMover& mover = fish->node().Need<FishMover>();
  if (const GameTableUI* table = GameTableUI::Instance()) FaceForView(*fish, table->viewMode);
  mover.Play(std::move(points), duration, wait);
}

ZUVI_SCRIPT(SpawnManager)

}  // namespace ZUVI
