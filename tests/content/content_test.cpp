// The content that ships, as the build has packed it.
#include <boost/describe/enum_from_string.hpp>

#include "base/text.h"
#include "framework/xarn_game_type.h"
#include "tests/content/shipped_content.h"

namespace ZUVI {
namespace {

using Content = ShippedContent;

TEST_F(Content, EveryResourceLoadsAndEveryPrefabAndSceneBuilds) {
  const std::vector<std::string> problems = CheckContent(resources);
  EXPECT_TRUE(problems.empty()) << Join(problems, "\n");
}

TEST_F(Content, EveryLanguageFileBelongsToAGameTypeThatTheClientReads) {
  for (const std::string& id : resources.List("data")) {
    // The area also keeps the digest of its bundle beside the files.
    if (!id.starts_with("language/") || id.ends_with(".digest")) continue;
    XarnGameType game{};
    EXPECT_TRUE(boost::describe::enum_from_string(Split(id, '-').at(1).c_str(), game)) << id;
  }
}

}  // namespace
}  // namespace ZUVI
