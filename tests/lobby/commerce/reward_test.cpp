/*
 * Checks how reward announcements are prepared for display and which picture a VIP level gets.
 * MergeTutorialReward and BoundRewards change the answer they are given, so the tests build or
 * copy a fresh one for each row and then look at what is left in it.
 */
#include <gtest/gtest.h>

#include "lobby/commerce/reward/event_lobby.h"
#include "lobby/commerce/reward/vip_level_up_panel.h"

namespace ZUVI {
namespace {

std::vector<VipObtainAwardItemDetail> Awards(std::initializer_list<const char*> titles) {
  std::vector<VipObtainAwardItemDetail> awards;
  for (const char* title : titles) awards.push_back({.Title = title});
  return awards;
}

// The return value says whether there is anything to show. Tutorial awards go behind those of the
// first announcement, and the tutorial's message is used when the server's answer failed. A
// successful answer keeps its own message, even an empty one. A failed answer's awards are not
// shown, as the last row has it.
TEST(EventLobby, MergesATutorialRewardWithTheServersAnnouncement) {
  struct Case {
    const char* name;
    JsonVipObtained_Wrapper answer;
    std::vector<VipObtainAwardItemDetail> tutorial;
    bool shown;
    std::vector<std::string> titles;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a failed answer shows the tutorial's",
       {.Result = 0, .Message = "no"},
       Awards({"t1", "t2"}),
       true,
       {"t1", "t2"},
       "tutorial"},
      {"after the server's own",
       {.Result = 1, .Message = "ok", .Data = {{.Award = Awards({"s1", "s2", "s3"})}}},
       Awards({"t1", "t2"}),
       true,
       {"s1", "s2", "s3", "t1", "t2"},
       "ok"},
      {"an element without awards gives way",
       {.Result = 1, .Data = {{.VipPoint = 5}}},
       Awards({"t1"}),
       true,
       {"t1"},
       ""},
      {"nothing at all", {.Result = 1}, {}, false, {}, ""},
      {"a failure without a tutorial", {.Result = 0, .Data = {{.Award = Awards({"s1"})}}}, {}, false, {}, ""},
  };
  // Taken by value because the merge rewrites row.answer.
  for (Case row : cases) {
    EXPECT_EQ(MergeTutorialReward(row.answer, row.tutorial, "tutorial"), row.shown) << row.name;
    if (!row.shown) continue;
    std::vector<std::string> titles;
    for (const auto& award : row.answer.Data.front().Award) titles.push_back(award.Title);
    EXPECT_EQ(titles, row.titles) << row.name;
    EXPECT_EQ(row.answer.Message, row.message) << row.name;
  }
}

// The twenty awards are a total over all announcements, used up from the front: with 15, 10 and 4,
// the second keeps 5 and the third none. An announcement left without awards still stays in the
// list and counts towards the twenty announcements.
TEST(EventLobby, ShowsAtMostTwentyAwardsOfTwentyAnnouncements) {
  struct Case {
    const char* name;
    std::vector<std::size_t> awards;  // of each announcement
    std::vector<std::size_t> kept;
  };
  const std::vector<Case> cases = {
      {"within the bounds", {3, 0, 17}, {3, 0, 17}},
      {"one announcement of many awards", {20'000}, {20}},
      {"the later announcements give way", {15, 10, 4}, {15, 5, 0}},
      {"many announcements", std::vector<std::size_t>(500, 0), std::vector<std::size_t>(20, 0)},
  };
  for (const Case& row : cases) {
    JsonVipObtained_Wrapper answer{.Result = 1};
    // Numbers the awards across all announcements, so "0" marks the very first.
    int title = 0;
    for (std::size_t count : row.awards) {
      EventVipObtained element;
      for (std::size_t i = 0; i < count; ++i) element.Award.push_back({.Title = std::to_string(title++)});
      answer.Data.push_back(element);
    }
    BoundRewards(answer);
    std::vector<std::size_t> kept;
    for (const EventVipObtained& element : answer.Data) kept.push_back(element.Award.size());
    EXPECT_EQ(kept, row.kept) << row.name;
    // What stays is what came first.
    if (!answer.Data.empty() && !answer.Data.front().Award.empty()) {
      EXPECT_EQ(answer.Data.front().Award.front().Title, "0") << row.name;
    }
  }
}

// The whole name must match, so "Golden" is not gold. An unknown or empty name falls back to
// picture 0, the one Bronze has.
TEST(VipLevelUpPanel, PicksTheLevelsPictureByItsNameInAnyCase) {
  struct Case {
    const char* name;
    int picture;
  };
  for (const Case& c : {Case{"Bronze", 0},
                        {"SILVER", 1},
                        {"gold", 2},
                        {"Ruby", 3},
                        {"emerald", 4},
                        {"DiAmOnD", 5},
                        {"VIP 3", 0},
                        {"", 0},
                        {"Golden", 0}})
    EXPECT_EQ(PanelShowGetRewardVipLevelUp::VipSpriteIndex(c.name), c.picture) << c.name;
}

}  // namespace
}  // namespace ZUVI
