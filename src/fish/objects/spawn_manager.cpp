#include "fish/objects/spawn_manager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "fish/objects/base_object.h"
#include "fish/objects/ca_tran.h"
#include "fish/objects/fish_kinds.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/object_pool.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

/// A fish parked while its parent lives.
constexpr Vec3 kParked{100, 100, 100};
/// A red fish swims slower, so that it can be chased.
constexpr float kRedSlowdown = 1.6f;

}  // namespace

SpawnManager* SpawnManager::current() {
  return World::Exists() ? World::Current().FindComponent<SpawnManager>().get() : nullptr;
}

void SpawnManager::OnCreated() {
  pool_ = node().GetBelow<ObjectPool>();
  if (!pool_) pool_ = &node().Add<ObjectPool>();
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

void SpawnManager::ReleaseCaTran(const CMD_S_SwitchScene& given) {
  Stop("tide");
  EndTideRush();
  const CMD_S_SwitchScene tide = given;
  isPlayCaTran = true;
  isTimeScale = true;
  TheClock().SetTimeScale(kTideTimeScale);
  Start(
      [this, tide]() -> Task {
        co_await RealSeconds(kTideRushSeconds);
        // What has not left yet goes now, so that the formation has the sea to itself.
        for (BaseObject* fish : FishManager::Instance().Living()) fish->Leave();
        EndTideRush();
        const int count = std::clamp(tide.fish_count, 0, static_cast<int>(tide.fish_id.size()));
        const std::vector<TideTrace> traces = MakeTideFormation(tide.scene_kind, count);
        const bool deep = PosConverter::Is3D();
        for (int i = 0; i < static_cast<int>(traces.size()); ++i) {
          const FishKind kind = tide.fish_kind[i];
          if (!pool_ || !pool_->HasTemplate(kind)) continue;
          BaseObject* fish = pool_->Take(kind);
          if (!fish) continue;
          std::vector<Vec3> points;
          float length = 0;
          for (std::size_t p = 0; p < traces[i].size(); ++p) {
            if (p > 0) length += glm::distance(traces[i][p], traces[i][p - 1]);
            points.emplace_back(traces[i][p], 0);
          }
          if (deep) {
            const float depth = PosConverter::kNearest + std::fmod(static_cast<float>(i) * 0.37f,
                                                                   PosConverter::kFarthest - PosConverter::kNearest);
            for (Vec3& point : points) point = PosConverter::WorldOf(Vec2(point), depth);
          }
          fish->Load(tide.fish_id[i], kind, false, -1);
          fish->node().SetPosition(points.front());
          fish->node().SetActive(true);
          FishManager::Instance().Register(*fish);
          FishMover& mover = fish->node().Need<FishMover>();
          mover.face3D = deep;
          mover.Play(std::move(points), std::max(length / kTideSpeed, 1.0f));
        }
        isPlayCaTran = false;
      },
      "tide");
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

void SpawnManager::ReleaseFish(std::span<const CMD_S_FishTrace> traces, bool isRedFish, int parentId) {
  if (const GameTableUI* table = GameTableUI::Instance(); table && pool_) {
    pool_->view = table->viewMode;
    if (table->viewMode != EnumViewMode::ViewCC2D) LoadPaths(table->viewMode);
  }
  if (parentId != -1 && !FishManager::Instance().Contains(parentId)) return;
  ReleaseFishCC2D(traces, isRedFish, parentId);
}

void SpawnManager::ReleaseFishCC2D(std::span<const CMD_S_FishTrace> given, bool isRedFish, int parentId) {
  std::vector<CMD_S_FishTrace> traces(given.begin(), given.end());
  if (traces.empty() || !SpreadCC2DGroup(traces)) return;
  const Vec2 scale = kCCWorld / kCCDesign;
  for (std::size_t i = 0; i < traces.size(); ++i) {
    const CMD_S_FishTrace& trace = traces[i];
    std::vector<Vec3> points;
    for (int p = 0; p < trace.init_count; ++p)
      points.emplace_back(trace.init_pos[p].x * scale.x, trace.init_pos[p].y * scale.y, 0);
    ReleaseOneFishCC2D(trace.fish_id, trace.fish_kind, std::move(points), isRedFish, parentId, static_cast<int>(i));
  }
}

void SpawnManager::ReleaseOneFishCC2D(int fishId, FishKind kind, std::vector<Vec3> points, bool isRedFish, int parentId,
                                      int indexInGroup) {
  if (!pool_ || points.empty() || !pool_->HasTemplate(kind)) return;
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
  mover.face3D = deep;
  mover.Play(std::move(points), duration, wait);
}

ZUVI_SCRIPT(SpawnManager)

}  // namespace ZUVI
