// What a HoaQua line pays of the server's multiplier.
#include <gtest/gtest.h>

#include "games/slots/hoaqua/rules/hoaqua_rules.h"

namespace ZUVI::XARN::HOAQUA {
namespace {

TEST(HoaQuaLineCoins, ALinePaysItsCoinsCutDownToWholeOnes) {
  EXPECT_EQ(HoaQuaLineCoins(1.5, 333), 499);
  EXPECT_EQ(HoaQuaLineCoins(static_cast<float>(2.3), 1000), 2300);
  EXPECT_EQ(HoaQuaLineCoins(1e30, 1'000'000), 0);
}

}  // namespace
}  // namespace ZUVI::XARN::HOAQUA
