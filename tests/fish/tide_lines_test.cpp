#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/path.h"
#include "fish/objects/ca_tran_waves.h"
#include "fish/objects/path_data.h"
#include "fish/objects/spawn_manager.h"
#include "net/config/game_config.h"
#include "tests/support/offline_client.h"

namespace ZUVI {
namespace {

/// The longest small fish that a tide's lines carry (a whiskered fish of 1.18 units, 85 px from above; the striped one
/// is 97 px there) and the longest of the big fish that swim a path of their own, in sea units in depth and in pixels
/// from above.
constexpr float kSmall3D = 1.2f, kSmall2D = 100, kBig3D = 2.4f, kBig2D = 180;
/// Paths that carry only big fish, and the big fish that swims among tide 4's small ones.
bool IsBig(SceneKind tide, int path, int entry) {
  return path == 1 || path == 16 || path == 17 || path == kDriftingPath || path == 24 || path == 25 ||
         (tide == SCENE_KIND_5 && entry == 160);
}

struct Swimmer {
  SceneKind tide;
  int entry;
  float delay, duration;
  Path path;
  float Length(bool flat, int onPath) const {
    const bool big = IsBig(tide, onPath, entry);
    return flat ? (big ? kBig2D : kSmall2D) : (big ? kBig3D : kSmall3D);
  }
};

/// The nearest that two fish that follow each other on one path come, as a share of the room that their lengths need,
/// while both are in sight; and where.
struct Closest {
  float share = 1e9f;
  int path = -1, first = -1, second = -1;
  float at = 0;
};

Closest ClosestNeighbours(SceneKind kind, EnumViewMode view, const FishPathData& paths) {
  const bool flat = view == EnumViewMode::View2D;
  const Camera* camera = flat ? nullptr : Camera::Main().get();
  std::vector<PathEditorData> tidePaths = paths.pathForCaTran;
  std::map<int, std::vector<Swimmer>> onPath;
  std::vector<TideWaveFish> waves = PlanCaTranWaves(kind, flat);
  std::ranges::sort(waves, [](const TideWaveFish& a, const TideWaveFish& b) {
    return a.delay != b.delay ? a.delay < b.delay : a.entry < b.entry;
  });
  for (const TideWaveFish& wave : waves) {
    if (flat && wave.delay > kTideLateCut2D) continue;
    PathEditorData& path = tidePaths.at(wave.path);
    if (wave.path == kDriftingPath) path.pathList.front().x -= kDriftStep;
    PlannedFish planned{.duration = wave.duration, .tide = true};
    for (const PathPoint& point : path.pathList) planned.points.push_back(point.vec());
    onPath[wave.path].push_back({kind, wave.entry, wave.delay, wave.duration, Path(WayPointsOf(planned, view))});
  }
  const auto inSight = [&](Vec3 at) {
    const Vec2 screen = camera ? Vec2(camera->WorldToScreen(at)) : Vec2(at);
    return screen.x >= 0 && screen.x <= 1280 && screen.y >= 0 && screen.y <= 720;
  };
  Closest closest;
  for (const auto& [path, fish] : onPath) {
    for (std::size_t i = 1; i < fish.size(); ++i) {
      const Swimmer &ahead = fish[i - 1], &behind = fish[i];
      const float room = (ahead.Length(flat, path) + behind.Length(flat, path)) / 2;
      const float until = std::min(ahead.delay + ahead.duration, behind.delay + behind.duration);
      for (float t = behind.delay; t <= until; t += 0.05f) {
        const Vec3 a = ahead.path.At((t - ahead.delay) / ahead.duration);
        const Vec3 b = behind.path.At((t - behind.delay) / behind.duration);
        if (!inSight(a) || !inSight(b)) continue;
        const float share = glm::distance(a, b) / room;
        if (share < closest.share) closest = {share, path, ahead.entry, behind.entry, t};
      }
    }
  }
  return closest;
}

// A tide's lines are long, but each fish keeps a body's length to the one ahead of it: at the pace of the tide's
// releases they would swim into one another on paths no longer than the screen.
TEST(TideLines, FishThatFollowEachOtherOnAPathStayABodyApart) {
  OfflineClient client;
  Node& eye = client.world().scene().AddChild("Main Camera");
  eye.SetTag("MainCamera");
  eye.Add<Camera>();
  for (const EnumViewMode view : {EnumViewMode::View3D, EnumViewMode::View2D}) {
    FishPathData paths;
    ASSERT_EQ(paths.LoadTidePaths(view, FishPathData::Installed()), "");
    for (const SceneKind kind : {SCENE_KIND_1, SCENE_KIND_2, SCENE_KIND_4, SCENE_KIND_5, SCENE_KIND_6, SCENE_KIND_7,
                                 SCENE_KIND_8, SCENE_KIND_9}) {
      const Closest closest = ClosestNeighbours(kind, view, paths);
      EXPECT_GE(closest.share, 1.0f) << (view == EnumViewMode::View2D ? "from above" : "in depth") << ", tide " << kind
                                     << ": entries " << closest.first << " and " << closest.second << " on path "
                                     << closest.path << " at " << closest.at << " s";
    }
  }
}

}  // namespace
}  // namespace ZUVI
