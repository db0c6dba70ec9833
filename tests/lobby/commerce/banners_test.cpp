/*
 * Checks which advertising banners the model offers to a player. ConverData files the usable
 * entries of an answer for a player id, Downloaded makes a banner eligible, and RemoveBanner marks
 * it as seen. The getters and IndexOfAction then depend on all three, so the order of the calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "lobby/commerce/banners/banner_ads.h"

namespace ZUVI {
namespace {

// Three of the five entries are usable: a, b and c. One lacks a checksum and one has an empty
// picture.
constexpr char kBanners[] = R"({"Result":1,"Data":[{"Image":"a","CheckSum":"1"},{"Image":"b","CheckSum":"2"},
  {"Image":"nosum"},{"Image":"","CheckSum":"3"},{"Image":"c","CheckSum":"4","ActionType":2501}]})";

TEST(BannerAdsModel, ShowsEachDownloadedBannerOnceToAPlayer) {
  BannerAdsModel model;
  model.ConverData(kBanners, 7);
  ASSERT_EQ(model.mapDataBanner.size(), 3u) << "a banner needs its picture and its checksum";
  EXPECT_EQ(model.GetData2Show().Image, "") << "nothing has been downloaded";
  // Downloaded in the reverse of the answer's order, so that "a" coming first below proves the
  // order is not that of the downloads.
  model.Downloaded("b");
  model.Downloaded("a");
  EXPECT_EQ(model.GetData2Show().Image, "a") << "in the answer's order";
  model.RemoveBanner("a");
  EXPECT_EQ(model.GetData2Show().Image, "b");
  EXPECT_EQ(model.GetDatabyID("c").Image, "") << "not downloaded";
  // Removing "a" does not move the pages: "c" keeps place 2, counted from 0.
  EXPECT_EQ(model.PageOf("c"), 2);

  model.ConverData(kBanners, 7);
  EXPECT_EQ(model.mapDataBanner.size(), 2u) << "a seen banner does not come back";
  model.ConverData(kBanners, 8);
  EXPECT_EQ(model.mapDataBanner.size(), 3u) << "another player has seen none";
}

TEST(BannerAdsModel, FindsTheTopUpBannerOnlyWhileItCanStillShow) {
  BannerAdsModel model;
  EXPECT_EQ(model.IndexOfAction(2501), std::nullopt) << "no banners";
  model.ConverData(kBanners, 7);
  EXPECT_EQ(model.IndexOfAction(2501), std::nullopt) << "its picture has not come";
  model.Downloaded("c");
  EXPECT_EQ(model.IndexOfAction(2501), 2) << "its place among the banners that came";
  EXPECT_EQ(model.IndexOfAction(2601), std::nullopt) << "no banner runs that";
  model.RemoveBanner("c");
  EXPECT_EQ(model.IndexOfAction(2501), std::nullopt) << "seen: showing the banners would not bring it back";
}

// An empty text, broken JSON and a refused answer with a good banner in it all clear the three
// banners filed just before.
TEST(BannerAdsModel, AFailedAnswerLeavesNoBanner) {
  for (const char* text : {"", "{", R"({"Result":0,"Data":[{"Image":"a","CheckSum":"1"}]})"}) {
    BannerAdsModel model;
    model.ConverData(kBanners, 1);
    model.ConverData(text, 1);
    EXPECT_TRUE(model.mapDataBanner.empty()) << text;
  }
}

}  // namespace
}  // namespace ZUVI
