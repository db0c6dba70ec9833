/*
 * Tests the bag of items: how one answer is split into tabs, what a refused or empty answer
 * leaves, and how the time left is counted and written. Item and Answer build the records
 * directly, without JSON. The second argument of the update is the moment of the answer, from
 * which the remaining times are later measured.
 */
#include <gtest/gtest.h>

#include "lobby/social/inventory/inventory_model.h"

namespace ZUVI {
namespace {

ItemUserGetInfoData Item(int id, int group, std::string groupName, double expired = 0) {
  return {.ID = id,
          .Name = "item" + std::to_string(id),
          .GroupID = group,
          .GroupName = std::move(groupName),
          .ExpiredDate = expired};
}

WebAnswer<std::vector<ItemUserGetInfoData>> Answer(std::vector<ItemUserGetInfoData> items, int result = 1) {
  WebAnswer<std::vector<ItemUserGetInfoData>> answer;
  answer.Result = result;
  answer.Message = "msg";
  answer.Data = std::move(items);
  return answer;
}

// Group 3 comes before group 7 although it arrives later. Group 7 is named after item 1, so Guns
// gets no tab of its own.
TEST(InventoryModel, TabsFollowGroupIdsAndTheFirstNameOfAGroupWins) {
  InventoryModel model;
  EXPECT_TRUE(model.UpdateOverViewInventory(
      Answer({Item(1, 7, "Cannons"), Item(2, 3, "Bullets"), Item(3, 7, "Guns"), Item(4, 3, "Bullets")}), 10));
  EXPECT_EQ(model.mapTab(), (std::vector<std::string>{"Bullets", "Cannons"}));
  EXPECT_EQ(model.getFirstKey(), "Bullets");
  EXPECT_EQ(model.getFirstIdInPage("Cannons"), 1);
  EXPECT_EQ(model.getFirstIdInPage("Guns"), 3) << "a record keeps its own group name";
  EXPECT_EQ(model.getFirstIdInPage("Charms"), 0);
  ASSERT_EQ(model.listItemInTab("Bullets").size(), 2u);
  EXPECT_EQ(model.listItemInTab("Bullets")[1].ID, 4);
  EXPECT_TRUE(model.listItemInTab("").empty());
  // An unknown id gives a record with ID 0, so callers can test for that.
  EXPECT_EQ(model.getItemDataByID(42).ID, 0);
}

TEST(InventoryModel, ARefusedOrEmptyAnswerEmptiesTheBag) {
  InventoryModel model;
  model.UpdateOverViewInventory(Answer({Item(1, 1, "A")}), 5);
  // The update returns false both for a refusal and for an empty bag. Only the stored time tells
  // them apart: 0 after the refusal, 7 after the empty answer.
  EXPECT_FALSE(model.UpdateOverViewInventory(Answer({Item(1, 1, "A")}, 0), 6));
  EXPECT_TRUE(model.ListData.empty());
  EXPECT_EQ(model.messageServerGetData, "msg");
  EXPECT_EQ(model.timeGetDataServer, 0);
  EXPECT_FALSE(model.getFirstKey());
  EXPECT_FALSE(model.UpdateOverViewInventory(Answer({}), 7));
  EXPECT_EQ(model.timeGetDataServer, 7) << "an empty bag was still a good answer";
}

TEST(InventoryModel, TheTimeLeftCountsFromTheAnswerAndStaysInItsRange) {
  InventoryModel model;
  model.UpdateOverViewInventory(Answer({Item(1, 1, "A", 3725), Item(2, 1, "A", -4)}), 100);
  const struct {
    int id;
    double now;
    float left;
  } kCases[] = {{1, 100, 3725}, {1, 160, 3665}, {1, 99, 3725}, {1, 4000, 0}, {2, 100, 0}};
  for (const auto& test : kCases)
    EXPECT_FLOAT_EQ(model.TimeLeft(model.getItemDataByID(test.id), test.now), test.left) << test.id << " " << test.now;
}

TEST(InventoryModel, TheClockShowsHoursMinutesAndSeconds) {
  const std::pair<float, const char*> kCases[] = {
      {3725, "01:02:05"}, {5.3f, "00:00:05"}, {0, "00:00:00"}, {59.9f, "00:00:59"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : kCases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

}  // namespace
}  // namespace ZUVI
