// The scripts that a scene puts on its nodes and that no code talks to.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI {
namespace {

// Each test packs its own content: Build wraps the given nodes in a prefab named P, opens the
// packed output and only then looks the prefab up, since the lookup reads the content opened last.
// The nodes go under the scene, and a test reaches its own through At.
class AmbientScripts : public testing::Test {
 protected:
  Node& Build(const std::string& inside) {
    content_.Pack(
        {{"a/pictures.svg", R"(<svg><symbol id="deco" size="200 100"/><symbol id="strip" size="64 64"/></svg>)"},
         {"a/a.xml", "<content><prefab name=\"P\">" + inside + "</prefab></content>"}});
    OpenContent(content_.options.output);
    return Service<Resources>().Get<Prefab>("P")->Instantiate(world_.scene());
  }

  PackedContent content_;
  LoggedErrors errors_;
  World world_;
};

TEST_F(AmbientScripts, AutoRotateTurnsBySpeedEachSecond) {
  Node& node = Build(R"(<node name="Turning" script="AutoRotate" speed="0 0 90"/>)").At("Turning");
  world_.Run(1);
  EXPECT_NEAR(node.angle(), 90, 0.5f);
  world_.Run(3);
  // Four seconds at 90 degrees each make one full turn. With 360 added, an angle of 0 and one of
  // 360 both leave a remainder of 0, so either way of counting passes.
  EXPECT_NEAR(std::fmod(node.angle() + 360, 360), 0, 0.5f);
}

TEST_F(AmbientScripts, ParallaxKeepsItsOffsetWithinOneTurnAndGivesItBack) {
  Node& node = Build(R"(<sprite name="Sea" picture="strip" script="ParallaxBackground" speed="0.3"/>)").At("Sea");
  Sprite& sprite = node.Need<Sprite>();
  sprite.offset.y = 0.25f;
  // Seven seconds at a speed of 0.3 come to 2.1, so an offset that merely grew would break the
  // upper bound. The y set above must come through untouched.
  for (int second = 0; second < 7; ++second) {
    world_.Run(1);
    EXPECT_GE(sprite.offset.x, 0);
    EXPECT_LT(sprite.offset.x, 1);
    EXPECT_EQ(sprite.offset.y, 0.25f);
  }
  node.SetActive(false);
  world_.Step();
  EXPECT_EQ(sprite.offset.x, 0);
}

TEST_F(AmbientScripts, AssistBackgroundLetsAtMostTenDecorationsDriftByAndGo) {
  Node& host = Build(R"(<node name="Host" script="AssistBackground" pictures="deco"/>)").At("Host");
  int most = 0;
  bool drifted = false;
  bool left = false;
  // The count from the second before shows a departure as a drop. One that is made up for by an
  // arrival within the same second goes unnoticed, hence the long run.
  for (int second = 0, before = 0; second < 400; ++second) {
    world_.Run(1);
    const int now = host.ChildCount();
    most = std::max(most, now);
    // The count is tested first because an empty host has no child 0.
    drifted = drifted || (now > 0 && host.Child(0).position().x < 15);
    left = left || now < before;
    before = now;
  }
  EXPECT_GT(most, 0);
  EXPECT_LE(most, 10);
  EXPECT_TRUE(drifted);
  EXPECT_TRUE(left);
}

TEST_F(AmbientScripts, ScreenshotSpotHoldsTheCameraWhileShownAndGivesItBack) {
  Node& root = Build(R"(<node name="_btnScreenshot" pos="30 200"/>
                        <node name="Table" active="false"><node name="Spot" pos="600 500" script="ScreenshotSpot"/></node>)");
  Node& button = root.At("_btnScreenshot");
  Node& table = root.At("Table");
  // The camera is judged through the button's world position, read afresh at each call.
  const auto at = [&button](float x, float y) {
    const Vec3 position = button.WorldPosition();
    return std::abs(position.x - x) < 0.5f && std::abs(position.y - y) < 0.5f;
  };
  world_.Run(0.1);
  EXPECT_TRUE(at(30, 200)) << "a hidden spot leaves the camera where it is";
  // Shown and hidden again, twice over, as a table is opened and left for its lobby.
  for (int visit = 0; visit < 2; ++visit) {
    table.SetActive(true);
    world_.Run(0.1);
    EXPECT_TRUE(at(600, 500)) << visit;
    table.SetActive(false);
    world_.Run(0.1);
    EXPECT_TRUE(at(30, 200)) << visit;
  }
}

}  // namespace
}  // namespace ZUVI
