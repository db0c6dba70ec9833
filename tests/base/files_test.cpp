/*
 * Checks that a TemporaryFolder has a path of its own and is deleted, contents included, when its
 * owner goes out of scope. It also follows the ownership through a move and an exception.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ZUVI {
namespace {

namespace fs = std::filesystem;

TEST(TemporaryFolder, IsNewAndGoesWithAllThatItHoldsAlsoWhenMovedOrLeftByAnException) {
  fs::path kept;
  {
    const TemporaryFolder first("zuvi-files-test-");
    const TemporaryFolder second("zuvi-files-test-");
    EXPECT_NE(first.path(), second.path());
    EXPECT_TRUE(first.path().filename().string().starts_with("zuvi-files-test-"));
    EXPECT_TRUE(fs::is_directory(first.path()) && fs::is_empty(first.path()));
    // Neither "deep" nor "er" exists yet, so the write must create the folders on the way.
    ASSERT_TRUE(WriteWholeFile(first.path() / "deep/er/file", "text"));
    kept = first.path();
  }
  EXPECT_FALSE(fs::exists(kept));

  TemporaryFolder moved("zuvi-files-test-");
  kept = moved.path();
  try {
    const TemporaryFolder owner = std::move(moved);
    // The emptied path is what tells the moved-from object that it has nothing left to delete.
    EXPECT_TRUE(moved.path().empty());
    ASSERT_TRUE(WriteWholeFile(owner.path() / "file", "text"));
    throw std::runtime_error("a failing test");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(fs::exists(kept)) << "removed by its new owner, and once";
}

}  // namespace
}  // namespace ZUVI
