/*
 * Converts path files by reading JSON into records, reshaping them and writing new files into the
 * output folder. The three conversions share Read and Write, which throw a ConvertError that names
 * the file. Write is given the action's inputs and refuses to replace one of them.
 */
#include "tools/pathconvert/path_convert.h"

#include <cmath>
#include <span>
#include <system_error>

#include "base/files.h"
#include "base/json.h"

namespace ZUVI::tools {
namespace {

template <class T>
T Read(const std::filesystem::path& file) {
  const auto text = ReadWholeFile(file);
  if (!text) throw ConvertError(file.string() + ": cannot be read");
  auto parsed = json::Parse<T>(*text);
  if (!parsed) throw ConvertError(file.string() + ": is not a valid path file");
  return std::move(*parsed);
}

/// A result never replaces a file that the action reads: an authored file is not made again.
void RefuseInputs(const std::filesystem::path& file, std::span<const std::filesystem::path> inputs) {
  std::error_code error;
  for (const std::filesystem::path& input : inputs) {
    // Compares the files themselves, so another spelling of the path or a link to an input is
    // caught too. A result that does not exist yet only sets `error` and counts as different.
    if (std::filesystem::equivalent(file, input, error))
      throw ConvertError(file.string() + ": is an input of this action and is not written over; give another --out");
  }
}

template <class T>
void Write(const std::filesystem::path& file, const T& records, std::span<const std::filesystem::path> inputs) {
  RefuseInputs(file, inputs);
  if (!WriteWholeFile(file, json::Serialize(records))) throw ConvertError(file.string() + ": cannot be written");
}

// In the default rounding mode halves go to the even neighbour: 0.125 becomes 12.5, then 12, and
// gives 0.12, while 0.375 gives 0.38.
double Round2(double value) { return std::nearbyint(value * 100) / 100; }

}  // namespace

V3 V3::Rounded(double x, double y, double z) { return {Round2(x), Round2(y), Round2(z)}; }

// Conver leaves out the paths for which this is true and keeps those whose id contains
// "DepthPaths" or "empty", in exactly that case.
bool PathConverter::isFilter(std::string_view pathID) {
  return pathID.find("DepthPaths") == std::string_view::npos && pathID.find("empty") == std::string_view::npos;
}

void PathConverter::Conver() const {
  std::vector<std::filesystem::path> inputs = datapoint_QVMR;
  inputs.insert(inputs.end(), dataOption_QVMR.begin(), dataOption_QVMR.end());
  // Nothing is written when any result would replace an input.
  for (const char* name : {"DataPoint_web.txt", "DataSpeed_web.txt", "DataRotate_web.txt"})
    RefuseInputs(output / name, inputs);
  PathConverWraper points;
  for (const auto& file : datapoint_QVMR) {
    // The loop binds to a member of the parsed temporary, which keeps the whole of it alive, so
    // its paths can be moved out.
    for (DataPoint& path : Read<PathConverWraper>(file).data)
      if (!isFilter(path.pathID)) points.data.push_back(std::move(path));
  }
  Write(output / "DataPoint_web.txt", points, inputs);

  PathConverSpeedWraper speeds;
  PathConverRotateWraper rotations;
  for (const auto& file : dataOption_QVMR) {
    for (const FishTimeScalePointData& profile : Read<FishTimeScalePointDataWrapper>(file).data) {
      if (isFilter(profile.pathID)) continue;
      SpeedFile speed{profile.pathID, {}};
      for (const FishTimeScalePoint& at : profile.info) speed.infoSpeed.push_back({at.point, at.value});
      RotateFile rotate{profile.pathID, {}};
      for (const FishTimeScalePoint& at : profile.infoRotate) rotate.infoRotate.push_back({at.point, at.value});
      // A profile with speeds but no rotations appears in the speed file alone, and the other way
      // round.
      if (!speed.infoSpeed.empty()) speeds.data.push_back(std::move(speed));
      if (!rotate.infoRotate.empty()) rotations.data.push_back(std::move(rotate));
    }
  }
  Write(output / "DataSpeed_web.txt", speeds, inputs);
  Write(output / "DataRotate_web.txt", rotations, inputs);
}

void PathConverter::SimplePath() const {
  if (ori_dataPoint.empty()) return;
  PathEditorDataWrapper_tool paths = Read<PathEditorDataWrapper_tool>(ori_dataPoint);
  // x and z are rounded as well: (1.234, 5, 2.5) becomes (1.23, -0.95, 2.5).
  for (PathEditorData_tool& path : paths.data)
    for (V3& point : path.pathList) point = V3::Rounded(point.x, -0.95, point.z);
  Write(output / "DataPoint_loc.txt", paths, std::span(&ori_dataPoint, 1));
}

void ConverPath2UpDown::Convert() const {
  const PathEditorDataWrapper upright = Read<PathEditorDataWrapper>(_asset);
  PathEditorDataWrapper lying;
  for (const PathEditorData& path : upright.data) {
    PathEditorData& laid = lying.data.emplace_back();
    // A quarter turn about the x axis: (1, 2, 0) becomes (1, 0, -2), so a path in the plane z = 0
    // ends up at height 0.
    for (const PathPoint& point : path.pathList) laid.pathList.push_back({point.x, point.z, -point.y});
    laid.timeScalePoint = path.timeScalePoint;
  }
  // "fish.json" gives "fish.txt". An asset that is already "fish.txt" needs another output folder,
  // or Write refuses it.
  Write(output / (_asset.stem().string() + ".txt"), lying, std::span(&_asset, 1));
}

}  // namespace ZUVI::tools
