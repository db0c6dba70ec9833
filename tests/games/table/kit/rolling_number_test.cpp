/*
 * Rolls the number on a label by stepping the world's clock by hand, and checks the text a roll
 * ends on and the value a new roll starts from.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "games/table/kit/rolling_number.h"

namespace ZUVI::XARN::TABLE {
namespace {

TEST(RollingNumber, EndsExactlyOnTheTargetAndRestartsFromWhatItShows) {
  World world;
  Text& label = SceneRoot().AddChild("label").Add<Text>();
  label.SetText("1.000");
  RollingNumber::Scroll(label, 1000);
  world.Step(0.06);
  EXPECT_EQ(label.GetText(), "1.000");
  EXPECT_FALSE(label.node().Peek<RollingNumber>()->IsRunning("roll"));

  RollingNumber::Scroll(label, 123456789);
  world.Run(0.5);
  const std::string halfway = label.GetText();
  EXPECT_NE(halfway, "1.000");
  RollingNumber::Scroll(label, 0);  // a second roll starts from what the first showed
  world.Step(0.051);
  // The bound is 71,728,394. A second roll that started from the old target would still be near
  // 123,456,789 this soon after its start.
  EXPECT_LT(label.node().Peek<RollingNumber>()->shown(), 123456789 / 2 + 10'000'000);
  world.Run(1.1);
  EXPECT_EQ(label.GetText(), "0");

  RollingNumber::Scroll(label, 123456789);
  world.Run(1.2);
  EXPECT_EQ(label.GetText(), "123.456.789");
}

}  // namespace
}  // namespace ZUVI::XARN::TABLE
