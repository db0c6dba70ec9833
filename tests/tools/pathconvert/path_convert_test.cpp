/*
 * Runs the path converters on small JSON files in a temporary folder and reads their result files
 * back as typed data. File writes an input and returns its path, the converter is given that path
 * and the output folder, and Result parses what was written. Besides the converted values, the
 * tests check that a refused or broken input raises ConvertError naming the file and leaves no
 * point file from Conver behind.
 */
#include "tools/pathconvert/path_convert.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/json.h"

namespace ZUVI::tools {
namespace {

struct Folder : testing::Test {
  std::filesystem::path File(const std::string& name, std::string_view text) const {
    EXPECT_TRUE(WriteWholeFile(root / name, text));
    return root / name;
  }
  template <class T>
  T Result(const std::string& name) const {
    const auto text = ReadWholeFile(root / name);
    EXPECT_TRUE(text) << name;
    // A missing or unreadable result becomes an empty T, so the caller's size checks and at()
    // calls report the failure instead of reading past the end.
    return json::Parse<T>(text.value_or("")).value_or(T{});
  }
  TemporaryFolder folder{"zuvi-paths-"};
  // Must stay declared after `folder`: members are initialised in order of declaration, and this
  // one reads folder.path().
  std::filesystem::path root = folder.path();
};

TEST_F(Folder, TheSplitKeepsDepthAndEmptyPathsAndOnlyProfilesWithPoints) {
  PathConverter converter;
  converter.output = root;
  // main_2 and empty_3 both come without a pathList, yet empty_3 is expected in the result and
  // main_2 is not, so the lack of points is not what drops a path. The two inputs also show that
  // paths from several files end up in one result.
  converter.datapoint_QVMR = {
      File("a.json", R"({"data":[{"pathID":"DepthPaths_1","pathList":[{"x":1,"y":2,"z":3}]},{"pathID":"main_2"}]})"),
      File("b.json", R"({"data":[{"pathID":"empty_3"}]})")};
  converter.dataOption_QVMR = {File("speeds.json", R"({"data":[
      {"pathID":"DepthPaths_1","info":[{"point":2,"value":1.5}],"infoRotate":[{"point":4,"value":90}]},
      {"pathID":"empty_3","infoRotate":[{"point":1,"value":45}]},
      {"pathID":"main_2","info":[{"point":1,"value":3}]}]})")};
  converter.Conver();

