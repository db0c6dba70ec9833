/*
 * Checks the shop's offer, its renewal counters, the quantity picker and the countdown text.
 * UpdateNewData fills the model's tabs and items from an answer, which the lookups then read.
 * ShopQuantity and ShopCountdownText stand apart from the model and are tested on plain numbers.
 */
#include <gtest/gtest.h>

#include "lobby/commerce/shop/shop_model.h"

namespace ZUVI {
namespace {

// Group 7 comes before group 3 here, and item 101 appears twice with different group names, to
// test the sorting and the replacing.
constexpr char kOffer[] = R"({"Result":1,"Message":"ok","Data":{"TotalReset":3,"CurrentReset":2,
  "TimeCountDownSeconds":3725,"ItemData":[
  {"ID":15,"ItemID":101,"Name":"Coral","GroupID":7,"GroupName":"B","Price":100000,"Promotion":80000},
  {"ID":21,"ItemID":201,"Name":"Pearl","GroupID":3,"GroupName":"A","Price":20000},
  {"ID":16,"ItemID":101,"Name":"Coral II","GroupID":7,"GroupName":"Other name","Price":5},
  {"ID":22,"ItemID":202,"Name":"Gold","GroupID":3,"GroupName":"A","Price":1}]}})";

TEST(ShopModel, SortsTabsByGroupAndReplacesARepeatedItemInPlace) {
  ShopModel model;
  ASSERT_TRUE(model.UpdateNewData(kOffer));
  ASSERT_EQ(model.mapNamesTab.size(), 2u);
  EXPECT_EQ(model.mapNamesTab[0].second, "A");
  EXPECT_EQ(model.mapNamesTab[1].second, "B") << "the first name of a group wins";
  ASSERT_EQ(model.ListData.size(), 3u);
  EXPECT_EQ(model.ListData[0].first, 101);
  // The later entry for 101 took over the first one's place, so three items remain of four.
  EXPECT_EQ(model.ListData[0].second.ID, 16);
  EXPECT_EQ(model.OffersOf("A").size(), 2u);
  // An unknown item gives an empty record with ID 0.
  EXPECT_EQ(model.Find(999).ID, 0);
  EXPECT_EQ(model.TimeCountDownSeconds, 3725);
}

TEST(ShopModel, AnUnusableAnswerLeavesNoOffer) {
  for (const char* text : {"", "{not json", R"({"Result":0,"Data":{"ItemData":[{"ItemID":1}]}})",
                           R"({"Result":1,"Data":{"ItemData":[]}})"}) {
    ShopModel model;
    EXPECT_FALSE(model.UpdateNewData(text)) << text;
    EXPECT_TRUE(model.ListData.empty()) << text;
    EXPECT_TRUE(model.mapNamesTab.empty()) << text;
  }
}

TEST(ShopModel, RenewsWhileTheCountersAllow) {
  struct Case {
    int total, current;
    bool renews;
  };
  // Renewing is still allowed when the current count equals the total, and refused once it is
  // beyond: 3 of 3 passes, 4 of 3 does not.
  for (const Case row : {Case{3, 2, true}, Case{3, 3, true}, Case{3, 4, false}, Case{0, 0, true}, Case{0, -1, true}}) {
    ShopModel model;
    model.TotalReset = row.total;
    model.CurrentReset = row.current;
    EXPECT_EQ(model.MayRenew(), row.renews) << row.total << " " << row.current;
  }
}

TEST(ShopQuantity, StaysBetweenOneAndTheMost) {
  ShopQuantity quantity{.maxItemBuy = 3, .price = 80'000};
  for (int i = 0; i < 5; ++i) quantity.Plus();
  EXPECT_EQ(quantity.countBuy, 3);
  for (int i = 0; i < 5; ++i) quantity.Minus();
  EXPECT_EQ(quantity.countBuy, 1);
  quantity.Typed("10");
  EXPECT_EQ(quantity.countBuy, 3);
  quantity.Typed("0");
  EXPECT_EQ(quantity.countBuy, 1);
  // A fraction is cut off, not rounded, and a text that is no number leaves the quantity as it
  // was, so 2 x 80,000 is the total below.
  quantity.Typed("2.7");
  EXPECT_EQ(quantity.countBuy, 2);
  quantity.Typed("two");
  EXPECT_EQ(quantity.countBuy, 2);
  EXPECT_EQ(quantity.Total(), 160'000);

  ShopQuantity none{.maxItemBuy = 0, .price = 10};
  // With a maximum of 0 the buttons leave the initial 1 alone, but typing applies the maximum last
  // and ends at 0.
  none.Plus();
  EXPECT_EQ(none.countBuy, 1);
  none.Typed("5");
  EXPECT_EQ(none.countBuy, 0) << "nothing may be bought, and the buy button refuses a quantity of 0";
}

// 3,000 x 999,999 exceeds the largest signed 32-bit number, 2,147,483,647.
TEST(ShopQuantity, KeepsALargeTotalExact) {
  const ShopQuantity quantity{.countBuy = 3'000, .maxItemBuy = 3'000, .price = 999'999};
  EXPECT_EQ(quantity.Total(), 2'999'997'000);
}

TEST(ShopCountdown, ShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(ShopCountdownText(3725), "01:02:05");
  EXPECT_EQ(ShopCountdownText(3724), "01:02:04");
  // 25 x 3600 + 60 + 1: the hours run on past 24 and no days are split off.
  EXPECT_EQ(ShopCountdownText(90061), "25:01:01");
  EXPECT_EQ(ShopCountdownText(59), "00:00:59");
}

}  // namespace
}  // namespace ZUVI
