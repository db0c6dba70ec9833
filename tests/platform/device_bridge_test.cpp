#include "platform/device_bridge.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "platform/settings.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

// A desktop has no telephone, no motor and no package installer: it answers no, and only notes the actions.
TEST(DeviceBridge, ADesktopSendsNoSmsAndOnlyNotesWhatAPhoneWouldDo) {
  LoggedErrors errors;
  World world;
  auto& device = Service<DeviceBridge>();
  EXPECT_FALSE(device.CanSendSMS());
  for (const auto& [sim, home] : {std::pair{"", false}, {"vn", true}, {"VN", true}, {"kh", false}}) {
    Service<Settings>().Set("device.sim-country", sim);
    EXPECT_EQ(device.IsPhoneInVietNam(), home) << sim;
  }
  device.Vibrate();
  device.InstallApp("/tmp/update.apk");
  EXPECT_THAT(device.actions(), testing::ElementsAre("vibrate", "install /tmp/update.apk"));
  // Only the latest are kept.
  for (int i = 0; i < 200; ++i) device.Vibrate();
  device.InstallApp("/tmp/last.apk");
  EXPECT_EQ(device.actions().size(), 64u);
  EXPECT_EQ(device.actions().back(), "install /tmp/last.apk");
}

}  // namespace
}  // namespace ZUVI
