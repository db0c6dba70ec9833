// The betting layer's plain rules: a raise chosen on the slider, and the buy-in's share of the most a table takes.
#include <gtest/gtest.h>

#include "games/cards/betting/buy_in.h"
#include "games/cards/betting/raise_amount.h"

namespace ZUVI::CARDS::BETTING {
namespace {

TEST(RaiseAmount, TensWithinTheRangeAndAllAtTheTop) {
  const RaiseRange range{.min = 300, .max = 1237};
  const struct {
    double slider;
    std::int64_t sent;
  } rows[] = {
      {1234, 1230},   {1225, 1230}, {1224.9, 1220}, {1235, 1237}, {1237, 1237},
      {1236.9, 1237}, {300, 300},   {304.9, 300},   {0, 300},     {5000, 1237},
  };
  for (const auto& row : rows) EXPECT_EQ(RaiseAt(row.slider, range), row.sent) << row.slider;
  // A smallest raise that is no multiple of ten is never undercut by the rounding.
  EXPECT_EQ(RaiseAt(252, {.min = 255, .max = 1000}), 255);
  EXPECT_EQ(RaiseAt(1000, {.min = 1200, .max = 1000}), 1200) << "a range upside down stops at its smallest raise";
  EXPECT_EQ(RoundToStep(1235, 10), 1240);
  EXPECT_EQ(RoundToStep(1234, 10), 1230);
}

TEST(BuyIn, TenthsUpAndDownWithinTheMost) {
  BuyIn buyIn(1000);
  EXPECT_EQ(buyIn.Amount(), 1000) << "it starts at all of it";
  buyIn.StepUp();
  EXPECT_EQ(buyIn.Amount(), 1000);
  buyIn.SetShare(0.33);
  buyIn.StepUp();
  EXPECT_NEAR(buyIn.share(), 0.4, 1e-9);
  buyIn.SetShare(0.33);
  buyIn.StepDown();
  EXPECT_NEAR(buyIn.share(), 0.2, 1e-9);
  EXPECT_EQ(buyIn.Amount(), 200);
  buyIn.SetShare(0);
  buyIn.StepDown();
  EXPECT_EQ(buyIn.Amount(), 0);
  buyIn.SetShare(7);
  EXPECT_EQ(buyIn.Amount(), 1000);
  BuyIn odd(15);
  odd.SetShare(0.5);
  EXPECT_EQ(odd.Amount(), 8) << "7.5 goes to the even coin";
}

}  // namespace
}  // namespace ZUVI::CARDS::BETTING
