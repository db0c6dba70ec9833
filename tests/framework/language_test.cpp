/*
 * Follows texts from a language file to what a label shows. The first tests feed raw text to the
 * file reader and to the conversion table. The others fill two maps that stand in for the built-in
 * files and a delivered bundle, choose a language, which reloads from both, and then read texts
 * through Tr. A changed map counts only after the next Choose.
 */
#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/language/khmer_table.h"
#include "framework/language/language_file.h"
#include "framework/language/language_manager.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

// Escapes stay as written, and a raw line break is kept. Of two equal keys the first wins, and a
// value that is not a string reads as empty. A value cut off by the end of the file is dropped,
// while the entries before it stay.
TEST(LanguageFile, IsReadAsItStands) {
  const std::pair<const char*, std::vector<LanguageTable::Entry>> cases[] = {
      {R"({"a\t":"x\n\"y\\", "b" : "two" , })", {{R"(a\t)", R"(x\n\"y\\)"}, {"b", "two"}}},
      {"\xEF\xBB\xBF{\"a\":\"line\nbreak\",\"a\":\"second\"}", {{"a", "line\nbreak"}}},
      {R"({"a":12,"b":{"c":["},",1]},"d":null,"e":"x"})", {{"a", ""}, {"b", ""}, {"d", ""}, {"e", "x"}}},
      {R"({"a":"whole","b":"cut off\)", {{"a", "whole"}}},
      {R"({"a":[1, )", {}},
      {R"(["a","b"])", {}},
      {"", {}},
  };
  for (const auto& [file, entries] : cases) EXPECT_EQ(Detack(file).Entries(), entries) << file;
}

// In "abcdef" the five-unit key wins over "ab" and leaves "2f"; "abcd" only has "ab" and gives
// "1cd". Keys of one or six units are passed over. The result is not converted again, so "pq"
// stays "ab" and does not become "1". The Khmer key has three units although it takes nine bytes
// in UTF-8.
TEST(KhmerConversion, TakesTheLongestKeyOfTwoToFiveUnitsOnce) {
  KhmerUtilHandle table;
  // The second table replaces this one, so "gone" converts no more.
  table.InitKhmer(R"({"gone":"!"})");
  table.InitKhmer(R"({"ab":"1","abcde":"2","x":"3","uvwxyz":"4","pq":"ab","mno":"5","":"6","ក្រ":"᪻"})");
  const std::pair<const char*, const char*> cases[] = {{"abcdef", "2f"}, {"abcd", "1cd"}, {"x uvwxyz", "x uvwxyz"},
                                                       {"pq", "ab"},     {"mn", "mn"},    {"gone", "gone"},
                                                       {"ក្រក", "᪻ក"}};
  for (const auto& [text, converted] : cases) EXPECT_EQ(table.ConvertKhmer(text), converted);
}

class Languages : public testing::Test {
 protected:
  // The language is set before the reload. The reader is asked for one name at a time, and a name
  // that its map lacks gives an empty text.
  void Choose(LANGType language, std::string_view bundle = {}) {
    manager.SetCurrentType(language);
    manager.Reload(bundle, [this](std::string_view from, const std::string& name) {
      return (from == Resources::kBuiltIn ? built_in : delivered)[name];
    });
  }

  World world;
  LanguageManager& manager = LanguageManager::Instance();
  std::map<std::string, std::string> built_in{
      {"Language-TienLen-ENGLISH", R"({"play":"Play","pass":"Pass {0} of {1}","shared":"TienLen"})"},
      {"Language-TienLen-VIETNAMESE", R"({"play":"Đánh"})"},
      {"Language-VongQuayMayMan-ENGLISH", R"({"shared":"Wheel"})"},
      {"Language-Lather-ENGLISH", R"({"shared":"Lather"})"},
      {"Language-Phom-VIETNAMESE", R"({"meld":"Hạ"})"}};
  std::map<std::string, std::string> delivered;
};

