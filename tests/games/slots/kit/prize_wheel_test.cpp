// A prize wheel stops with the server's prize under its pointer, after its whole turns, wherever it stood before.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"
#include "games/slots/kit/prize_wheel.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

// fmod keeps the sign of its dividend, so a negative rest gets one turn more: -1710 leaves -270,
// shown as 90.
float Shown(float angle) {
  const float turned = std::fmod(angle, 360.0f);
  return turned < 0 ? turned + 360 : turned;
}

TEST(PrizeWheel, StopsOnThePrizeAfterItsTurns) {
  struct Case {
    float from;
    int prize;
    float stop;
  };
  // The stop is the first angle at or below from - 1440 that shows prize * 45 degrees. From 100
  // with prize 2 the limit is -1340, and 90 - 1440 = -1350 is the first fit.
  const Case cases[] = {{0, 0, -1440}, {0, 2, -1710}, {100, 2, -1350}, {-30, 7, -1485}};
  for (const Case& c : cases) {
    const float stop = WheelStop(c.from, c.prize, 8, 4);
    EXPECT_FLOAT_EQ(stop, c.stop) << c.from << " " << c.prize;
    EXPECT_FLOAT_EQ(Shown(stop), Shown(c.prize * 45.0f)) << "the prize stands under the pointer";
    EXPECT_LE(stop, c.from - 4 * 360) << "whole turns first";
  }
  // Two rounds of six items plus three more, at 100 each: (2 * 6 + 3) * 100 = 1500, downwards.
  EXPECT_FLOAT_EQ(StripStop(3, 6, 2, 100), -1500);

  LoggedErrors errors;
  World world;
  Node& wheel = world.scene().AddChild("Wheel");
  wheel.AddChild("Disc");
  PrizeWheel& prizes = wheel.Add<PrizeWheel>();
  prizes.Setup({.prizes = 8, .turns = 3, .seconds = 2});
  world.Step();
  prizes.Start(prizes.SpinTo(5), "spin");
  world.Run(1);
  EXPECT_TRUE(prizes.IsSpinning());
  world.Run(1.5);
  EXPECT_FALSE(prizes.IsSpinning());
  // Prize 5 of 8 stands at 5 * 45 = 225.
  EXPECT_NEAR(Shown(wheel.At("Disc").angle()), 225, 0.01);
  prizes.Start(prizes.SpinTo(9), "spin");  // no such prize: it stands still
  EXPECT_FALSE(prizes.IsSpinning());
  EXPECT_EQ(errors.lines, std::vector<std::string>());
}

}  // namespace
}  // namespace ZUVI::SLOTS
