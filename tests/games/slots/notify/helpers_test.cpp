// The notify family's helpers: the screen's shake, which leaves every part where it stood and is not doubled, and the
// coins' flight path.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "games/slots/notify/coin_flight.h"
#include "games/slots/notify/shake_children.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

// One screen with numbered parts and a nested canvas is shaken, and positions are compared with
// where the parts stood, first during the shake and then after it. The second test computes the
// coins' path directly, without a scene, for normal and free spins.
TEST(ShakeChildren, ShakesTheChosenChildrenAndLeavesThemWhereTheyStood) {
  LoggedErrors errors;
  World world;
  Node& screen = world.scene().AddChild("Screen");
  // Each part gets its own x, so a part put back in another's place would be noticed.
  for (int i = 0; i < 17; ++i) screen.AddChild("Part" + std::to_string(i)).SetPosition(Vec3(i, 0, 0));
  Node& canvas = screen.AddChild("ShowUICanvas");
  canvas.AddChild("Label").SetPosition(Vec3(5, 5, 0));
  auto& shaker = screen.Add<ShakeChildren>();
  // Naming the canvas in `also` brings its children into the shake, which is why the label inside
  // it moves.
  shaker.SetProfile({.seconds = 0.5f, .also = "ShowUICanvas"});
  world.Step();

  ASSERT_TRUE(shaker.ShakeUI());
  EXPECT_FALSE(shaker.ShakeUI()) << "a shake while one runs is left out";
  // 0.1 s falls well inside the shake of 0.5 s; the later run of 1 s takes it past the end.
  world.Run(0.1);
  const auto moved = [&](const std::string& path, Vec3 home) {
    return glm::distance(screen.At(path).position(), home) > 1e-3f;
  };
  EXPECT_TRUE(moved("Part0", Vec3(0, 0, 0)));
  EXPECT_TRUE(moved("ShowUICanvas/Label", Vec3(5, 5, 0)));
  EXPECT_FALSE(moved("Part8", Vec3(8, 0, 0)));
  EXPECT_FALSE(moved("Part9", Vec3(9, 0, 0)));
  EXPECT_FALSE(moved("Part15", Vec3(15, 0, 0)));
  world.Run(1);
  for (int i = 0; i < 17; ++i) EXPECT_FALSE(moved("Part" + std::to_string(i), Vec3(i, 0, 0))) << i;
  EXPECT_FALSE(moved("ShowUICanvas/Label", Vec3(5, 5, 0)));
  EXPECT_TRUE(shaker.ShakeUI()) << "and the next shake goes";
  EXPECT_TRUE(errors.lines.empty());
}

TEST(CoinFlight, BowsOutToTheLeftAndLandsOnTheLabel) {
  const Vec3 start(0, 0, 0), end(10, -4, 0);
  for (const bool free : {false, true}) {
    const std::vector<Vec3> path = CoinFlightPath(start, end, free);
    ASSERT_EQ(path.size(), 50u);
    EXPECT_EQ(path.back(), end);
    // The target lies to the right at x = 10, so a negative x can only come from the bow.
    EXPECT_LT(path[2].x, 0) << "it leaves leftwards";
  }
  EXPECT_LT(CoinFlightPath(start, end, true)[5].x, CoinFlightPath(start, end, false)[5].x) << "wider in free spins";
}

}  // namespace
}  // namespace ZUVI::SLOTS
