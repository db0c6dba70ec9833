/*
 * Checks that the client's own resource tables name prefabs that exist, then gives a BootLoader a
 * small table and follows ids from their rows to their resources. The fixture opens the content
 * and installs the framework for each test, and its destructor fails the test if an error was
 * logged meanwhile.
 */
#include "boot/boot_loader.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/install.h"
#include "net/config/game_config.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

struct ResourceTable : testing::Test {
  ResourceTable() {
    // The content is found from the executable, not the working directory: for /build/bin/tests
    // this opens /build/content.
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
  }
  ~ResourceTable() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  // Declared first, so it is built before the world and destroyed after it.
  LoggedErrors errors;
  World world;
  Object owner;
};

TEST_F(ResourceTable, EveryRowOfBothTablesNamesAResourceOfTheClient) {
  for (const char* table : {"JsonCCView", "JsonCCViewSpine"}) {
    const auto raw = Service<Resources>().Find<RawData>(table);
    ASSERT_TRUE(raw) << table;
    const auto rows = json::Parse<JSONDataLoader>(raw->bytes);
    ASSERT_TRUE(rows && !rows->Data.empty()) << table;
    for (const JSONDataLoaderDetail& row : rows->Data) {
      ASSERT_EQ(row.typeStore, static_cast<int>(TypeStore::BuiltIn)) << row.IDName;
      EXPECT_TRUE(Service<Resources>().Find<Prefab>(row.fullPath)) << table << ": " << row.fullPath;
    }
  }
  EXPECT_STREQ(BootLoader::TableFor(static_cast<int>(EnumDeviceQuality::Low)), "JsonCCView");
  EXPECT_STREQ(BootLoader::TableFor(static_cast<int>(EnumDeviceQuality::Medium)), "JsonCCViewSpine");
}

TEST_F(ResourceTable, ARowLeadsToItsResourceOrItsBundleAndAnUnlistedIdToTheNamedResource) {
  // Provided as the Loader, so that Loader::Instance() below reaches this object; the cast gives
  // back the type that has ReadText() and Row().
  auto& loader = static_cast<BootLoader&>(world.Provide<Loader>(std::make_unique<BootLoader>()));
  // Type 2 is answered from the built-in resources and type 3 from a bundle. The row of type 1
  // gives nothing, although its path names a prefab that exists.
  ASSERT_TRUE(loader.ReadText(R"({"Data":[
      {"typeStore":2,"IDName":"Overlay","fullPath":"theme/nowhere"},
      {"typeStore":2,"IDName":"Overlay","fullPath":"boot/Nembra.Loading_UI"},
      {"typeStore":3,"IDName":"Nembra.Loading_UI","fullPath":"77"},
      {"typeStore":1,"IDName":"Referenced","fullPath":"boot/Nembra.Loading_UI"}]})"));
  std::string trace;
  const auto note = [&](const char* what) {
    return
        [&trace, what](std::shared_ptr<const Prefab> prefab) { trace += std::string(what) + (prefab ? "+ " : "- "); };
  };
  // The later row of an id wins, and a built-in one answers inside the call.
  Loader::Instance().Load<Prefab>("Overlay", &owner, note("overlay"));
  EXPECT_EQ(trace, "overlay+ ");
  // A bundle's asset waits for the queue, and a bundle that is not open gives nothing.
  Loader::Instance().Load<Prefab>("Nembra.Loading_UI", &owner, note("bundled"));
  Loader::Instance().Load<Prefab>("Referenced", &owner, note("reference"));
  Loader::Instance().Load<Prefab>("CanvasLoadingCrossScene", &owner, note("named"));
  // The bundled request was made before these last two but is still missing, as it is answered
  // only in world.Step().
  EXPECT_EQ(trace, "overlay+ reference- named+ ");
  world.Step();
  EXPECT_EQ(trace, "overlay+ reference- named+ bundled- ");
  // A text that cannot be read leaves the earlier table in place.
  EXPECT_FALSE(loader.ReadText("not a table"));
  EXPECT_TRUE(loader.Row("Overlay"));
}

}  // namespace
}  // namespace ZUVI
