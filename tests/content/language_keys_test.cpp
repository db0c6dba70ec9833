// The language keys that the code and the screens name, against the texts that the build packed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "app/client.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "framework/language/lang_type.h"
#include "framework/language/language_manager.h"

namespace ZUVI {
namespace {

namespace fs = std::filesystem;

/// Where each key is named first: the code's texts and messages, and the screens' labels, whole or inside an
/// expression. A key put together at run time, such as a tier's name with its number, is not seen here.
std::map<std::string, std::string> NamedKeys(const fs::path& root) {
  // The head of a key that the code completes, "key_skill_name_" + kind, is no key.
  static const std::regex inCode(R"re(\b(?:Tr|ShowText|ShowStatus|SetKey)\(\s*"(key_\w+)"(?!\s*\+))re");
  static const std::regex inScreens(R"re(\bkey="(key_\w+)"|\bkey="\$\{[^"]*)re");
  static const std::regex inExpression(R"re('(key_\w+)')re");
  std::map<std::string, std::string> keys;
  for (const fs::path& folder : {root / "src", root / "content"}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const fs::path& file = entry.path();
      const bool code = file.extension() == ".cpp" || file.extension() == ".h";
      if (!entry.is_regular_file() || (!code && file.extension() != ".xml")) continue;
      const std::string text = ReadWholeFile(file).value();
      const std::regex& pattern = code ? inCode : inScreens;
      const std::string where = fs::relative(file, root).string();
      for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        if ((*it)[1].matched) {
          keys.try_emplace((*it)[1].str(), where);
          continue;
        }
        // An expression that picks one of several keys, as a tier's label does.
        const std::string expression = it->str();
        for (std::sregex_iterator key(expression.begin(), expression.end(), inExpression); key != end; ++key) {
          keys.try_emplace((*key)[1].str(), where);
        }
      }
    }
  }
  return keys;
}

TEST(LanguageKeys, EveryKeyThatTheCodeOrAScreenNamesHasItsTexts) {
  World world;
  OpenContent(ClientOptions::DefaultContentFolder());
  LanguageManager& languages = LanguageManager::Instance();
  languages.SetCurrentType(LANGType::English);
  languages.Reload();
  const std::map<std::string, std::string> keys = NamedKeys(ZUVI_SOURCE_FOLDER);
  EXPECT_GT(keys.size(), 300u) << "the patterns no longer find the keys";
  for (const auto& [key, file] : keys) EXPECT_TRUE(languages.Find(key)) << key << " in " << file;
}

}  // namespace
}  // namespace ZUVI
