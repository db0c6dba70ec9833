// Turns the game server's fish traces into fish that swim: which way points, when, and for how long.
#pragma once

#include <optional>

#include <span>

#include "base/math.h"
#include "engine/scene/component.h"
#include "fish/objects/path_data.h"
#include "net/wire/records/fish.h"

namespace ZUVI {

class BaseObject;
class ObjectPool;
struct PlannedFish;

class SpawnManager : public Component {
 public:
  /// The live spawner of the room, or null.
  static SpawnManager* current();

  /// `parentId` is -1 for free fish. A list whose parent is not registered is dropped.
  void ReleaseFish(std::span<const CMD_S_FishTrace> traces, bool isRedFish = false, int parentId = -1);
  /// The CC2D view's release: every trace needs three points of the 1440x900 design space.
  void ReleaseFishCC2D(std::span<const CMD_S_FishTrace> traces, bool isRedFish, int parentId);
  /// A red fish of the 2D and 3D views: one fish on the authored path of its kind and id, timed by the formation for
  /// `count` fish. False when the view or its paths cannot serve it.
  bool ReleaseRedFish(int count, FishKind kind, int fishId);
  /// One fish on points already in world units.
  void ReleaseOneFishCC2D(int fishId, FishKind kind, std::vector<Vec3> points, bool isRedFish, int parentId,
                          int indexInGroup);

  /// The fish that a boss carries: parked off the sea, they stand for the boss in its hits. Dropped when the parent is
  /// not registered.
  void ReleaseChildFish(int parentId, std::span<const CMD_S_ChildFishTrace> children);

  /// While the god of wealth visits, the small fish (kinds 0 to 2) that the server releases are kept, up to this many,
  /// and come out of its gold point as gold bars that stand for them.
  static constexpr std::size_t CountFishNeedToKeepForGoldBar = 15;
  bool isCollectingFishForGoldBar = false;
  std::vector<std::pair<int, FishKind>> listFishBecomeGoldBar;
  /// A kept fish that the server says was caught meanwhile, by any seat, never comes out as a gold bar: the server has
  /// no such fish any more, and a bar of it could never be caught.
  void ForgetKeptFish(int fishId);
  /// Turns the oldest kept fish into a gold bar that flies from `startPos` to `endPos`, world points of the view,
  /// and then swims away as that fish. Null when none is kept or the bar cannot be made.
  BaseObject* SpawnGoldBar(Vec3 startPos, Vec3 endPos);

  /// The tide: time runs at three times the speed with the cannons silent, so that the sea clears, while the
  /// tide's choreography swims in (the 2D and 3D views) or, in the CC2D view, its formation follows the rush.
  void ReleaseCaTran(const CMD_S_SwitchScene& tide);
  /// Seconds of game time since the current tide's waves were scheduled.
  float timeElapsedCaTran = 0;

  /// Cancels what the spawner still had to do: its tasks but the running one, and the fish whose release still waits
  /// out its delay. A new tide starts so.
  void CancelPending();

  /// The server's fish end a tide; the tides set it.
  bool isPlayCaTran = false;
  /// While set the cannons do not fire.
  bool isTimeScale = false;
  bool isPlayingBoss = false;

  /// The paths and formations of the 2D and 3D views, loaded as the room comes in or else when first needed.
  const FishPathData& paths() const { return paths_; }
  /// Loads them for the view once; false, with the reason logged, when a text is missing or broken.
  bool LoadPaths(EnumViewMode view);

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDisabled() override;
  void ReleaseCaTranCC2D(const CMD_S_SwitchScene& tide);
  /// Makes the fish of the first `entries` entries of a formation while the sea clears, a few a frame, so that the
  /// frame in which it enters only sets them off.
  void MakeTideReady(const CMD_S_SwitchScene& tide, int entries);
  void ReleaseCaTranPaths(const CMD_S_SwitchScene& tide, EnumViewMode view);
  /// The schools' tide: two schools of 112 cross one behind the other, each turning about its middle.
  void ReleaseTideSchools(const CMD_S_SwitchScene& tide, EnumViewMode view);
  /// Takes out of a release the small fish that the god of wealth keeps for its gold bars.
  std::vector<CMD_S_FishTrace> KeepForGoldBars(std::span<const CMD_S_FishTrace> traces);
  /// A CC2D tide fish on its trace, started after `delay` unless `start` is clear; null when it cannot swim.
  BaseObject* LaunchCC2D(int fishId, FishKind kind, const std::vector<Vec2>& trace, float duration, float delay,
                         bool start = true);
  /// Scene kind 6's small fish: in to the stop point, a hold, then across.
  void EnterAndHold(int fishId, FishKind kind, const std::vector<Vec2>& trace, int stop, int holdCount);
  /// Scene kind 9's fish: once about the pivot, then along its trace.
  void CircleThenSwim(BaseObject& fish, Vec2 pivot, std::vector<Vec3> way, float seconds);
  /// With trace templates on, the tide's flag is cleared when the tide has had its time.
  void SwitchOffCaTranLater(SceneKind kind);
  /// Puts a planned fish of the 2D or 3D view into the sea and starts it; null when it cannot swim.
  BaseObject* Launch(const PlannedFish& planned, EnumViewMode view);
  /// A tide always gives back the normal speed, whatever stops it.
  void EndTideRush();

