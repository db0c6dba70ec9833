// The coin pick's records as the server writes them, and what a coin's value and a round's end mean.
#include <gtest/gtest.h>

#include "games/slots/jackpot/rules/jackpot_rules.h"

namespace ZUVI::XARN::JACKPOT {
namespace {

// The replies also carry members that their records do not name, such as cmd and extra, and these
// are skipped. A missing number reads as 0 and a missing list as empty, so callers cannot tell an
// absent nio from one sent as 0.
TEST(JackpotRecords, RequestsCarryTheirOneFieldAndRepliesLeaveWhatIsMissingAtItsDefault) {
  EXPECT_EQ(json::Serialize(json::ToValue(JackpotChooseTypeJackpotContent{.jpt = 1})), R"({"jpt":1})");
  EXPECT_EQ(json::Serialize(json::ToValue(JackpotChooseItemCoinContent{.itx = 7})), R"({"itx":7})");
  EXPECT_EQ(json::Serialize(json::ToValue(JackpotTopWinContent{.lwut = 1})), R"({"lwut":1})");

  const auto chosen = json::Parse<JackpotChooseTypeJackpotResultContent>(R"({"jpt":3,"cmd":2})");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->jpt, 3);
  EXPECT_EQ(chosen->nio, 0);
  const auto empty = json::Parse<JackpotTopUserWinResultContent>(R"({"lwut":0,"cmd":6})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->lwu.empty());
  const auto list = json::Parse<JackpotTopUserWinResultContent>(
      R"({"lwut":1,"lwu":[{"uid":4,"c":5000000000,"nn":"Lan","jpt":4,"dw":"29/12/2026","extra":1}],"cmd":6})");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->lwu.size(), 1u);
  EXPECT_EQ(list->lwu[0].c, 5'000'000'000) << "amounts stay whole beyond 32 bits";
  EXPECT_EQ(list->lwu[0].dw, "29/12/2026");
}

// The end may come with iwi as a JSON string or as a bare true or false; the record takes both,
// and ReadWon turns either into the same answer.
TEST(JackpotRecords, ARoundsEndReadsWonAsTextOrAsATruthValue) {
  const auto text = json::Parse<JackpotFinalResultContent>(R"({"c":120000,"iwi":"True","ars":[0,1,2],"cmd":4})");
  const auto truth = json::Parse<JackpotFinalResultContent>(R"({"c":0,"iwi":false,"ars":[],"cmd":4})");
  ASSERT_TRUE(text);
  ASSERT_TRUE(truth);
  EXPECT_EQ(ReadWon(text->iwi), true);
  EXPECT_EQ(ReadWon(truth->iwi), false);
  EXPECT_EQ(text->ars, (std::vector<int>{0, 1, 2}));

  // Case and surrounding blanks do not matter, but just the two words count. Anything else, "1"
  // included, gives no value rather than a loss.
  const std::pair<std::string_view, std::optional<bool>> cases[] = {{"true", true},     {" FALSE\t", false},
                                                                    {"tRuE", true},     {"yes", std::nullopt},
                                                                    {"", std::nullopt}, {"1", std::nullopt}};
  for (const auto& [iwi, won] : cases) EXPECT_EQ(ReadWon(iwi), won) << "'" << iwi << "'";
}

// Two numberings meet here. A coin's value runs from 0 with three values to a tier, so 5 / 3 = 1
// is the second tier, Minor; a tier's own number runs from 1 to 4. The number 4 is therefore Minor
// as a coin's value and Grand as a tier.
TEST(JackpotRules, EachTierHasThreeValuesAndNothingElseIsATier) {
  // The first and last value of each tier, and the nearest ones outside the range.
  const std::pair<int, std::optional<JackpotTier>> values[] = {
      {0, JackpotTier::Mini},  {2, JackpotTier::Mini},  {3, JackpotTier::Minor}, {5, JackpotTier::Minor},
      {6, JackpotTier::Major}, {8, JackpotTier::Major}, {9, JackpotTier::Grand}, {11, JackpotTier::Grand},
      {12, std::nullopt},      {-1, std::nullopt}};
  for (const auto& [value, tier] : values) EXPECT_EQ(TierOfValue(value), tier) << value;
  EXPECT_EQ(TierOf(1), JackpotTier::Mini);
  EXPECT_EQ(TierOf(4), JackpotTier::Grand);
  EXPECT_FALSE(TierOf(0));
  EXPECT_FALSE(TierOf(5));
  EXPECT_EQ(FaceOf(JackpotTier::Major), "major");
}

// The list is cut to its first rows before the faulty ones are dropped, so an unknown tier or a
// negative amount uses up a place. Rows further down do not move up to fill it.
TEST(JackpotRules, AListShowsItsFirstRowsOfKnownTiersWithTheirTextsCut) {
  std::vector<JackpotUsersWinContent> rows{{.c = 500, .nn = "Lan", .jpt = 1, .dw = "29/12/2026"},
                                           {.c = 900, .nn = "Tier five", .jpt = 5},
                                           {.c = -4, .nn = "Owes", .jpt = 2},
                                           {.c = 7, .nn = std::string(200, 'x'), .jpt = 4}};
  // With the four rows above, the first fifty take in 46 of these, numbered 0 to 45, which is why
  // the last row shown has an amount of 45.
  for (int extra = 0; extra < 60; ++extra) rows.push_back({.c = extra, .nn = "More", .jpt = 3});
  const std::vector<JackpotUsersWinContent> shown = RowsToShow(rows);
  ASSERT_EQ(shown.size(), kMostListRows - 2) << "the first fifty rows, two of them faulty";
  EXPECT_EQ(shown[0].nn, "Lan");
  // The second row shown is the fourth one given, as the two between are the faulty ones.
  EXPECT_EQ(shown[1].jpt, 4);
  EXPECT_LE(shown[1].nn.size(), kLongestListText + 3) << "cut, with its ellipsis";
  EXPECT_EQ(shown.back().c, 45);
}

}  // namespace
}  // namespace ZUVI::XARN::JACKPOT
