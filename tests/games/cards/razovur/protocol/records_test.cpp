#include <gtest/gtest.h>

#include "games/cards/razovur/protocol/raz_ovur_records.h"

namespace ZUVI::XARN::RazOvur {
namespace {

TEST(RazOvurShowdown, ReadsEachEntryAfterTheHeadAndWritesItBack) {
  const std::string rmi = "9@4294967301_0,1,2,3,4,5,6,7,8,9,10,11,12_5_1_1_0_0_5_0_5_@77_13,14_-5_x_-1";
  const std::vector<ShowdownEntry> entries = ParseShowdown(rmi);
  ASSERT_EQ(entries.size(), 2u);
  // A user id beyond 32 bits is kept whole.
  EXPECT_EQ(entries[0].userId, 4294967301);
  EXPECT_EQ(entries[0].fullCard.size(), 13u);
  EXPECT_EQ(entries[0].diemchitong, 5);
  EXPECT_EQ(entries[0].trangthai, "");
  // A short entry fills only its leading fields, and a field that is no number reads as 0.
  EXPECT_EQ(entries[1].userId, 77);
  EXPECT_EQ(entries[1].fullCard, (std::vector<int>{13, 14}));
  EXPECT_EQ(entries[1].diemchitong, -5);
  EXPECT_EQ(entries[1].diemchi1, 0);
  EXPECT_EQ(entries[1].diemchi2, -1);
  EXPECT_EQ(entries[1].razovurtype, 0);
  EXPECT_EQ(ParseShowdown(WriteShowdown(entries))[0].fullCard, entries[0].fullCard);
  EXPECT_TRUE(ParseShowdown("no entries").empty());
  EXPECT_TRUE(ParseShowdown("").empty());
}

TEST(RazOvurSwap, WritesTheOrderWithItsRowsMarked) {
  EXPECT_EQ(SwapText({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "0,1,2-3,4,5,6,7-8,9,10,11,12");
}

}  // namespace
}  // namespace ZUVI::XARN::RazOvur
