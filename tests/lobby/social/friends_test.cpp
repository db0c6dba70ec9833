/*
 * Tests two rules of the friends popup, each through a plain function: which typed text counts as
 * a user id, and how a server's list becomes the list shown.
 */
#include <gtest/gtest.h>

#include "lobby/social/friends/friends_find_controller.h"
#include "lobby/social/friends/friends_records.h"

namespace ZUVI {
namespace {

// The whole text must be a number, though blanks around it and a plus sign are accepted.
// 4294967296 is 2 to the 32nd and would turn into 0 if it were merely cut to 32 bits.
TEST(FriendsPopupConnectController, SearchesByIdOnlyForANonZeroThirtyTwoBitNumber) {
  const struct {
    const char* text;
    std::optional<std::int32_t> id;
  } kCases[] = {{"42", 42},
                {" 42 ", 42},
                {"+42", 42},
                {"-7", -7},
                {"0", std::nullopt},
                {"bao", std::nullopt},
                {"42bao", std::nullopt},
                {"4294967296", std::nullopt},
                {"", std::nullopt},
                {"2147483647", 2147483647}};
  for (const auto& test : kCases) EXPECT_EQ(FriendsPopupConnectController::SearchedId(test.text), test.id) << test.text;
}

TEST(ReadFriendList, DropsTheSelfAndIdsBelowOneAndKeepsALaterDuplicateInTheEarlierPlace) {
  const std::vector<DataOneFriends> answer = {
      {.IDUser = 5, .NameDisplay = "first"}, {.IDUser = 0, .NameDisplay = "zero"},  {.IDUser = 9, .NameDisplay = "me"},
      {.IDUser = 6, .NameDisplay = "six"},   {.IDUser = 5, .NameDisplay = "later"}, {.IDUser = -3}};
  // Of the six records 0, -3 and the player's own 9 go, and the second 5 overwrites the first in
  // place, leaving 5 and 6.
  const FriendList list = ReadFriendList(answer, 9);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.entries[0].IDUser, 5);
  EXPECT_EQ(list.entries[0].NameDisplay, "later");
  EXPECT_EQ(list.entries[1].IDUser, 6);
  EXPECT_EQ(ReadFriendList(answer, 0).size(), 3u) << "the requests keep the player's own id";
}

}  // namespace
}  // namespace ZUVI