  const auto points = Result<PathConverWraper>("DataPoint_web.txt");
  ASSERT_EQ(points.data.size(), 2u);
  EXPECT_EQ(points.data[0].pathID, "DepthPaths_1");
  EXPECT_EQ(points.data[0].pathList.at(0).z, 3);
  EXPECT_EQ(points.data[1].pathID, "empty_3");
  const auto speeds = Result<PathConverSpeedWraper>("DataSpeed_web.txt");
  // Of the three profiles with speeds or rotations, empty_3 has no `info` and main_2 is not a kept
  // path, which leaves DepthPaths_1 alone here. The rotations below hold two, since empty_3 does
  // have `infoRotate`.
  ASSERT_EQ(speeds.data.size(), 1u) << "a profile without speed points has no speed file";
  EXPECT_EQ(speeds.data[0].infoSpeed.at(0).speed, 1.5f);
  const auto rotations = Result<PathConverRotateWraper>("DataRotate_web.txt");
  ASSERT_EQ(rotations.data.size(), 2u);
  EXPECT_EQ(rotations.data[1].pathID, "empty_3");
  EXPECT_EQ(rotations.data[1].infoRotate.at(0).rotate, 45);
}

TEST_F(Folder, FlatteningAndLayingDownMoveThePoints) {
  const char* upright = R"({"data":[{"pathID":"p","pathList":[{"x":1.234,"y":2.5,"z":-3.0}],"timeScalePoint":4}]})";
  PathConverter converter;
  converter.output = root;
  converter.ori_dataPoint = File("ori.json", upright);
  converter.SimplePath();
  const auto flat = Result<PathEditorDataWrapper_tool>("DataPoint_loc.txt");
  ASSERT_EQ(flat.data.at(0).pathList.size(), 1u);
  const V3 point = flat.data[0].pathList[0];
  EXPECT_DOUBLE_EQ(point.x, 1.23);
  EXPECT_DOUBLE_EQ(point.y, -0.95);
  EXPECT_DOUBLE_EQ(point.z, -3.0);
  // 0.125 is exact in binary and lies midway between 0.12 and 0.13, so it shows the tie rule: the
  // even hundredth wins, where rounding away from zero would give 0.13.
  EXPECT_DOUBLE_EQ(V3::Rounded(0.125, 0.375, -0.135).x, 0.12) << "halves to even";

  // Laying down maps (x, y, z) to (x, z, -y), so (1.234, 2.5, -3) becomes (1.234, -3, -2.5). The
  // result takes the input's stem with .txt, keeps timeScalePoint and leaves pathID empty.
  ConverPath2UpDown{File("river.json", upright), root}.Convert();
  const auto lying = Result<PathEditorDataWrapper>("river.txt");
  ASSERT_EQ(lying.data.at(0).pathList.size(), 1u);
  EXPECT_NEAR(lying.data[0].pathList[0].x, 1.234, 1e-6);
  EXPECT_EQ(lying.data[0].pathList[0].y, -3.0f);
  EXPECT_EQ(lying.data[0].pathList[0].z, -2.5f);
  EXPECT_EQ(lying.data[0].timeScalePoint, 4);
  EXPECT_TRUE(lying.data[0].pathID.empty());
}

TEST_F(Folder, NoResultIsWrittenOverAnInputFile) {
  const char* upright = R"({"data":[{"pathID":"p","pathList":[{"x":1,"y":2,"z":3}],"timeScalePoint":4}]})";
  // Gives true when the action throws ConvertError, whose text must also contain `named`, and
  // false when it returns normally. Any other exception escapes and fails the test.
  const auto refused = [](const auto& action, const std::string& named) {
    try {
      action();
    } catch (const ConvertError& error) {
      EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
      return true;
    }
    return false;
  };
  // The lying file takes the upright one's name: in the same folder it would be the input itself.
  const std::filesystem::path river = File("river.txt", upright);
  EXPECT_TRUE(refused([&] { ConverPath2UpDown{river, root}.Convert(); }, "river.txt"));
  EXPECT_EQ(ReadWholeFile(river), std::optional<std::string>(upright)) << "the input is as it was";
  PathConverter converter;
  converter.output = root;
  converter.ori_dataPoint = File("DataPoint_loc.txt", upright);
  EXPECT_TRUE(refused([&] { converter.SimplePath(); }, "DataPoint_loc.txt"));
  EXPECT_EQ(ReadWholeFile(converter.ori_dataPoint), std::optional<std::string>(upright));
  // This input clashes with the speed file rather than the point file. That DataPoint_web.txt is
  // absent afterwards shows that the clash is found before the first result is written.
  converter.datapoint_QVMR = {File("DataSpeed_web.txt", R"({"data":[]})")};
  EXPECT_TRUE(refused([&] { converter.Conver(); }, "DataSpeed_web.txt"));
  EXPECT_FALSE(std::filesystem::exists(root / "DataPoint_web.txt")) << "nothing of the action was written";
}

TEST_F(Folder, ABrokenFileStopsTheActionAndSaysWhich) {
  PathConverter converter;
  converter.output = root;
  converter.datapoint_QVMR = {File("bad.json", "{oops")};
  try {
    converter.Conver();
    FAIL() << "no error";
  } catch (const ConvertError& error) {
    EXPECT_NE(std::string(error.what()).find("bad.json"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(root / "DataPoint_web.txt"));
}

}  // namespace
}  // namespace ZUVI::tools
