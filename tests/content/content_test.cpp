// The content that ships, as the build has packed it.
#include <gtest/gtest.h>

#include <boost/describe/enum_from_string.hpp>

#include "app/client.h"
#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/content/format/listing.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/xarn_game_type.h"
#include "net/wire/keys.h"
#include "net/wire/scramble.h"

namespace ZUVI {
namespace {

class Content : public testing::Test {
 protected:
  Content() {
    const std::filesystem::path folder = ClientOptions::DefaultContentFolder();
    OpenContent(folder);
    const Listing listing = json::Parse<Listing>(ReadWholeFile(folder / kServedFolder / kListingFile).value()).value();
    for (const ListedBundle& bundle : listing.bundles) {
      const std::filesystem::path file = folder / kServedFolder / bundle.path;
      if (bundle.scrambled) {
        resources.OpenMemory(bundle.name, wire::DecryptFile(wire::Keys().KeyEncryptAssetBundle, file).value());
      } else {
        resources.OpenFile(bundle.name, file);
      }
    }
  }

  World world;
  Resources& resources = Service<Resources>();
};

TEST_F(Content, EveryResourceLoadsAndEveryPrefabAndSceneBuilds) {
  const std::vector<std::string> problems = CheckContent(resources);
  EXPECT_TRUE(problems.empty()) << Join(problems, "\n");
}

TEST_F(Content, EveryLanguageFileBelongsToAGameTypeThatTheClientReads) {
  for (const std::string& id : resources.List("data")) {
    if (!id.starts_with("language/")) continue;
    XarnGameType game{};
    EXPECT_TRUE(boost::describe::enum_from_string(Split(id, '-').at(1).c_str(), game)) << id;
  }
}

}  // namespace
}  // namespace ZUVI
