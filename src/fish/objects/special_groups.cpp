/*
 * Plans the way points, duration and start delay of each fish in a list that swims a figure.
 * PickSpecialGroup chooses the figure from the view, the common kind and the first fish's id; the
 * group functions look up their base path by that same id and shift or turn a copy of its points
 * for each fish. Planned packs the result, and figures that need more set their extra fields
 * afterwards. Nothing here moves a fish or keeps state between calls.
 */
#include "fish/objects/special_groups.h"

#include <cmath>

#include "fish/objects/spawn_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

std::vector<Vec3> PointsOf(const PathEditorData& path) {
  std::vector<Vec3> points;
  points.reserve(path.pathList.size());
  for (const PathPoint& point : path.pathList) points.push_back(point.vec());
  return points;
}

/// A frame whose forward axis points along `forward` with the world's up kept up.
glm::mat3 LookAlong(Vec3 forward) {
  const Vec3 f = Normalized(forward);
  Vec3 right = glm::cross(kUp, f);
  // A stretch running straight up or down leaves the cross product with kUp all but zero, too
  // short to normalize, so kRight stands in.
  if (glm::length(right) < 1e-5f) right = kRight;
  right = Normalized(right);
  return glm::mat3(right, glm::cross(f, right), f);
}

/// A turn about the frame's own forward axis.
glm::mat3 Roll(float radians) { return glm::mat3_cast(glm::angleAxis(radians, kForward)); }

// Fields not passed here keep their defaults, such as -1 for no stop point, so a figure that needs
// one sets it on the returned fish.
PlannedFish Planned(const CMD_S_FishTrace& trace, FishKind kind, std::vector<Vec3> points, float duration,
                    float delay) {
  PlannedFish fish;
  fish.fishId = trace.fish_id;
  fish.kind = kind;
  fish.points = std::move(points);
  fish.duration = duration;
  fish.delay = delay;
  return fish;
}

bool OneOf345(int kind) { return kind >= 3 && kind <= 5; }

}  // namespace

SpecialGroup PickSpecialGroup(EnumViewMode view, std::span<const CMD_S_FishTrace> traces) {
  if (traces.size() < 2 || view == EnumViewMode::ViewCC2D) return SpecialGroup::None;
  const int kind0 = traces[0].fish_kind, id0 = traces[0].fish_id;
  for (const CMD_S_FishTrace& trace : traces)
    if (trace.fish_kind != kind0) return SpecialGroup::None;
  const bool deep = view == EnumViewMode::View3D;
  // This row comes before the next because ids can match both: in the 3D view kind 4 with first id
  // 300 divides by 100 and by 6, and swims the spiral.
  if (OneOf345(kind0) && id0 % 100 == 0) return deep ? SpecialGroup::Spiral : SpecialGroup::FunRing;
  if (deep && kind0 == 4 && id0 % 6 == 0) return SpecialGroup::SpecialNemo;
  if (!deep && kind0 == 1 && id0 % 10 == 0) return SpecialGroup::Fireworks;
  return SpecialGroup::None;
}

