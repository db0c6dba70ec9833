/*
 * Starts from a given device size and checks how the chosen level caps the height, what is stored
 * and what a later Init() reads back. Init() comes before SetResolution(), as it records the
 * native size that the levels scale.
 */
#include <gtest/gtest.h>

#include "boot/resolution_settting.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

TEST(Resolution, CapsTheHeightByLevelAndKeepsTheDevicesAspect) {
  struct Case {
    glm::ivec2 device;
    int level;
    glm::ivec2 applied;
  };
  // Level 0 caps the height at 720 and scales the width with it: 2400 * 720 / 1080 = 1600. A
  // smaller screen is not enlarged, and a portrait size is turned to landscape first.
  for (const Case& row :
       {Case{{2400, 1080}, 0, {1600, 720}}, Case{{2400, 1080}, 1, {2400, 1080}}, Case{{2400, 1080}, 2, {2400, 1080}},
        Case{{1280, 720}, 0, {1280, 720}}, Case{{1080, 2400}, 0, {1600, 720}}, Case{{3840, 2160}, 1, {1920, 1080}}}) {
    World world;
    Service<Screen>().SetResolution(row.device, false, 60);
    ResolutionSettting& resolution = ResolutionSettting::Instance();
    resolution.Init();
    resolution.SetResolution(row.level);
    EXPECT_EQ(Service<Screen>().Size(), row.applied) << row.device.x << "x" << row.device.y << " " << row.level;
    // The default of -1 tells a missing key from a stored level 0.
    EXPECT_EQ(Service<KeyValueStore>().GetInt(ResolutionSettting::kLevelKey, -1), row.level);
    // The native size stays what it was at the first start.
    resolution.Init();
    // The screen may be 1600x720 by now, but the recorded size must still be 2400x1080, with the
    // longer side as the width.
    EXPECT_EQ(glm::ivec2(resolution.originWidth, resolution.originHeight),
              glm::ivec2(std::max(row.device.x, row.device.y), std::min(row.device.x, row.device.y)));
  }
}

TEST(Resolution, ReadsTheStoredLevelAndTheEffectsSwitch) {
  World world;
  ResolutionSettting& resolution = ResolutionSettting::Instance();
  resolution.Init();
  EXPECT_TRUE(resolution.config.isOnEffect);
  EXPECT_EQ(resolution.config.CurentResolution(), TypeScreenSupport::HD_Customs);
  // Written straight to the store, so the next Init() has to read both values again.
  Service<KeyValueStore>().SetInt(ResolutionSettting::kEffectKey, 0);
  Service<KeyValueStore>().SetInt(ResolutionSettting::kLevelKey, 1);
  resolution.Init();
  EXPECT_FALSE(resolution.config.isOnEffect);
  EXPECT_EQ(resolution.config.CurentResolution(), TypeScreenSupport::FuldHD_Custom);
}

}  // namespace
}  // namespace ZUVI
