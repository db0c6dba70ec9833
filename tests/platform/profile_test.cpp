// The profile keeps the player's files to their owner: the store's device id alone signs a quick-play guest in.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/key_value_store.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

namespace fs = std::filesystem;

// The mask keeps the set-id and sticky bits too, so a stray one also fails the comparisons with
// 0700 and 0600.
fs::perms ModeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

TEST(Profile, KeepsTheFolderAndEverythingWrittenInItForItsOwnerAlsoWhereAnOlderRunLeftThemOpen) {
  const Profile scratch;
  const fs::path folder = scratch.folder() / "zuvi";
  fs::create_directories(folder / "bundles");
  std::ofstream(folder / "store.db") << "old";
  // Set outright, since the modes of newly created files depend on the umask the test runs under.
  fs::permissions(folder, fs::perms(0755));
  fs::permissions(folder / "bundles", fs::perms(0755));
  fs::permissions(folder / "store.db", fs::perms(0644));

  const Profile profile(folder);
  EXPECT_EQ(ModeOf(folder), fs::perms(0700));
  EXPECT_EQ(ModeOf(folder / "bundles"), fs::perms(0700));
  EXPECT_EQ(ModeOf(folder / "store.db"), fs::perms(0600));

  {
    KeyValueStore(folder / "new.db").SetString("device", "id");
  }
  // A plain stream passes through none of the profile's code, so what keeps this file at 0600 must
  // hold for the whole process, as a umask does.
  std::ofstream(folder / "zuvi.log") << "a line";
  for (const char* name : {"new.db", "zuvi.log"}) EXPECT_EQ(ModeOf(folder / name), fs::perms(0600)) << name;
}

TEST(Profile, AFolderThatCannotBeWrittenIsNamedWithWhatToDo) {
  const Profile scratch;
  std::ofstream(scratch.folder() / "file") << "not a folder";
  // The file itself, then a path below it: both must give the same reason, each naming the folder
  // that was asked for.
  for (const fs::path& folder : {scratch.folder() / "file", scratch.folder() / "file" / "zuvi"}) {
    try {
      // The constructor has to throw; ADD_FAILURE is reached only if it does not, and lets the
      // loop go on to the other path.
      const Profile profile(folder);
      ADD_FAILURE() << folder;
    } catch (const ProfileError& failure) {
      const std::string text = failure.what();
      EXPECT_NE(text.find(folder.string() + ", which cannot be written: a file stands where the folder should be"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find("--profile and another folder"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace ZUVI
