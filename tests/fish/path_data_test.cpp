/*
 * Checks how fish paths are loaded, picked and turned into releases. Load reads named JSON texts
 * from two sources, a path bundle and the client's own texts, and returns an empty text or the
 * reason it stopped. The pick methods then choose a path by view, kind and fish id, and a
 * formation by group size and id; PlanPathRelease and PlanRedRelease join the two into delays,
 * durations and points. The made-up texts number their paths and speeds, so a result shows which
 * entry was picked. The last test reads the installed texts instead, inside an OfflineClient.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/client.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "fish/objects/path_data.h"
#include "fish/objects/spawn_manager.h"
#include "net/config/game_config.h"
#include "tests/support/offline_client.h"

namespace ZUVI {
namespace {

// Each path is named by the prefix and its index, so Paths("all", 6) gives all0 to all5. All run
// from x 7 to x -7 at depth 5, and the release tests below build their expected points on these
// numbers.
std::string Paths(std::string_view prefix, int count) {
  std::string text = R"({"data":[)";
  for (int i = 0; i < count; ++i)
    text += (i ? "," : "") + std::string(R"({"pathID":")") + std::string(prefix) + std::to_string(i) +
            R"(","pathList":[{"x":7,"y":0,"z":5},{"x":-7,"y":1,"z":5}],"timeScalePoint":3})";
  return text + "]}";
}

// Three variants of a formation with speeds 20, 21 and 22, so the speed alone tells which variant
// was chosen. Place i is shifted by i along x; the first delay is 0 and the others are 0.5.
std::string Variants(int size) {
  std::string text = R"({"data":[)";
  for (int v = 0; v < 3; ++v) {
    text += (v ? "," : "") + std::string(R"({"fishSpeed":)") + std::to_string(20 + v) + R"(,"listOffsets":[)";
    for (int i = 0; i < size; ++i) text += (i ? "," : "") + std::string(R"({"x":)") + std::to_string(i) + "}";
    text += R"(],"listDelaytimes":[)";
    for (int i = 0; i < size; ++i) text += (i ? ",0.5" : "0");
    text += "]}";
  }
  return text + "]}";
}

/// Every text of both views, under the names a view asks for.
struct Texts {
  // Fills both sources with a full set that loads for the 3D view. A test replaces or erases
  // single entries afterwards, before it calls Load; both folders get the same texts, so the view
  // makes no difference to what is found there.
  Texts() {
    for (int i = 0; i < kSpecialPathCount; ++i) bundle[PathSetName(static_cast<SpecialPath>(i))] = Paths("set", 4);
    for (const char* folder : {"fish/Game/", "fish/Game2D/"}) {
      const std::string f = folder;
      builtIn[f + "oneFish"] = R"({"fishSpeed":18,"listOffsets":[{"x":0}],"listDelaytimes":[0]})";
      for (int size = 2; size <= 7; ++size) builtIn[f + "array" + std::to_string(size) + "Fishs"] = Variants(size);
      builtIn[f + "arrayAllPath"] = Paths("all", 6);
      builtIn[f + "arrayScreenBrokenPath"] = Paths("broken", 2);
      builtIn[f + "DragonPath"] = Paths("dragon", 3);
      builtIn[f + "arrayPathsTimeline"] = R"({"data":[5,4,3]})";
      builtIn[f + "arrayPathsTimelineForBigFish"] = R"({"data":[1,2]})";
      builtIn[f + "arrayNemoPath"] = Paths("nemo", 2);
      builtIn[f + "arraySpiralPath"] = Paths("spiral", 2);
      builtIn[f + "arraySpiralAdditionValue"] = R"({"data":[{"pathList":[{"x":1}]}]})";
      builtIn[f + "positionCaTranID1"] = R"({"data":[{"x":1,"y":2,"z":3}]})";
      builtIn[f + "rotationCaTranID1"] = R"({"data":[{"z":90}]})";
    }
  }
  // The two readers hold references to the maps, not copies. They see changes made to the maps
  // later, and this object must outlive the Sources it hands out. A name that is not in the map
  // gives nullopt, which Load reports as missing where it needs the text.
  FishPathData::Sources sources() {
    const auto from = [](std::map<std::string, std::string>& texts) {
      return [&texts](std::string_view name) -> std::optional<std::string> {
        const auto found = texts.find(std::string(name));
        return found == texts.end() ? std::nullopt : std::optional(found->second);
      };
    };
    return {.bundle = from(bundle), .builtIn = from(builtIn)};
  }
  std::map<std::string, std::string> bundle, builtIn;
};

TEST(FishPaths, TheThreeDViewPicksByTimelineAndDragonsByTheirOwnSet) {
  Texts texts;
  FishPathData data;
  ASSERT_EQ(data.Load(EnumViewMode::View3D, texts.sources()), "");
  EXPECT_EQ(data.ReturnPath(EnumViewMode::View3D, 3, 4)->pathID, "all4") << "timeline[4 mod 3] = 4";
  // The big fish's timeline is [1,2]: id 3 mod 2 = 1 picks the entry 2, so all2. A dragon skips
  // the timelines and takes its id modulo its three paths: 4 mod 3 = 1 gives dragon1.
  EXPECT_EQ(data.ReturnPath(EnumViewMode::View3D, 12, 3)->pathID, "all2") << "the big fish's timeline";
  EXPECT_EQ(data.ReturnPath(EnumViewMode::View3D, 20, 4)->pathID, "dragon1");
  EXPECT_EQ(data.ReturnPath(EnumViewMode::View3D, 21, 2)->pathID, "dragon2");
  EXPECT_EQ(data.ReturnPath(EnumViewMode::ViewCC2D, 3, 4), nullptr);
  EXPECT_TRUE(data.MapPath.empty()) << "the 3D view reads no 2D set";
  EXPECT_EQ(data.positionCaTranID1.at(0).z, 3);
  EXPECT_EQ(data.ReturnPath(EnumViewMode::View3D, 3, 4)->pathList.at(1).vec(), Vec3(-7, 1, 5));
}

TEST(FishPaths, FormationsFollowTheFishIdAndAnyOtherSizeIsOneFish) {
  Texts texts;
  FishPathData data;
  ASSERT_EQ(data.Load(EnumViewMode::View3D, texts.sources()), "");
  // Each case is group size, fish id, nemo flag and expected speed. Only an id divisible by 17
  // varies an ordinary group: 35 mod 17 = 1 keeps variant 0 with speed 20, while the nemo flag
  // gives the same id variant 2 with speed 22. Speed 18 belongs to the oneFish text.
  const std::tuple<int, int, bool, int> cases[] = {
      {4, 34, false, 21},  // 34 mod 17 = 0: variant 34 mod 3 = 1
      {4, 35, false, 20},  // variant 0
      {5, 51, false, 20},  // 51 mod 3 = 0
      {3, 35, true, 22},   // the special nemo group
      {8, 34, false, 18},  // no formation of 8: one fish
      {1, 34, false, 18},
  };
  for (const auto& [count, id, nemo, speed] : cases)
    EXPECT_EQ(data.ReturnFishToSpawn(count, id, nemo)->fishSpeed, speed) << count << " " << id;
}

TEST(FishPaths, TheTwoDViewTakesItsSetsFromTheBundleOnly) {
  Texts texts;
  // Sets of different sizes show that the id wraps by the size of the set chosen for the kind: id
  // 5 gives 5 mod 2 = 1 among the octopus paths and 5 mod 3 = 2 among the rong paths. An ordinary
  // kind goes through the timeline [5,4,3] first, so id 1 gives normal4.
  texts.bundle[PathSetName(SpecialPath::Rong)] = Paths("rong", 3);
  texts.bundle[PathSetName(SpecialPath::BachTuot)] = Paths("octopus", 2);
  texts.bundle["NormalAll"] = Paths("normal", 6);
  texts.bundle["oneFish"] = R"({"fishSpeed":30})";
  FishPathData data;
  ASSERT_EQ(data.Load(EnumViewMode::View2D, texts.sources()), "");
  EXPECT_EQ(data.oneFish.fishSpeed, 30) << "the bundle's text is taken before the client's own";
  EXPECT_EQ(data.ReturnPath(EnumViewMode::View2D, 25, 5)->pathID, "octopus1");
  EXPECT_EQ(data.ReturnPath(EnumViewMode::View2D, 20, 5)->pathID, "rong2");
  EXPECT_EQ(data.ReturnPath(EnumViewMode::View2D, 2, 1)->pathID, "normal4");
  EXPECT_EQ(data.GroupSetPath(SpecialPath::CaDoi, 6)->pathID, "set2");
  EXPECT_TRUE(data.arrayAllPath.empty()) << "the 2D view has no 3D paths";

  // The same name among the client's own texts does not stand in for the bundle's: the load still
  // reports it missing.
  texts.bundle.erase("CaDoiAll");
  texts.builtIn["fish/Game2D/CaDoiAll"] = Paths("x", 1);
  EXPECT_EQ(FishPathData().Load(EnumViewMode::View2D, texts.sources()), "the path text 'CaDoiAll' is missing");
}

TEST(FishPaths, ABrokenTextStopsTheLoadAndABadIndexFailsOnlyThatPick) {
  Texts texts;
  texts.builtIn["fish/Game/DragonPath"] = "{not json";
  FishPathData data;
  EXPECT_EQ(data.Load(EnumViewMode::View3D, texts.sources()), "the path text 'DragonPath' is not valid");
  EXPECT_TRUE(data.arrayNemoPath.empty()) << "what follows is not read";

  Texts other;
  // Load accepts both of these texts, since an index is checked only when it is used. Id 1 reaches
  // the timeline's 9 and gets null, while id 0 still finds its path; id 34 asks for variant 1
  // where only variant 0 exists. A caller therefore has to test each pick for null.
  other.builtIn["fish/Game/arrayPathsTimeline"] = R"({"data":[0,9]})";
  other.builtIn["fish/Game/array3Fishs"] = R"({"data":[{"fishSpeed":1}]})";
  FishPathData loaded;
  ASSERT_EQ(loaded.Load(EnumViewMode::View3D, other.sources()), "");
  EXPECT_EQ(loaded.ReturnPath(EnumViewMode::View3D, 1, 1), nullptr) << "index 9 of six paths";
  EXPECT_NE(loaded.ReturnPath(EnumViewMode::View3D, 1, 0), nullptr);
  EXPECT_EQ(loaded.ReturnFishToSpawn(3, 34, false), nullptr) << "variant 1 of one";
}

// The traces carry no points of their own, so the points of a plan can come only from the loaded
// paths.
std::vector<CMD_S_FishTrace> Traces(std::initializer_list<std::pair<int, int>> kindsAndIds) {
  std::vector<CMD_S_FishTrace> traces;
  for (const auto& [kind, id] : kindsAndIds)
    traces.push_back({.init_count = 3, .fish_kind = static_cast<FishKind>(kind), .fish_id = id});
  return traces;
}

TEST(FishRelease, GroupsSwimInFormationAndOthersOneByOne) {
  Texts texts;
  texts.bundle["oneFish"] = R"({"fishSpeed":20,"listOffsets":[{"x":0.5}],"listDelaytimes":[0.25]})";
  texts.bundle["NormalAll"] = Paths("normal", 6);
  FishPathData flat, deep;
  ASSERT_EQ(flat.Load(EnumViewMode::View2D, texts.sources()), "");
  ASSERT_EQ(deep.Load(EnumViewMode::View3D, texts.sources()), "");

  // Three fish of one kind form a group of three with variant 0. In the 2D view the gaps widen,
  // 1.0 s and then 1.5 s, which gives the delays 0.5, 1.5 and 3.0. The third place's offset of 2
  // is multiplied by 1.4 for kind 0, so the path starts at 7 + 2.8 = 9.8.
  const auto group = PlanPathRelease(EnumViewMode::View2D, flat, Traces({{0, 1}, {0, 2}, {0, 3}}), false, false);
  ASSERT_EQ(group.size(), 3u);
  EXPECT_FLOAT_EQ(group[0].delay, 0.5f);
  EXPECT_FLOAT_EQ(group[1].delay, 1.5f);
  EXPECT_FLOAT_EQ(group[2].delay, 3.0f);
  EXPECT_FLOAT_EQ(group[2].points[0].x, 7 + 2 * 1.4f) << "the offset, scaled for the kind";
  EXPECT_FLOAT_EQ(group[1].duration, 20) << "variant 0's time";

  const auto deepGroup = PlanPathRelease(EnumViewMode::View3D, deep, Traces({{4, 1}, {4, 2}}), false, false);
  ASSERT_EQ(deepGroup.size(), 2u);
  EXPECT_FLOAT_EQ(deepGroup[1].delay, 2 * 0.5f);

  // A lone fish takes the oneFish text: 20 s times 1.2 for the kind in 2D times 1.6 for red is
  // 38.4 s. Its offset of 0.5 is added unscaled, 7 + 0.5 = 7.5.
  const auto red = PlanPathRelease(EnumViewMode::View2D, flat, Traces({{10, 4}}), true, false);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NEAR(red[0].duration, 20 * 1.2f * 1.6f, 1e-4);
  EXPECT_FLOAT_EQ(red[0].delay, 0.25f);
  EXPECT_FLOAT_EQ(red[0].points[0].x, 7.5f);

  // Kind 17 gets no release in the 2D view, so a caller must accept an empty plan; the 3D view
  // does release it. Two different kinds in one list make no group and are planned one by one.
  EXPECT_TRUE(PlanPathRelease(EnumViewMode::View2D, flat, Traces({{17, 7}}), false, false).empty());
  const auto single = PlanPathRelease(EnumViewMode::View3D, deep, Traces({{17, 7}, {20, 3}}), false, false);
  ASSERT_EQ(single.size(), 2u);
  EXPECT_FLOAT_EQ(single[1].duration, 30) << "a dragon takes its time";
  const auto broken = PlanPathRelease(EnumViewMode::View3D, deep, Traces({{29, 6}}), false, false);
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_EQ(broken[0].points[0], Vec3(7, 0, 5)) << "the broken-screen path, without the single fish's offset";
  EXPECT_TRUE(broken[0].brokenScreen);
  // The exit keeps the x and y of the path's last point but has depth 1 instead of 5.
  EXPECT_EQ(broken[0].exit, Vec3(-7, 1, 1)) << "it leaves by the far side";
}

TEST(FishRelease, ALongListOfOneKindTakesTheLargestFormationAndTheRestFollowItsLastPlace) {
  Texts texts;
  texts.bundle["NormalAll"] = Paths("normal", 6);
  FishPathData flat, deep;
  ASSERT_EQ(flat.Load(EnumViewMode::View2D, texts.sources()), "");
  ASSERT_EQ(deep.Load(EnumViewMode::View3D, texts.sources()), "");
  const auto list = [](int kind, int count) {
    std::vector<CMD_S_FishTrace> traces(count);
    for (int i = 0; i < count; ++i) traces[i] = {.fish_kind = static_cast<FishKind>(kind), .fish_id = i + 1};
    return traces;
  };
  for (const auto& [view, data, kind] :
       {std::tuple{EnumViewMode::View2D, &flat, 0}, {EnumViewMode::View3D, &deep, 4}}) {
    // Nine fish exceed the largest formation of seven, whose last place has offset 6. Fish 7 and 8
    // share that place with fish 6, at 7 + 6 * 1.4 = 15.4 in 2D and 7 + 6 * 1.6 = 16.6 in 3D, and
    // only their growing delays keep them apart.
    const auto school = PlanPathRelease(view, *data, list(kind, 9), false, false);
    ASSERT_EQ(school.size(), 9u) << "every fish of the list swims";
    const float scale = kind == 0 ? 1.4f : 1.6f;
    for (int i = 6; i < 9; ++i) EXPECT_FLOAT_EQ(school[i].points[0].x, 7 + 6 * scale) << "fish " << i;
    for (int i = 7; i < 9; ++i) EXPECT_GT(school[i].delay, school[i - 1].delay) << "fish " << i << " comes later";
  }
}

TEST(FishRelease, ARedFishTakesItsAuthoredPathTimedByTheFormationOfThree) {
  Texts texts;
  texts.bundle["NormalAll"] = Paths("normal", 6);
  FishPathData flat, deep;
  ASSERT_EQ(flat.Load(EnumViewMode::View2D, texts.sources()), "");
  ASSERT_EQ(deep.Load(EnumViewMode::View3D, texts.sources()), "");
  const auto red = PlanRedRelease(EnumViewMode::View2D, flat, 3, static_cast<FishKind>(10), 4);
  ASSERT_TRUE(red);
  EXPECT_NEAR(red->duration, 20 * 1.2f * 1.6f, 1e-4) << "the formation's 20 s, the kind's 2D factor, red";
  EXPECT_TRUE(red->red);
  EXPECT_FLOAT_EQ(red->delay, 0) << "the formation's first delay";
  EXPECT_FLOAT_EQ(red->points[0].x, 7) << "its first place";
  // Outside 2D the kind's factor of 1.2 does not apply, so the time is 20 * 1.6 = 32 s.
  const auto deepRed = PlanRedRelease(EnumViewMode::View3D, deep, 3, static_cast<FishKind>(5), 4);
  ASSERT_TRUE(deepRed);
  EXPECT_NEAR(deepRed->duration, 20 * 1.6f, 1e-4);
  EXPECT_FALSE(PlanRedRelease(EnumViewMode::ViewCC2D, flat, 3, static_cast<FishKind>(10), 4))
      << "the CC2D view has its points";
  EXPECT_FALSE(PlanRedRelease(EnumViewMode::View3D, deep, 3, static_cast<FishKind>(5), -1)) << "no path for that id";
}

TEST(FishRelease, PathsCrossTheScreenFromBeyondOneSideToBeyondTheOther) {
  // The middle point shows the scale at depth 5: 4 units up span half the height, so y 2 lands at
  // 360 + 180 = 540. Only the first and last points are moved beyond the sides.
  const auto screen = PathToScreen({{6, 9, 5}, {0, 2, 5}, {-3, -1, 5}});
  ASSERT_EQ(screen.size(), 3u);
  EXPECT_GT(screen[0].x, 1280);
  EXPECT_LT(screen[2].x, 0) << "pinned beyond the far side";
  EXPECT_EQ(screen[0].y, 720) << "clamped into the view";
  EXPECT_NEAR(screen[1].y, 360 + 2 / 4.0f * 360, 1e-3);
  EXPECT_NEAR(screen[1].x, 640, 1e-3);
}

TEST(FishPaths, TheClientsOwnTextsAndThePathBundleServeBothViews) {
  OfflineClient client;
  FishPathData deep;
  ASSERT_EQ(deep.Load(EnumViewMode::View3D, FishPathData::Installed()), "");
  EXPECT_GE(deep.arrayAllPath.size(), 26u);
  EXPECT_EQ(deep.arraySpiralPath.size(), 2u);
  EXPECT_EQ(deep.arraySpiralPath[0].pathList.size(), 14u);
  EXPECT_EQ(deep.positionCaTranID1.size(), 112u);
  for (int id = 0; id < 200; ++id) {
    for (const int kind : {0, 9, 10, 20, 25}) ASSERT_NE(deep.ReturnPath(EnumViewMode::View3D, kind, id), nullptr);
    for (int count = 1; count <= 8; ++count) {
      // Every sixth id asks for the nemo group, so both ways of choosing a variant are covered.
      // Size 8 has no formation and falls back to the single fish, which is why one place is
      // enough there.
      const FishToSpawnData* formation = deep.ReturnFishToSpawn(count, id, id % 6 == 0);
      ASSERT_NE(formation, nullptr);
      EXPECT_GE(formation->listOffsets.size(), count <= 7 ? static_cast<std::size_t>(count) : 1u);
      EXPECT_GE(formation->listDelaytimes.size(), formation->listOffsets.size() > 1 ? 2u : 1u);
    }
  }

  // The order matters: the 2D sets are found only once the bundle has been opened in Resources.
  // The same object may load again after a failed attempt.
  FishPathData flat;
  EXPECT_EQ(flat.Load(EnumViewMode::View2D, FishPathData::Installed()), "the path text 'NormalAll' is missing");
  Resources& resources = client.world().Service<Resources>();
  resources.OpenFile("fishpath.u", ClientOptions::DefaultContentFolder() / "served/bundles/fishpath.u");
  ASSERT_EQ(flat.Load(EnumViewMode::View2D, FishPathData::Installed()), "");
  for (int id = 0; id < 100; ++id)
    for (const int kind : {0, 12, 20, 25}) ASSERT_NE(flat.ReturnPath(EnumViewMode::View2D, kind, id), nullptr);
}

}  // namespace
}  // namespace ZUVI
