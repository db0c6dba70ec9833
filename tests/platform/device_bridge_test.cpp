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

// The id's file cut short (a full disk, a kill), or a folder in place of the store or of the id's file, keeps the
// guest: the whole copy is taken, the cut one never overwrites it, and a folder is set aside as a damaged store is,
// which the player is told of.
TEST(DeviceBridge, TheDeviceIdOutlivesACutFileAndFoldersInPlaceOfItsCopies) {
  struct Case {
    const char* damage;
    bool told;
  };
  for (const Case& c : {Case{"cut id", false}, Case{"store folder", true}, Case{"id folder", true}}) {
    TemporaryFolder folder("zuvi-device-");
    const std::filesystem::path idFile = folder.path() / "device-id";
    const std::filesystem::path store = folder.path() / "store.db";
    std::string id;
    {
      LoggedErrors errors;
      World world;
      world.Provide<Profile>(std::make_unique<Profile>(folder.path()));
      id = Service<DeviceBridge>().id();
    }
    ASSERT_EQ(id.size(), 32u);
    const std::string damage = c.damage;
    if (damage == "cut id") {
      std::ofstream(idFile, std::ios::binary | std::ios::trunc) << id.substr(0, 16);
    } else {
      const std::filesystem::path replaced = damage == "store folder" ? store : idFile;
      std::filesystem::remove(replaced);
      std::filesystem::create_directories(replaced / "inner");
    }
    for (int start = 0; start < 2; ++start) {
      LoggedErrors errors;
      World world;
      world.Provide<Profile>(std::make_unique<Profile>(folder.path()));
      EXPECT_EQ(Service<DeviceBridge>().id(), id) << c.damage;
      EXPECT_EQ(Service<KeyValueStore>().GetString(KeyValueStore::kDeviceIdKey), id) << c.damage;
      EXPECT_EQ(ReadWholeFile(idFile), id) << c.damage;
      // Told at the start that found the damage, and not again.
      const bool told = Service<KeyValueStore>().reset() || Service<DeviceBridge>().setAside();
      EXPECT_EQ(told, c.told && start == 0) << c.damage << " at start " << start;
    }
    if (c.told) {
      const std::filesystem::path aside = damage == "store folder" ? store : idFile;
      EXPECT_TRUE(std::filesystem::is_directory(aside.string() + ".damaged/inner")) << c.damage;
    }
  }
}

// A folder where a file belongs goes beside it, and a later one beside that, never over what was set aside before.
TEST(SetAside, MovesAFileOrAFolderOutOfTheWay) {
  TemporaryFolder folder("zuvi-aside-");
  const std::filesystem::path file = folder.path() / "store.db";
  std::ofstream(file) << "first";
  EXPECT_EQ(SetAside(file), folder.path() / "store.db.damaged");
  std::ofstream(file) << "second";
  EXPECT_EQ(SetAside(file), folder.path() / "store.db.damaged");
  EXPECT_EQ(ReadWholeFile(folder.path() / "store.db.damaged"), "second");
  std::filesystem::create_directory(file);
  EXPECT_TRUE(IsNotAFile(file));
  EXPECT_EQ(SetAside(file), folder.path() / "store.db.damaged-2");
  std::filesystem::create_directory(file);
  EXPECT_EQ(SetAside(file), folder.path() / "store.db.damaged-3");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(IsNotAFile(file));
}

}  // namespace
}  // namespace ZUVI
