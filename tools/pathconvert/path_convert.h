// The authoring conversions of fish paths: split path and speed-profile files into point, speed and rotation files,
// flatten a path file onto one height, and lay an upright path file down.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "fish/objects/path_data.h"

namespace ZUVI::tools {

struct DataPoint {
  std::string pathID;
  std::vector<PathPoint> pathList;
};
BOOST_DESCRIBE_STRUCT(DataPoint, (), (pathID, pathList))
struct PathConverWraper {
  std::vector<DataPoint> data;
};
BOOST_DESCRIBE_STRUCT(PathConverWraper, (), (data))

struct DataSpeed {
  std::int32_t point = 0;
  float speed = 0;
};
BOOST_DESCRIBE_STRUCT(DataSpeed, (), (point, speed))
struct SpeedFile {
  std::string pathID;
  std::vector<DataSpeed> infoSpeed;
};
BOOST_DESCRIBE_STRUCT(SpeedFile, (), (pathID, infoSpeed))
struct PathConverSpeedWraper {
  std::vector<SpeedFile> data;
};
BOOST_DESCRIBE_STRUCT(PathConverSpeedWraper, (), (data))

struct DataRotate {
  std::int32_t point = 0;
  float rotate = 0;
};
BOOST_DESCRIBE_STRUCT(DataRotate, (), (point, rotate))
struct RotateFile {
  std::string pathID;
  std::vector<DataRotate> infoRotate;
};
BOOST_DESCRIBE_STRUCT(RotateFile, (), (pathID, infoRotate))
struct PathConverRotateWraper {
  std::vector<RotateFile> data;
};
BOOST_DESCRIBE_STRUCT(PathConverRotateWraper, (), (data))

/// A point of the tool's own files, each coordinate rounded to two decimals, halves to even.
struct V3 {
  double x = 0, y = 0, z = 0;
  static V3 Rounded(double x, double y, double z);
};
BOOST_DESCRIBE_STRUCT(V3, (), (x, y, z))
struct PathEditorData_tool {
  std::string pathID;
  std::vector<V3> pathList;
  std::int32_t timeScalePoint = 0;
};
BOOST_DESCRIBE_STRUCT(PathEditorData_tool, (), (pathID, pathList, timeScalePoint))
struct PathEditorDataWrapper_tool {
  std::vector<PathEditorData_tool> data;
};
BOOST_DESCRIBE_STRUCT(PathEditorDataWrapper_tool, (), (data))

/// Thrown with the file that could not be read, parsed or written.
struct ConvertError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PathConverter {
 public:
  /// Path texts (`PathConverWraper`), speed profiles (`FishTimeScalePointDataWrapper`), and the path to flatten.
  std::vector<std::filesystem::path> datapoint_QVMR;
  std::vector<std::filesystem::path> dataOption_QVMR;
  std::filesystem::path ori_dataPoint;
  /// Where the results go.
  std::filesystem::path output;

  /// Writes "DataPoint_web.txt", "DataSpeed_web.txt" and "DataRotate_web.txt".
  void Conver() const;
  /// Writes "DataPoint_loc.txt": every point at the height -0.95. Nothing when no file is set.
  void SimplePath() const;
  /// True when the id names neither a depth path nor an empty one.
  static bool isFilter(std::string_view pathID);
};

class ConverPath2UpDown {
 public:
  /// A `PathEditorDataWrapper` in an upright plane.
  std::filesystem::path _asset;
  std::filesystem::path output;
  /// Writes the same paths lying down, (x, y, z) as (x, z, -y), under the asset's name and ".txt".
  void Convert() const;
};

}  // namespace ZUVI::tools
