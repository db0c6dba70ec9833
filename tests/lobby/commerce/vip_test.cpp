/*
 * Checks how the VIP popup's model turns a list of levels into a table with a row per bonus and a
 * column per level. Answer builds the server's record, ConvertData fills the model from it, and
 * the tests read the cells, names, links and points needed next.
 */
#include <gtest/gtest.h>

#include "lobby/commerce/vip/popup_vip_model.h"

namespace ZUVI {
namespace {

// Level n costs n x 100 points and has a single bonus, "Gift", whose text is n, so a cell shows
// which level it came from.
JSONVipInfoUser Answer(int levels, int player, float points) {
  JSONVipInfoUser answer{.Result = 1};
  answer.Data.UserVipInfo = {.UserId = 7, .VipPoint = points, .VipLevel = player};
  for (int level = 0; level < levels; ++level) {
    answer.Data.VipInfo.push_back({.Vip = level,
                                   .VipImage = "vip" + std::to_string(level),
                                   .VipName = "VIP " + std::to_string(level),
                                   .VipPoint = level * 100.0f,
                                   .Bonus = {{"Gift", std::to_string(level)}}});
  }
  return answer;
}

TEST(PopupVipModel, ShowsTheFirstSixOfSevenLevels) {
  PopupVipModel model;
  ASSERT_TRUE(model.ConvertData(Answer(7, 2, 250)));
  ASSERT_EQ(model.data.size(), 1u);
  EXPECT_EQ(model.data[0].second[5], "5");
  EXPECT_EQ(model.nameVip.size(), 6u);
  // The player is at level 2, so the next goal is level 3 at 300 points.
  EXPECT_EQ(model.VippointNext, 300);
}

TEST(PopupVipModel, FillsMissingBonusesAndLetsALaterLevelWin) {
  JSONVipInfoUser answer = Answer(3, 2, 500);
  answer.Data.VipInfo[1].Bonus.push_back({"Transfer", "Yes"});
  // A second record for level 1. It has no "Transfer", so the "Yes" added above must vanish with
  // the first record instead of showing through.
  answer.Data.VipInfo.push_back({.Vip = 1, .VipImage = "later", .VipName = "later", .Bonus = {{"Gift", "11"}}});
  PopupVipModel model;
  ASSERT_TRUE(model.ConvertData(answer));
  ASSERT_EQ(model.data.size(), 2u);
  EXPECT_EQ(model.data[0].second[1], "11");
  EXPECT_EQ(model.data[1].second[0], "");
  EXPECT_EQ(model.data[1].second[1], "") << "the later level has no transfer";
  EXPECT_EQ(model.imglink.at(1), "vip1") << "the first link stays";
  // Level 2 is the highest of the three, so its own 200 points stand in for a next goal; the
  // player's 500 do not enter into it.
  EXPECT_EQ(model.VippointNext, 200) << "at the top, the player's own level";
  EXPECT_EQ(model.GetNameVip(9), "");
}

TEST(PopupVipModel, AFailedAnswerKeepsWhatWasShown) {
  PopupVipModel model;
  ASSERT_TRUE(model.ConvertData(Answer(3, 1, 150)));
  // The refusal comes back as false and the level and table from the first answer stay.
  EXPECT_FALSE(model.ConvertData(JSONVipInfoUser{.Result = 0}));
  EXPECT_EQ(model.VipLevel, 1);
  EXPECT_EQ(model.data.size(), 1u);
}

}  // namespace
}  // namespace ZUVI
