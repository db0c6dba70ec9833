/*
 * Feeds JSON answers to the models behind the top player boards and the jackpot winners. Board and
 * Answer assemble the text of a player answer, so each test states only types, flags and ranks.
 * ConvertData fills the lists, and the choosing calls then read them while remembering the last
 * choice, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "lobby/social/boards/top_jackpot.h"
#include "lobby/social/boards/top_player_model.h"

namespace ZUVI {
namespace {

// Ranks are written in the order given, which lets a test send an unsorted board. Doubled braces
// are how fmt prints a single one.
std::string Board(std::string_view type, bool active, std::initializer_list<int> ranks) {
  std::string entries;
  for (const int rank : ranks)
    entries += fmt::format(R"({}{{"Index":{},"UserId":{},"DisplayName":"p{}","EmotionPath":"http://x/{}.png"}})",
                           entries.empty() ? "" : ",", rank, 100 + rank, rank, rank);
  return fmt::format(R"({{"Type":"{}","Title":"t{}","IsActive":{},"Data":[{}]}})", type, type, active, entries);
}

std::string Answer(std::initializer_list<std::string> boards, int result = 1) {
  std::string list;
  for (const std::string& board : boards) list += (list.empty() ? "" : ",") + board;
  return fmt::format(R"({{"Result":{},"Data":[{}]}})", result, list);
}

// A gives ranks 1, 2 and 3. B gives rank 1 and stops at 5, so the 2 behind it is not reached: four
// entries in the strip.
TEST(TopPlayerModel, TheStripTakesTheFirstThreePlacesOfEachBoardAndThePopupAll) {
  TopPlayerModel model;
  model.ConvertData(Answer({Board("A", true, {1, 2, 3, 4, 5}), Board("B", false, {1, 5, 2}),
                            R"({"Type":"C","Title":"none","IsActive":true})"}));
  ASSERT_EQ(model.mapData.size(), 4u);
  EXPECT_EQ(model.mapData[2].Rank, 3);
  EXPECT_EQ(model.mapData[3].Type, "B") << "the walk of B ends at its rank 5";
  EXPECT_EQ(model.mapData[3].NameEvent, "tB");
  EXPECT_EQ(model.listTopType["A"].size(), 5u);
  EXPECT_FALSE(model.listTopType.contains("C")) << "a board without entries is skipped";
  ASSERT_EQ(model.listTopActiveAndNo.size(), 2u);

  model.ConvertData(Answer({Board("D", true, {1})}, 0));
  EXPECT_TRUE(model.mapData.empty());
  EXPECT_EQ(model.listTopType.size(), 2u) << "a refused answer keeps the boards";
}

TEST(TopPlayerModel, ChoosingTheShownBoardOrPeriodAgainGivesNothing) {
  TopPlayerModel model;
  model.ConvertData(Answer({Board("A", true, {1, 2}), Board("B", true, {1}), Board("Y", false, {1})}));
  const auto today = model.getListTypeActive(true);
  ASSERT_TRUE(today);
  ASSERT_EQ(today->size(), 2u);
  EXPECT_EQ(today->front().type, "A");
  EXPECT_FALSE(model.getListTypeActive(true));
  const auto yesterday = model.getListTypeActive(false);
  ASSERT_TRUE(yesterday);
  EXPECT_EQ(yesterday->size(), 1u);

  // This check is itself the first choice of A, so the same call on the next line finds A already
  // shown.
  ASSERT_TRUE(model.GetDataType("A"));
  EXPECT_EQ(model.GetDataType("A"), std::nullopt);
  EXPECT_EQ(model.GetDataType("missing"), std::nullopt);
  // An unknown type gives nothing but still becomes the current one.
  EXPECT_EQ(model.currentType, "missing");
}

TEST(TopJackpotModel, AnyListOfWinnersReplacesTheLastAndNoListEmptiesIt) {
  TopJackpotModel model;
  // Result is 0 here and the winners are still taken, even the one with user id 0.
  model.ConvertData(R"({"Result":0,"Data":{"ArrListTop":[{"UserID":7,"NickName":"a","WinCoin":25000},{"UserID":0}]}})");
  ASSERT_EQ(model.mapData.size(), 2u);
  EXPECT_EQ(model.mapData[0].NickName, "a");
  EXPECT_EQ(model.mapData[1].UserID, 0);
  model.ConvertData(R"({"Result":1,"Data":{}})");
  EXPECT_TRUE(model.mapData.empty());
  model.ConvertData("not json");
  EXPECT_TRUE(model.mapData.empty());
}

}  // namespace
}  // namespace ZUVI
