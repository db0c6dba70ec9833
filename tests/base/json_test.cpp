/*
 * Checks reading and writing of described structs as JSON. The types below are shaped to hit the
 * awkward cases: an empty base, a renamed key, two names that differ only in case, nesting and a
 * raw value. The tests then cover an exact round trip, lenient reading, refusals and the writing
 * styles.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace ZUVI {
namespace json_test {

enum class Mode { Off, On };

struct Empty {};
BOOST_DESCRIBE_STRUCT(Empty, (), ())

struct Envelope : Empty {
  // Not zero, so that a test can tell a kept default from a value that was read as 0.
  int Result = 7;
  std::string type;
  static constexpr json::Key kJsonKeys[] = {{"type", "content-type"}};
};
BOOST_DESCRIBE_STRUCT(Envelope, (Empty), (Result, type))

struct Tree {
  std::vector<Tree> kids;
  // A null read into an optional empties it, where a null for Result keeps the default; the round
  // trip below needs this for its inner "name".
  std::optional<std::string> name = "unnamed";
};
BOOST_DESCRIBE_STRUCT(Tree, (), (kids, name))

struct Answer : Envelope {
  // Differs from the next member only in case, so an exact match of the key has to win over the
  // forgiving one.
  std::int64_t coin = 0;
  std::int16_t Coin = 0;
  float rate = 0;
  bool default_ = false;
  Mode mode = Mode::Off;
  std::vector<bool> flags;
  std::array<int, 2> pair{};
  std::map<int, Tree> trees;
  json::Value raw;
};
BOOST_DESCRIBE_STRUCT(Answer, (Envelope), (coin, Coin, rate, default_, mode, flags, pair, trees, raw))

TEST(Json, ARecordSurvivesTheRoundTripLetterForLetter) {
  const std::string text =
      R"({"Result":1,"content-type":"a\"\n\u0001é","coin":9007199254740993,"Coin":-2,"rate":0.1,"default":true,"mode":1,)"
      R"("flags":[true,false],"pair":[3,4],"trees":{"5":{"kids":[{"kids":[],"name":null}],"name":""}},"raw":[1.5,{}]})";
  const auto answer = json::Parse<Answer>(text);
  ASSERT_TRUE(answer);
  // This is 2^53 + 1, which a double cannot hold: reading it by way of one would change the last
  // digit.
  EXPECT_EQ(answer->coin, 9007199254740993);
  EXPECT_EQ(json::Serialize(*answer), text);
}

TEST(Json, ReadingForgivesCaseNullsAndNumbersSentAsText) {
  const auto answer = json::Parse<Answer>(
      R"({"result":null,"CONTENT-TYPE":12,"coin":"9007199254740993","Default":"True","mode":1.0,"x":1})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Result, 7);
  EXPECT_EQ(answer->type, "12");
  EXPECT_EQ(answer->coin, 9007199254740993);
  EXPECT_EQ(answer->Coin, 0);
  EXPECT_TRUE(answer->default_);
  EXPECT_EQ(answer->mode, Mode::On);
}

TEST(Json, WhatDoesNotFitGivesNothing) {
  // Among these, 9223372036854775808 is one more than a 64-bit integer holds, and 40000 is past
  // the 32767 of the 16-bit Coin. One bad member refuses the whole record.
  for (const char* text : {"", "null", "[]", "{", R"({"coin":"x"})", R"({"coin":1e30})",
                           R"({"coin":9223372036854775808})", R"({"Coin":40000})", R"({"rate":"nan"})",
                           R"({"flags":{}})", R"({"trees":{"a":{}}})", R"({"content-type":[]})"}) {
    EXPECT_FALSE(json::Parse<Answer>(text)) << text;
  }
}

TEST(Json, StylesEscapeAndOmit) {
  // The emoji lies beyond 16 bits and becomes a surrogate pair, and the stray byte 0xFF becomes
  // the replacement character.
  EXPECT_EQ(json::Serialize(Tree{{Tree{{}, std::nullopt}}, "é😀\xFF"}, {.ascii = true, .omitNulls = true}),
            R"({"kids":[{"kids":[]}],"name":"\u00e9\ud83d\ude00\ufffd"})");
}

}  // namespace json_test
}  // namespace ZUVI
