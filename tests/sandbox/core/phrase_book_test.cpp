/*
 * Checks the table of sentences row by row, then the lookup that uses it. Say finds the row of an
 * English sentence, takes the text for the language and fills in the values, and it falls back to
 * the English where the language or the sentence is unknown.
 */
#include "sandbox/core/phrase_book.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace ZUVI::sandbox {
namespace {

// A multiset ignores order but keeps count: a translation may move {0} behind {1}, yet may not
// drop one or use it twice where the English has it once.
std::multiset<std::string> Placeholders(std::string_view text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  // The regex iterators point into this copy, so it has to live through the loop.
  const std::string copy(text);
  for (auto match = std::sregex_iterator(copy.begin(), copy.end(), placeholder); match != std::sregex_iterator();
       ++match)
    found.insert(match->str());
  return found;
}

TEST(PhraseBook, EverySentenceIsTranslatedWithItsPlaceholders) {
  std::set<std::string_view> seen;
  for (const Texts& row : PhraseBook()) {
    // Stops the test here, since the next line builds a string_view from the pointer and a null
    // one would be undefined behaviour.
    ASSERT_NE(row.en, nullptr);
    EXPECT_TRUE(seen.insert(row.en).second) << row.en << " is in the book twice";
    for (const char* text : {row.vi, row.zh, row.km, row.th}) {
      ASSERT_NE(text, nullptr) << row.en;
      EXPECT_STRNE(text, "") << row.en;
      EXPECT_STRNE(text, row.en) << row.en << " is not translated";
      EXPECT_EQ(Placeholders(text), Placeholders(row.en)) << text;
    }
  }
}

TEST(PhraseBook, SaysASentenceInTheLanguageAskedFor) {
  struct Case {
    std::string_view language, english, said;
  };
  const Case cases[] = {
      {"vi", "That table is full.", "Bàn đó đã đủ người."},
      {"th", "That table is full.", "โต๊ะนั้นเต็มแล้ว"},
      {"en", "That table is full.", "That table is full."},
      {"fr", "That table is full.", "That table is full."},  // a language the client does not speak
      {"", "That table is full.", "That table is full."},
      {"vi", "Not allowed by the journey", "Not allowed by the journey"},  // a text that a command gave
      // A sentence of two lines, whose translations the sheet holds on lines of their own.
      {"zh",
       "Catch the golden turtle before the tide turns: every turtle caught this week brings a chest of pearls.\n"
       "The three best hunters of the week share the festival's jackpot.",
       "趁潮水转向之前捕获金龟：本周每捕获一只金龟，都能得到一箱珍珠。\n本周最强的三位猎手将平分节日大奖。"},
  };
  for (const Case& c : cases) EXPECT_EQ(Say(c.language, c.english), c.said) << c.language << " " << c.english;
}

TEST(PhraseBook, FillsTheValuesIntoTheTranslation) {
  EXPECT_EQ(Say("vi", "The gift code brought you {0} coins!", {"5,000"}), "Mã quà tặng mang về cho bạn 5,000 xu!");
  EXPECT_EQ(Say("zh", "Day {0}", {"3"}), "第3天");
  // A value that looks like a placeholder is not filled again.
  EXPECT_EQ(Say("en", "{0} and {1}", {"{1}", "b"}), "{1} and b");
}

}  // namespace
}  // namespace ZUVI::sandbox