// "pass" has no Vietnamese text and comes from English. "shared" stands in three games and the
// wheel's wins. "meld" stands only in a Vietnamese file that has no English one beside it, and
// reads as empty.
TEST_F(Languages, FallBackToEnglishAndLetTheLaterGameWin) {
  Choose(LANGType::Vietnamese);
  EXPECT_EQ(Tr("play"), "Đánh");
  EXPECT_EQ(Tr("pass", 1, "four"), "Pass 1 of four");
  EXPECT_EQ(Tr("shared"), "Wheel");

  // GetString passes over a missing key in silence; Tr logs it, but once for two calls.
  const LoggedErrors errors;
  EXPECT_EQ(manager.GetString("meld"), "");
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_EQ(Tr("meld") + Tr("meld"), "");
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(Languages, ABundleOverridesAGameOnlyTogetherWithItsEnglishFile) {
  delivered["Language-TienLen-VIETNAMESE"] = R"({"play":"Ra bài"})";
  Choose(LANGType::Vietnamese, "language.u");
  EXPECT_EQ(Tr("play"), "Đánh");

  // A bundle older than the client lacks "pass": the built-in text stands in, and nothing is missing.
  delivered["Language-TienLen-ENGLISH"] = R"({"play":"Lead","shared":"Bundle"})";
  // With both files delivered, "play" comes from the Vietnamese bundle and "pass" from the
  // built-in English. "shared" stays "Wheel", because a later game wins even over an earlier
  // game's bundle.
  Choose(LANGType::Vietnamese, "language.u");
  const LoggedErrors errors;
  EXPECT_EQ(Tr("play") + " / " + Tr("pass", 1, 2) + " / " + Tr("shared"), "Ra bài / Pass 1 of 2 / Wheel");
  EXPECT_TRUE(errors.lines.empty());

  // The bundle's English "Lead" must not displace the built-in Vietnamese text.
  delivered.erase("Language-TienLen-VIETNAMESE");
  Choose(LANGType::Vietnamese, "language.u");
  EXPECT_EQ(Tr("play"), "Đánh");
}

// A hostile server's bundle: what no label could show leaves the built-in text, and the good texts beside it count.
TEST_F(Languages, ABundleTextThatNoLabelCouldShowLeavesTheBuiltInOne) {
  const std::string huge(100'000, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"\"\"", "empty"},
      {"12", "a number"},
      {"[1,2,3]", "a list"},
      {"\"" + huge + "\"", "100,000 letters"},
      {"\"bell\a\x01\x07\"", "control bytes"},
      {"\"\xff\xfe broken\"", "no UTF-8"},
  };
  for (const auto& [value, what] : cases) {
    // The value is pasted in as it is, with its own quotes where it has any, so that a number or a
    // list can stand there.
    delivered["Language-TienLen-ENGLISH"] = "{\"play\":" + value + ",\"pass\":\"Skip\"}";
    Choose(LANGType::English, "language.u");
    EXPECT_EQ(Tr("play"), "Play") << what;
    EXPECT_EQ(Tr("pass"), "Skip") << what;
  }
}

// The pair "la" turns "Play" into "P@y". Back in English, Tr gives plain text again, but a direct
// conversion still uses the table, so " later" becomes " @ter".
TEST_F(Languages, AConversionTableConvertsEveryTextAndStaysInForce) {
  delivered["CAM-DB"] = R"({"la":"@"})";
  Choose(LANGType::Cam, "language.u");
  EXPECT_EQ(Tr("play"), "P@y");
  Choose(LANGType::English, "language.u");
  EXPECT_EQ(Tr("play") + KhmerUtil::Convert(" later"), "Play @ter");
}

TEST_F(Languages, KeepTheirStoredCodes) {
  EXPECT_EQ(manager.CurrentLANGKey(), "");
  const std::pair<LANGType, const char*> codes[] = {{LANGType::Cam, "km"},
                                                    {LANGType::ChineseSingapore, "zh-TW"},
                                                    {LANGType::Indonesian, "en"},
                                                    {LANGType::Unknown, "en"}};
  // Several languages share a code, so a code does not always lead back to the language it came
  // from: Singapore's "zh-TW" is read as Taiwan.
  for (const auto& [language, code] : codes) {
    manager.SetCurrentType(language);
    EXPECT_EQ(manager.CurrentLANGKey(), code);
  }
  EXPECT_EQ(GetLANGTypeViaLANGKey("zh-TW"), LANGType::ChineseTaiwan);
  EXPECT_EQ(GetLANGTypeViaLANGKey("fo"), LANGType::Estonian);
  EXPECT_TRUE(manager.IsSuportLANGKey("en"));
  // Even with Unknown in the list, a code that names no language must be refused. Case counts too:
  // "EN" is not "en".
  manager.typesSuport.push_back(LANGType::Unknown);
  for (const char* code : {"vi", "EN", "null", ""}) EXPECT_FALSE(manager.IsSuportLANGKey(code)) << code;
}

// Only a count of exactly 1 takes the "_one" text; -1 and 11 do not. "lines" has no such text, so
// its key comes back unchanged.
TEST_F(Languages, ACountOfOneTakesItsOwnTextWhereAFileHasOne) {
  built_in["Language-TienLen-ENGLISH"] =
      R"({"spins":"{0} free spins","spins_one":"{0} free spin","lines":"{0} lines"})";
  Choose(LANGType::English);
  const std::pair<long long, const char*> cases[] = {
      {1, "1 free spin"}, {0, "0 free spins"}, {2, "2 free spins"}, {-1, "-1 free spins"}, {11, "11 free spins"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(Tr(CountKey("spins", count), count), text);
  EXPECT_EQ(CountKey("lines", 1), "lines");
}

}  // namespace
}  // namespace ZUVI