std::vector<PlannedFish> ReleaseGroupFunFish(const FishPathData& paths, std::span<const CMD_S_FishTrace> traces) {
  std::vector<PlannedFish> planned;
  if (traces.empty()) return planned;
  const int n = static_cast<int>(traces.size());
  const int kind0 = traces[0].fish_kind, id0 = traces[0].fish_id;
  // Only a pair whose first id is even takes the CaDoi set; a pair with an odd one shares
  // CaNhomVui with larger lists.
  const SpecialPath set = n == 2 && id0 % 2 == 0 ? SpecialPath::CaDoi : SpecialPath::CaNhomVui;
  const PathEditorData* base = paths.GroupSetPath(set, id0);
  if (!base || base->pathList.empty()) return planned;
  const std::vector<Vec3> points = PointsOf(*base);
  // Each fish hangs on the ring at its own angle: the root turns on by a growing step after each one is fixed to it.
  const int step = 360 / (n + 1);
  const float radius = FishOffsetScale(kind0) / 2;
  std::vector<Vec3> onRing;
  float turned = 0;
  for (int i = 0; i < n; ++i) {
    // The angle is used before it grows: three fish have a step of 90, so they hang at 0, 90 and
    // 270 degrees.
    onRing.push_back(glm::mat3_cast(glm::angleAxis(glm::radians(-turned), kForward)) * Vec3(0, radius, 0));
    turned += static_cast<float>((i + 1) * step);
  }
  const int count = static_cast<int>(points.size());
  // The ring walks the base path facing along it, and rolls a little more at each point.
  const float step2 = static_cast<float>(360 / count);
  for (int i = 0; i < n; ++i) {
    std::vector<Vec3> own = points;
    // The last point has no next one to face, so it stays as the base path has it and the whole
    // ring closes onto it.
    for (int k = 0; k + 1 < count; ++k) {
      // The roll acts first, within the ring's own plane, and the frame then stands that plane
      // across the direction of travel. Swapping the factors would tilt the ring off the path.
      const glm::mat3 frame = LookAlong(points[k + 1] - points[k]) * Roll(static_cast<float>(k) * step2);
      own[k] = points[k] + frame * onRing[i];
    }
    planned.push_back(Planned(traces[i], static_cast<FishKind>(kind0), std::move(own), kFunRingSeconds, 0));
  }
  return planned;
}

std::vector<PlannedFish> ReleaseSpiralFish(const FishPathData& paths, std::span<const CMD_S_FishTrace> traces) {
  constexpr int kSpiralPoints = 14;
  std::vector<PlannedFish> planned;
  if (traces.empty()) return planned;
  const int n = static_cast<int>(traces.size());
  const int kind0 = traces[0].fish_kind, id0 = traces[0].fish_id;
  const PathEditorData* base = paths.SpiralPath(id0);
  // The loop below reads exactly this many points: a shorter path yields no fish, and points past
  // the fourteenth count only towards the pivot's depth.
  if (!base || base->pathList.size() < kSpiralPoints) return planned;
  const SpiralPathListAdditionValueData* addition = paths.SpiralAddition(id0);
  const std::vector<Vec3> points = PointsOf(*base);
  // The spiral turns about the x axis through the middle of the base path's depth.
  float depth = 0;
  for (const Vec3& point : points) depth += point.z;
  const Vec3 pivot(0, 0, depth / static_cast<float>(points.size()));
  const int step = 360 / n;
  for (int i = 0; i < n; ++i) {
    const Quat turn = glm::angleAxis(glm::radians(static_cast<float>(i * step)), kRight);
    std::vector<Vec3> own;
    for (int k = 0; k < kSpiralPoints; ++k) {
      Vec3 point = pivot + turn * (points[k] - pivot);
      // Added after the turn, so the shift is the same for each fish and does not rotate with its
      // place in the spiral.
      if (addition && k < static_cast<int>(addition->pathList.size())) point += addition->pathList[k].vec();
      own.push_back(point);
    }
    // Even and odd places start on two interleaved rows: 0.2, 0.5, 0.4, 0.7, 0.6, 0.9 seconds for
    // the first six fish.
    const float delay = i % 2 == 0 ? 0.2f + 0.1f * static_cast<float>(i) : 0.5f + 0.1f * static_cast<float>(i - 1);
    PlannedFish fish = Planned(traces[i], static_cast<FishKind>(kind0), std::move(own), kSpiralSeconds, delay);
    fish.spiral = true;
    planned.push_back(std::move(fish));
  }
  return planned;
}