  Ref<ObjectPool> pool_;
  FishPathData paths_;
  std::optional<EnumViewMode> pathsView_;
  bool pathsLoaded_ = false;
};

/// One fish of the 2D or 3D release: its way points in path units, with its group's offset, and its timing.
struct PlannedFish {
  int fishId = 0;
  FishKind kind{};
  std::vector<Vec3> points;
  float duration = 0;
  float delay = 0;
  bool red = false;
  /// Flies at the glass and cracks it at the end of its path, then swims off to `exit`.
  bool brokenScreen = false;
  /// A tide's fish: its path is laid as it stands, running on beyond the sides, so that the fish of a line swim at
  /// the speed that keeps them apart.
  bool tide = false;
  Vec3 exit{0};
  /// A spiral fish sweeps wider on its first points.
  bool spiral = false;
  /// The way point from which a clown fish of the stopping school crawls to the next; -1 for none.
  int nemoStopPoint = -1;
};
/// How the 2D and 3D views release a list of traces along the authored paths: a list of one kind is a group in a
/// formation or one of the figures, any other list fish by fish. Empty when the paths cannot serve it. During a tide
/// the stopping school and the glass-breaker are not shown.
std::vector<PlannedFish> PlanPathRelease(EnumViewMode view, const FishPathData& paths,
                                         std::span<const CMD_S_FishTrace> traces, bool isRedFish, bool isPlayingBoss,
                                         bool isPlayCaTran = false);
/// The red fish of the 2D and 3D views: the formation for `count` fish and the fish id gives the time, its first
/// place the offset and its first delay the start; the path is that of the kind and id. Nothing when either is missing.
std::optional<PlannedFish> PlanRedRelease(EnumViewMode view, const FishPathData& paths, int count, FishKind kind,
                                          int fishId);
/// The screen point (1280x720, as the server's traces) of a path point; the ends are pinned beyond the sides. A
/// glass-breaker enters from further out and ends where its path does; a spiral fish's first turns swing wider.
std::vector<Vec2> PathToScreen(const std::vector<Vec3>& points, bool brokenScreen = false, bool spiral = false);
/// The way points of a planned fish in its view's world: the screen's in the 2D view; in the 3D view the sea's, a path
/// point's z giving its depth.
std::vector<Vec3> WayPointsOf(const PlannedFish& planned, EnumViewMode view);

/// A group's offsets grow with the first fish's kind, and so do its start delays in the 3D view.
float FishOffsetScale(int kind);
float FishDelayScale3D(int kind);

/// How a fish of the schools' tide swims, in its view's world: its school's middle from and to, its place about the
/// middle, the axis the school turns about, and the seconds it takes to cross before the fish leaves.
struct SchoolCourse {
  Vec3 from{0}, to{0}, offset{0}, axis{0};
  float seconds = 0;
};
/// The course of carrier 0's or 1's fish whose place in its school is `place` (as the placement data gives it).
SchoolCourse SchoolCourseOf(Vec3 place, int carrier, EnumViewMode view);

/// Pixels a mesh unit in the 2D view, whose sea is the screen seen from above.
inline constexpr float kTopViewUnit = 48;
/// Turns a released fish the way its view shows it: along the screen, in depth, or from above at its kind's size.
void FaceForView(BaseObject& fish, EnumViewMode view);

/// The CC2D design space of the server's points, and the world that the view shows.
inline constexpr Vec2 kCCDesign{1440, 900};
inline constexpr Vec2 kCCWorld{1280, 720};

/// The first pass of the CC2D release: pushes each trace's ends apart and spaces a group along its line. Writes into
/// the traces. False when a trace has fewer than three points, and then no fish of the list swims.
bool SpreadCC2DGroup(std::span<CMD_S_FishTrace> traces);
/// Seconds that a CC2D fish swims.
float CC2DDuration(FishKind kind, bool isRedFish, int indexInGroup);

}  // namespace ZUVI
