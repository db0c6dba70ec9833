/*
 * Checks what the lobby keeps on the device: downloaded pictures with their checksums, and the
 * running number of screenshots. The fixture gives its world a profile in a temporary folder, so
 * files go there, while checksums and the counter go to the key-value store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/scene/world.h"
#include "lobby/social/more_games/mini_game_icons.h"
#include "lobby/social/screenshot/screenshot_manager.h"
#include "platform/key_value_store.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

class DeviceCache : public testing::Test {
 protected:
  DeviceCache() {
    // The process id keeps test processes that run at the same time apart; clearing the folder
    // first removes what an earlier run may have left under the same id.
    folder_ = std::filesystem::temp_directory_path() / ("zuvi-social-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    world_.Provide<Profile>(std::make_unique<Profile>(folder_));
  }
  ~DeviceCache() override { std::filesystem::remove_all(folder_); }

  World world_;
  std::filesystem::path folder_;
};

TEST_F(DeviceCache, AMoreGamesPictureIsReadBackOnlyWithItsOwnFileAndChecksum) {
  const std::string link = "http://portal/files/social/game_1_n0.png";
  EXPECT_FALSE(MiniGameIcons::CompareCheckSum(link, "sum1")) << "nothing kept yet";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next check. Its name serves again below as the key of the checksum.
  std::ofstream(folder_ / MiniGameIcons::CacheFile(link)) << "bytes";
  EXPECT_FALSE(MiniGameIcons::CompareCheckSum(link, "sum1")) << "a file without a stored checksum";
  Service<KeyValueStore>().SetString(MiniGameIcons::CacheFile(link), "sum1");
  EXPECT_TRUE(MiniGameIcons::CompareCheckSum(link, "sum1"));
  EXPECT_FALSE(MiniGameIcons::CompareCheckSum(link, "sum2")) << "a changed picture is downloaded again";
  EXPECT_FALSE(MiniGameIcons::CompareCheckSum(link, "")) << "an empty checksum matches nothing";
  EXPECT_NE(MiniGameIcons::CacheFile(link), MiniGameIcons::CacheFile(link + "?2"));
  // The checksum is still stored, so a match needs the file as well.
  std::filesystem::remove(folder_ / MiniGameIcons::CacheFile(link));
  EXPECT_FALSE(MiniGameIcons::CompareCheckSum(link, "sum1")) << "a file that went is downloaded again";
}

TEST_F(DeviceCache, ScreenshotsAreNumberedByACounterThatOnlyGrows) {
  EXPECT_EQ(ScreenshotManager::NextFileName(), "Screenshot0.png");
  EXPECT_EQ(ScreenshotManager::NextFileName(), "Screenshot1.png");
  // The store holds the next number to use, 2 after files 0 and 1.
  EXPECT_EQ(Service<KeyValueStore>().GetLong(ScreenshotManager::kCounterKey), 2);
}

}  // namespace
}  // namespace ZUVI