std::vector<PlannedFish> ReleaseSpecialNemo(const FishPathData& paths, std::span<const CMD_S_FishTrace> traces) {
  std::vector<PlannedFish> planned;
  if (traces.empty()) return planned;
  const int n = static_cast<int>(traces.size());
  const int kind0 = traces[0].fish_kind, id0 = traces[0].fish_id;
  const FishToSpawnData* formation = paths.ReturnFishToSpawn(n, id0, true);
  const PathEditorData* path = paths.NemoPath(id0);
  if (!formation || !path) return planned;
  const std::vector<Vec3> points = PointsOf(*path);
  for (int i = 0; i < n; ++i) {
    // A formation shorter than the school ends it at the first fish without a place.
    if (i >= static_cast<int>(formation->listOffsets.size()) || i >= static_cast<int>(formation->listDelaytimes.size()))
      break;
    // The first fish takes its offset and delay unscaled; the scales for the kind spread only
    // those behind it.
    const Vec3 offset = formation->listOffsets[i].vec() * (i == 0 ? 1.0f : FishOffsetScale(kind0));
    const float delay = formation->listDelaytimes[i] * (i == 0 ? 1.0f : FishDelayScale3D(kind0));
    std::vector<Vec3> own = points;
    for (Vec3& point : own) point += offset;
    PlannedFish fish =
        Planned(traces[i], traces[i].fish_kind, std::move(own), static_cast<float>(formation->fishSpeed), delay);
    // An index into the path's points. It holds for each fish because the offset moves the points
    // without adding or dropping one.
    fish.nemoStopPoint = path->timeScalePoint;
    planned.push_back(std::move(fish));
  }
  return planned;
}

std::vector<PlannedFish> ReleaseCaPhaoHoa(const FishPathData& paths, std::span<const CMD_S_FishTrace> traces) {
  std::vector<PlannedFish> planned;
  if (traces.empty()) return planned;
  const int n = static_cast<int>(traces.size());
  const int kind0 = traces[0].fish_kind, id0 = traces[0].fish_id;
  const PathEditorData* base = paths.GroupSetPath(SpecialPath::CaNhomPhaoHoa, id0);
  if (!base || base->pathList.size() < 2) return planned;
  const std::vector<Vec3> points = PointsOf(*base);
  // The midpoint and both ends lie on the axis, so turning leaves the ends in place: the fish
  // start together, bow apart and meet again.
  const Vec3 centre = (points.front() + points.back()) * 0.5f;
  const Vec3 axis = Normalized(centre - points.front());
  // The turns add up, in radians: the fish's paths lie at 0, 1, 3, 6... steps about the line from end to end.
  const int step = 360 / n;
  float turned = 0;
  for (int i = 0; i < n; ++i) {
    // Added before use, unlike in the ring. Four fish have a step of 90 and turn by 0, 90, 270 and
    // 540 radians; only what is left after whole turns shows, so 90 radians looks like about 117
    // degrees.
    turned += static_cast<float>(i * step);
    const Quat turn = glm::angleAxis(turned, axis);
    std::vector<Vec3> own;
    for (const Vec3& point : points) own.push_back(centre + turn * (point - centre));
    planned.push_back(Planned(traces[i], static_cast<FishKind>(kind0), std::move(own), kFireworksSeconds, 0));
  }
  return planned;
}

std::vector<PlannedFish> ReleaseFishBrokenScreen(const FishPathData& paths, const CMD_S_FishTrace& trace) {
  std::vector<PlannedFish> planned;
  const PathEditorData* path = paths.ScreenBrokenPath(trace.fish_id);
  if (!path || path->pathList.size() < 2) return planned;
  PlannedFish fish = Planned(trace, trace.fish_kind, PointsOf(*path), kBrokenScreenSeconds, 0);
  fish.brokenScreen = true;
  // Read from the fish because its points were moved there. An entry at x = -12 gives the exit
  // (12, 1, 1).
  fish.exit = Vec3(-fish.points.front().x, 1, 1);
  planned.push_back(std::move(fish));
  return planned;
}

}  // namespace ZUVI
