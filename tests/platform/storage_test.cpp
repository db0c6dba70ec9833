/*
 * Checks on real files in a scratch profile that values, secrets and settings survive closing,
 * damage and a killed process. Most tests write through one object and read through another on the
 * same path, so an answer has to come from the disk and not from memory.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "base/files.h"
#include "platform/key_value_store.h"
#include "platform/profile.h"
#include "platform/secret_store.h"
#include "platform/settings.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(KeyValueStore, KeepsEachTypeExactlyAndRecoversFromADamagedFile) {
  const Profile profile;
  const fs::path file = profile.folder() / "store.db";
  {
    KeyValueStore store(file);
    // This is 2^53 + 1, the first whole number a double cannot hold: a detour through one would
    // read back as ...992.
    store.SetInt("coins", 9'007'199'254'740'993);
    store.SetString("number as text", "007");
    store.SetString("empty", "");
    store.SetInt("gone", 15);
    store.Delete("gone");
  }
  {
    const KeyValueStore store(file);
    EXPECT_EQ(store.GetLong("coins"), 9'007'199'254'740'993);
    EXPECT_EQ(store.GetString("number as text"), "007");
    // Types are not converted: text that looks like a number still gives GetInt's fallback, while
    // an empty text counts as a value and wins over its fallback.
    EXPECT_EQ(store.GetInt("number as text", -1), -1);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_FALSE(store.Has("gone"));
  }
  ASSERT_TRUE(WriteWholeFile(file, std::string(5000, 'x')));
  EXPECT_TRUE(KeyValueStore(file).SetInt("sound", 1));
  EXPECT_EQ(KeyValueStore(file).GetInt("sound"), 1);
}

TEST(KeyValueStore, WritesOnlyChangesAndFoldsItsLogIntoTheFileWhileOpen) {
  const Profile profile;
  const fs::path file = profile.folder() / "store.db";
  const fs::path log = file.string() + "-wal";
  KeyValueStore store(file);
  store.SetInt("sound", 1);
  // Taken after the first write, so that a hundred repeats of the same value must add nothing to
  // the log.
  const auto logged = fs::file_size(log);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(store.SetInt("sound", 1));
  EXPECT_EQ(fs::file_size(log), logged);

  // Each write is a commit of its own: two thousand of them fill the log past the point of folding it in.
  const auto empty = fs::file_size(file);
  for (int i = 0; i < 2000; ++i) store.SetInt("spin " + std::to_string(i), i);
  // The folding need not be over when the last SetInt returns, so this polls the main file's size
  // for up to 5 seconds.
  for (int wait = 0; wait < 500 && fs::file_size(file) == empty; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(fs::file_size(file), empty);
  EXPECT_EQ(KeyValueStore(file).GetInt("spin 1999"), 1999);
}

TEST(Stores, KeepEveryFinishedWriteWhenKilledInTheMiddleOfAnother) {
  const Profile profile;
  for (const int awaited : {1, 7, 40, 150}) {
    int finished[2];
    ASSERT_EQ(pipe(finished), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      KeyValueStore store(profile.folder() / "store.db");
      SecretStore secrets(profile.folder());
      for (int count = 1;; ++count) {
        store.SetInt("count", count);
        secrets.Set("count", std::to_string(count));
        // The mark goes out only after both stores have returned, so n marks read mean that count
        // n was finished in each.
        if (write(finished[1], "+", 1) != 1) _exit(1);
      }
    }
    // With the parent's copy of the write end closed, a writer that dies early ends the read below
    // instead of leaving it to wait for good.
    close(finished[1]);
    char mark = 0;
    for (int i = 0; i < awaited; ++i) ASSERT_EQ(read(finished[0], &mark, 1), 1);
    kill(writer, SIGKILL);
    // The writer must be gone before its files are opened again, or it could still be writing to
    // them.
    waitpid(writer, nullptr, 0);
    close(finished[0]);

    // At least, not exactly: after the 7th mark the writer may finish an 8th write before the
    // signal lands.
    EXPECT_GE(KeyValueStore(profile.folder() / "store.db").GetInt("count"), awaited);
    EXPECT_GE(std::stoi(SecretStore(profile.folder()).Get("count")), awaited);
  }
}

TEST(SecretStore, IsPrivateEncryptedAndRefusesATamperedFile) {
  const Profile profile;
  const fs::path file = profile.folder() / "secrets.bin";
  SecretStore(profile.folder()).Set("key_password", "mật khẩu 123");
  EXPECT_EQ(SecretStore(profile.folder()).Get("key_password"), "mật khẩu 123");

  for (const char* name : {"secrets.bin", "secrets.key"}) {
    EXPECT_EQ(fs::status(profile.folder() / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  std::string sealed = *ReadWholeFile(file);
  EXPECT_THAT(sealed, testing::Not(HasSubstr("khẩu")));

  // One flipped bit leaves the length as it was, so only a check of the content can notice it; the
  // secret then counts as absent rather than coming back garbled.
  sealed[sealed.size() - 3] ^= 1;
  ASSERT_TRUE(WriteWholeFile(file, sealed));
  EXPECT_FALSE(SecretStore(profile.folder()).Has("key_password"));
}

TEST(Settings, NamesABadLineAndReadsTheRest) {
  const Profile profile;
  const fs::path file = profile.folder() / "settings.conf";
  // Only the first '=' splits a line, so the address keeps its own. The third line has none and is
  // reported by number; "many" is no number, so GetInt gives its fallback of 7.
  ASSERT_TRUE(WriteWholeFile(file, "# mine\nportal = http://a/portal?x=1\nnonsense\nport=many\n"));
  LoggedErrors errors;
  Settings settings;
  settings.Load(file);
  EXPECT_EQ(settings.Get("portal"), "http://a/portal?x=1");
  EXPECT_EQ(settings.GetInt("port", 7), 7);
  EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("settings.conf:3"), HasSubstr("port")));
}

}  // namespace
}  // namespace ZUVI
