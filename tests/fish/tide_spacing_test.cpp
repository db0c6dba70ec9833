#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/path.h"
#include "fish/objects/ca_tran_waves.h"
#include "fish/objects/path_data.h"
#include "fish/objects/spawn_manager.h"
#include "fish/objects/tide_school.h"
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

/// A client with the room's camera, looking along +z with the screen's field of view.
struct Sea : OfflineClient {
  Sea() {
    Node& eye = world().scene().AddChild("Main Camera");
    eye.SetTag("MainCamera");
    camera = &eye.Add<Camera>();
    world().Service<Resources>().OpenFile("fishpath.u",
                                          ClientOptions::DefaultContentFolder() / "served/bundles/fishpath.u");
  }
  bool InSight(Vec3 at, EnumViewMode view) const {
    const Vec2 screen = view == EnumViewMode::View3D ? Vec2(camera->WorldToScreen(at)) : Vec2(at);
    return screen.x >= 0 && screen.x <= 1280 && screen.y >= 0 && screen.y <= 720;
  }
  Camera* camera = nullptr;
};

// A tide's lines are long, but each fish keeps a body's length to the one ahead of it: at the pace of the tide's
// releases they would swim into one another on paths no longer than the screen.
TEST(TideLines, FishThatFollowEachOtherOnAPathStayABodyApart) {
  Sea sea;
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

namespace ZUVI {
namespace {

// The two schools of the schools' tide keep a body's room about each fish, within a school as it turns and between the
// schools as they cross: a school's 112 places were once rings that put the fish a tenth of a body apart.
TEST(TideSchools, NoFishComesWithinABodyOfAnother) {
  Sea sea;
  for (const EnumViewMode view : {EnumViewMode::View3D, EnumViewMode::View2D}) {
    const bool flat = view == EnumViewMode::View2D;
    FishPathData paths;
    ASSERT_EQ(paths.Load(view, FishPathData::Installed()), "");
    ASSERT_EQ(paths.positionCaTranID1.size(), static_cast<std::size_t>(kSchoolPlaces));
    std::vector<TideSchool*> fish;
    for (int carrier = 0; carrier < 2; ++carrier) {
      for (const PathPoint& place : paths.positionCaTranID1) {
        const SchoolCourse course = SchoolCourseOf(place.vec(), carrier, view);
        fish.push_back(&sea.world().scene().AddChild("fish").Add<TideSchool>());
        fish.back()->Swim(course.from, course.to, course.offset, course.axis, kSchoolOrbit, course.seconds);
      }
    }
    // The schools carry the smallest fish: an octopus is the longer of the two, 0.76 units, 55 px from above.
    const float room = flat ? 56 : 0.8f;
    float closest = 1e9f, at = 0;
    for (float t = 0; t < 60; t += 0.25f) {
      std::vector<Vec3> here;
      for (const TideSchool* one : fish)
        if (const Vec3 p = one->PlaceAt(t); sea.InSight(p, view)) here.push_back(p);
      for (std::size_t i = 0; i < here.size(); ++i)
        for (std::size_t j = i + 1; j < here.size(); ++j)
          if (const float d = glm::distance(here[i], here[j]); d < closest) closest = d, at = t;
    }
    EXPECT_GE(closest, room) << (flat ? "from above" : "in depth") << " at " << at << " s";
  }
}

}  // namespace
}  // namespace ZUVI
