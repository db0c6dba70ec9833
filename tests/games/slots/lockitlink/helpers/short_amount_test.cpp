// Amounts in few digits, cut down.
#include <gtest/gtest.h>

#include "games/slots/lockitlink/helpers/short_amount.h"

namespace ZUVI {
namespace {

TEST(Amounts, InFewDigitsCutDown) {
  const struct {
    std::int64_t amount;
    const char* text;
  } cases[] = {{0, "0"},          {2'500, "2500"},     {9'999, "9999"},   {10'000, "10K"},     {12'500, "12.5K"},
               {17'500, "17.5K"}, {999'999, "999.9K"}, {1'000'000, "1M"}, {1'250'000, "1.2M"}, {3'000'000'000, "3B"},
               {-5, "0"}};
  for (const auto& c : cases) EXPECT_EQ(SLOTS::ShortAmount(c.amount), c.text) << c.amount;
  // A meter writes its amounts short from a thousand on.
  EXPECT_EQ(SLOTS::ShortAmount(999, 1000), "999");
  EXPECT_EQ(SLOTS::ShortAmount(1000, 1000), "1K");
  EXPECT_EQ(SLOTS::ShortAmount(1999, 1000), "1.9K");
}

}  // namespace
}  // namespace ZUVI
