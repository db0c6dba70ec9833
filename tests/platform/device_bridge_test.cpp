#include "platform/device_bridge.h"

#include <gmock/gmock.h>

#include <fstream>

#include "base/files.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"
#include "platform/profile.h"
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

// Quick play signs a guest in by the device id alone: a store damaged in any way keeps it, and says that it was reset.
TEST(DeviceBridge, TheDeviceIdOutlivesADamagedStore) {
  struct Case {
    const char* damage;
    bool keepsIdFile;  ///< False for a profile of an earlier version, which kept the id in the store only.
  };
  for (const Case& c : {Case{"random", true}, Case{"cut", true}, Case{"empty", true}, Case{"header", false}}) {
    TemporaryFolder folder("zuvi-device-");
    std::string id;
    {
      LoggedErrors errors;
      World world;
      world.Provide<Profile>(std::make_unique<Profile>(folder.path()));
      id = Service<DeviceBridge>().id();
      Service<KeyValueStore>().SetInt("is_music_enabled", 0);
      EXPECT_FALSE(Service<KeyValueStore>().reset());
    }
    const std::filesystem::path store = folder.path() / "store.db";
    std::string bytes = ReadWholeFile(store).value_or("");
    ASSERT_FALSE(bytes.empty());
    const std::string damage = c.damage;
    if (damage == "random") {
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    } else if (damage == "cut") {
      bytes.resize(bytes.size() / 2);
    } else if (damage == "empty") {
      bytes.clear();
    } else {
      for (std::size_t i = 0; i < 100; ++i) bytes[i] = 'x';
    }
    std::ofstream(store, std::ios::binary | std::ios::trunc) << bytes;
    if (!c.keepsIdFile) std::filesystem::remove(folder.path() / "device-id");
    {
      LoggedErrors errors;
      World world;
      world.Provide<Profile>(std::make_unique<Profile>(folder.path()));
      EXPECT_TRUE(Service<KeyValueStore>().reset()) << c.damage;
      EXPECT_EQ(Service<DeviceBridge>().id(), id) << c.damage;
      EXPECT_EQ(Service<KeyValueStore>().GetInt("is_music_enabled", 1), 1) << c.damage;
      EXPECT_TRUE(std::filesystem::exists(folder.path() / "store.db.damaged")) << c.damage;
    }
    {
      // The next start finds the store sound again.
      LoggedErrors errors;
      World world;
      world.Provide<Profile>(std::make_unique<Profile>(folder.path()));
      EXPECT_FALSE(Service<KeyValueStore>().reset()) << c.damage;
      EXPECT_EQ(Service<DeviceBridge>().id(), id) << c.damage;
    }
  }
}

}  // namespace
}  // namespace ZUVI
