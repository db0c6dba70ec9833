/*
 * Covers encodings, cutting, parsing, formatting, links and coin amounts, mostly with inputs at
 * the edge of what is accepted. The tests share no state, so each table or line can be changed on
 * its own.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/coin_text.h"

namespace ZUVI {
namespace {

using Pieces = std::vector<std::string>;

TEST(Text, ConvertsBetweenEncodings) {
  EXPECT_EQ(ToUtf16("aé鱼🐟"), u"aé鱼🐟");
  EXPECT_EQ(ToUtf8(u"aé鱼🐟"), "aé鱼🐟");
  // A high surrogate with no partner turns into one replacement character, and the x after it is
  // kept.
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, 'x'}), "\uFFFDx");
  // The limit counts characters, not bytes: "Cá" takes three bytes but fits a limit of 2.
  EXPECT_EQ(Ellipsize("Cá vàng", 2), "Cá...");
  EXPECT_EQ(Ellipsize("Cá", 2), "Cá");
  EXPECT_EQ(SubText("鱼🐟", 5), "");
}

TEST(Text, MalformedBytesBecomeReplacementCharacters) {
  // In order: a stray continuation byte, a cut-off sequence, an overlong form, an encoded
  // surrogate, a value above U+10FFFF and a byte that UTF-8 never uses. Each whole sequence gives
  // one replacement character.
  for (const char* bytes : {"\x80", "\xC3", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(DecodeFromUtf8(std::string(bytes) + "z"), "\uFFFDz");
  }
}

TEST(Text, CutsJoinsAndChangesCase) {
  EXPECT_EQ(Split("a,,b,", ','), (Pieces{"a", "", "b", ""}));
  EXPECT_EQ(SplitNonEmpty(" a;;b ", "; "), (Pieces{"a", "b"}));
  EXPECT_EQ(Trim(" \n"), "");
  // The replacement holds the pattern itself, so the search must go on behind it or it would never
  // end.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  // The signs ÷ and × lie 32 apart among the Latin-1 letters, just as a letter and its capital do,
  // so a plain offset would turn one into the other.
  EXPECT_EQ(ToUpper("đổi thưởng ÷ 鱼"), "ĐỔI THƯỞNG ÷ 鱼");
  EXPECT_EQ(ToLower("ĐỔI THƯỞNG × 2"), "đổi thưởng × 2");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  EXPECT_EQ(ParseNumber<double>("-1.5"), -1.5);
  // The last text is one above the largest 32-bit int.
  for (const char* text : {"", "1.1", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
  EXPECT_FALSE(ParseNumber<float>("nan"));
}

TEST(Text, FormatsAnyPatternWithoutFailing) {
  // Inserted text is not expanded again: the argument "{1}" stays as it is and does not become -7.
  EXPECT_EQ(Format("{1} {0} {0} {2}", "{1}", -7, true), "-7 {1} {1} True");
  EXPECT_EQ(Format("{{0}} {3} {x} { }", 1), "{0} {3} {x} { }");
  EXPECT_EQ(Format("{"), "{");
  EXPECT_EQ(FormatTextWithColor("#ffffffff", "Lan: "), "<color=#ffffffff>Lan: </color>");
  EXPECT_EQ(FormatTextWithColor("yellow", ""), "<color=yellow></color>");
}

TEST(Text, EncodesAndChecksLinks) {
  EXPECT_EQ(PercentEncode("a b&c=+#é-_.~"), "a%20b%26c%3D%2B%23%C3%A9-_.~");
  EXPECT_EQ(PercentDecode("%c3%A9+%zz%4"), "é+%zz%4");
  EXPECT_EQ(PercentDecode("a+b%2B", true), "a b+");
  EXPECT_TRUE(IsHttpLink("HTTPS://example.com/portal?"));
  for (const char* link : {"file:///etc/passwd", "http://", "http:///x", "http://a\r\nb", "http://a b", "a.com"}) {
    EXPECT_FALSE(IsHttpLink(link)) << link;
  }
}

TEST(CoinText, GroupsThousandsAndShortensWholeOnes) {
  EXPECT_EQ(GoldToStringWithComma(-123), "-123");
  EXPECT_EQ(GoldToStringWithComma(-1234), "-1,234");
  EXPECT_EQ(GoldToStringWithComma(std::numeric_limits<std::int64_t>::max()), "9,223,372,036,854,775,807");
  // Rounding comes before grouping, so 999.5 gains a comma, and -0.2 below becomes 0 without a
  // minus sign.
  EXPECT_EQ(GoldToStringWithComma(999.5f), "1,000");
  EXPECT_EQ(GoldToStringWithComma(-0.2), "0");
  EXPECT_EQ(ShortGold(10000), "10,000");
  EXPECT_EQ(ShortGold(12500), "12,500");
  EXPECT_EQ(ShortGold(1200000), "1,200K");
}

TEST(CoinText, TakesOnlyFiguresFromZeroToTheBound) {
  // As a double this rounds up to 2^63, one more than std::int64_t can hold, so the bound has to
  // be checked before the conversion.
  constexpr double kHuge = 9223372036854775807.0;
  for (const double figure : {-1.0, -0.6, 1e15 + 1, kHuge, 1e300, std::nan(""), HUGE_VAL}) {
    EXPECT_EQ(CoinsWithinBound(figure), std::nullopt) << figure;
  }
  EXPECT_EQ(CoinsWithinBound(1999.5), 2000);
  EXPECT_EQ(CoinsWithinBound(-0.2), 0);
  EXPECT_EQ(CoinsWithinBound(1e15), kMostCoins);
  EXPECT_EQ(CoinsWithinBound(std::numeric_limits<std::int64_t>::max()), std::nullopt);
  EXPECT_EQ(CoinsWithinBound(std::int64_t{-1}), std::nullopt);
  EXPECT_EQ(CoinsWithinBound(kMostCoins), kMostCoins);
}

}  // namespace
}  // namespace ZUVI

namespace ZUVI {
namespace {

TEST(ReadableText, TakesTextsInEveryScriptAndRefusesDamagedOrRandomBytes) {
  struct Case {
    std::string bytes;
    bool readable;
  };
  // Tab and line feed pass, but other control characters do not, even in valid UTF-8 as in the
  // last row.
  for (const Case& row : {
           Case{"Phần thưởng đang chờ bạn.", true},
           Case{"奖励\tប្រាក់រង្វាន់\nรางวัล", true},
           Case{"  ", false},
           Case{"", false},
           Case{"\xc3\x28 broken", false},
           Case{"bell\x07", false},
           Case{"escape\x1b[2J", false},
           Case{"c1 \xc2\x85 control", false},
       }) {
    EXPECT_EQ(ReadableText(row.bytes).has_value(), row.readable) << row.bytes;
  }
}

}  // namespace
}  // namespace ZUVI
