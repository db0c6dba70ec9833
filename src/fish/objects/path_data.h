// The authored movements of the 2D and 3D views: path sets, timelines, group formations, spirals and the tide
// carriers' placements, read from JSON texts of the path bundle or of the client's own content.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace ZUVI {

enum class EnumViewMode;

/// A point of a text: "x", "y" and "z".
struct PathPoint {
  float x = 0, y = 0, z = 0;
  Vec3 vec() const { return {x, y, z}; }
};
BOOST_DESCRIBE_STRUCT(PathPoint, (), (x, y, z))

/// The path sets of the 2D view.
enum class SpecialPath : std::int32_t { Normal, TienCa, Rong, BachTuot, CaNhomPhaoHoa, CaNhomVui, CaDoi };
BOOST_DESCRIBE_ENUM(SpecialPath, Normal, TienCa, Rong, BachTuot, CaNhomPhaoHoa, CaNhomVui, CaDoi)
inline constexpr int kSpecialPathCount = 7;

struct FishTimeScalePoint {
  std::int32_t point = 0;
  float value = 0;
};
BOOST_DESCRIBE_STRUCT(FishTimeScalePoint, (), (point, value))

struct FishActionPoint {
  std::int32_t point = 0;
  std::string ActionID;
  float value = 0;
};
BOOST_DESCRIBE_STRUCT(FishActionPoint, (), (point, ActionID, value))

/// One path: its way points, the first being the entry.
struct PathEditorData {
  SpecialPath typePathRunTime = SpecialPath::Normal;
  std::int32_t IDMaping = 0;
  std::string pathID;
  std::vector<PathPoint> pathList;
  std::vector<FishTimeScalePoint> infoRotate;
  /// In the 3D view the fraction of the path where the mover's time scale changes; 0 for none.
  std::int32_t timeScalePoint = 0;
};
BOOST_DESCRIBE_STRUCT(PathEditorData, (), (typePathRunTime, IDMaping, pathID, pathList, infoRotate, timeScalePoint))

/// The speed profile of one path in the authoring data.
struct FishTimeScalePointData {
  std::string pathID;
  std::vector<FishTimeScalePoint> info;
  std::vector<FishTimeScalePoint> infoRotate;
  std::vector<FishActionPoint> infoAction;
  std::vector<FishActionPoint> infoHandle;
};
BOOST_DESCRIBE_STRUCT(FishTimeScalePointData, (), (pathID, info, infoRotate, infoAction, infoHandle))

struct FishTimeScalePointDataWrapper {
  std::vector<FishTimeScalePointData> data;
};
BOOST_DESCRIBE_STRUCT(FishTimeScalePointDataWrapper, (), (data))

struct PathEditorDataWrapper {
  std::vector<PathEditorData> data;
};
BOOST_DESCRIBE_STRUCT(PathEditorDataWrapper, (), (data))
using SpiralPathEditorDataWrapper = PathEditorDataWrapper;

/// A timeline: a path index for each fish id, taken round.
struct PathEditorIndexWrapper {
  std::vector<std::int32_t> data;
};
BOOST_DESCRIBE_STRUCT(PathEditorIndexWrapper, (), (data))

/// One path set of the 2D view.
struct DataPoint_NewPath {
  std::vector<PathEditorData> dataPostion;
  std::vector<PathEditorData> dataOption;
};

/// A group's formation: the seconds a fish takes for the path, and each fish's offset and start delay.
struct FishToSpawnData {
  std::int32_t fishSpeed = 0;
  std::vector<PathPoint> listOffsets;
  std::vector<float> listDelaytimes;
};
BOOST_DESCRIBE_STRUCT(FishToSpawnData, (), (fishSpeed, listOffsets, listDelaytimes))

/// The variants of one group size.
struct FishToSpawnWrapper {
  std::vector<FishToSpawnData> data;
};
BOOST_DESCRIBE_STRUCT(FishToSpawnWrapper, (), (data))

/// Added point by point to a spiral path.
struct SpiralPathListAdditionValueData {
  std::vector<PathPoint> pathList;
};
BOOST_DESCRIBE_STRUCT(SpiralPathListAdditionValueData, (), (pathList))

struct SpiralPathListAdditionValueDataWrapper {
  std::vector<SpiralPathListAdditionValueData> data;
};
BOOST_DESCRIBE_STRUCT(SpiralPathListAdditionValueDataWrapper, (), (data))

struct Vector3ArrayWrapper {
  std::vector<PathPoint> data;
};
BOOST_DESCRIBE_STRUCT(Vector3ArrayWrapper, (), (data))

/// The name under which a 2D set is loaded: "NormalAll", "TienCaAll"...
std::string PathSetName(SpecialPath set);

/// The text of that name in the downloaded path bundle "fishpath.u", or nothing.
std::optional<std::string> GetPathFish(std::string_view name);

/// Everything the spawner of the 2D or 3D view moves fish along.
struct FishPathData {
  /// Where texts come from: the path bundle first, then the client's own content ("Game/oneFish").
  struct Sources {
    std::function<std::optional<std::string>(std::string_view name)> bundle;
    std::function<std::optional<std::string>(std::string_view id)> builtIn;
  };
  /// The bundle "fishpath.u" and the built-in data of the fish area.
  static Sources Installed();

  /// Loads the texts of the view in order. The carrier placements are kept when already held. Empty on success,
  /// else what failed; the texts after it are not loaded.
  std::string Load(EnumViewMode view, const Sources& sources);

  /// The tide paths, "pathForCaTran" or "pathForCaTran2D", read on the first tide and kept. Empty on success.
  std::string LoadTidePaths(EnumViewMode view, const Sources& sources);

  /// The path of a kind for a fish id; null in the CC2D view or when the sets cannot answer.
  const PathEditorData* ReturnPath(EnumViewMode view, int kind, int fishID) const;
  /// The formation of a group; null when the variant is missing.
  const FishToSpawnData* ReturnFishToSpawn(int count, int fishID, bool isSpecialNemo) const;
  /// The special sets, null when empty.
  const PathEditorData* SpiralPath(int fishID) const;
  const SpiralPathListAdditionValueData* SpiralAddition(int fishID) const;
  const PathEditorData* NemoPath(int fishID) const;
  const PathEditorData* ScreenBrokenPath(int fishID) const;
  const PathEditorData* GroupSetPath(SpecialPath set, int fishID) const;

  std::map<SpecialPath, DataPoint_NewPath> MapPath;
  FishToSpawnData oneFish;
  /// `array2Fishs` .. `array7Fishs`, at the group size less two.
  std::array<FishToSpawnWrapper, 6> arrayFishs;
  std::vector<PathEditorData> arrayAllPath;
  std::vector<PathEditorData> arrayScreenBrokenPath;
  std::vector<PathEditorData> arrayDragonPath;
  std::vector<std::int32_t> arrayPathsTimeline;
  std::vector<std::int32_t> arrayPathsTimelineForBigFish;
  std::vector<PathEditorData> arrayNemoPath;
  std::vector<PathEditorData> arraySpiralPath;
  std::vector<SpiralPathListAdditionValueData> arrayAdditionValue;
  std::vector<PathEditorData> pathForCaTran;
  std::vector<PathPoint> positionCaTranID1;
  std::vector<PathPoint> rotationCaTranID1;
};

}  // namespace ZUVI
