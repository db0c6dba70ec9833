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
  for (Case row : cases) {
    EXPECT_EQ(MergeTutorialReward(row.answer, row.tutorial, "tutorial"), row.shown) << row.name;
    if (!row.shown) continue;
    std::vector<std::string> titles;
    for (const auto& award : row.answer.Data.front().Award) titles.push_back(award.Title);
    EXPECT_EQ(titles, row.titles) << row.name;
    EXPECT_EQ(row.answer.Message, row.message) << row.name;
  }
}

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
