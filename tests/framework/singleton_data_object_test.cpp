/*
 * Checks data objects that fill themselves from a JSON file named after their type, using the
 * described members as keys. The first call to instance() reads the file and later calls return
 * the same object. A missing file and an unreadable one both give null, but only the unreadable
 * one is logged.
 */
#include "framework/stores/singleton_data_object.h"

#include <gtest/gtest.h>

#include "engine/content/prefab.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI {
namespace {

struct ReelTuning : SingletonDataObject<ReelTuning> {
  int spins = 0;
  std::string name{};
};
BOOST_DESCRIBE_STRUCT(ReelTuning, (), (spins, name))

struct BrokenTuning : SingletonSettings<BrokenTuning> {
  // The file gives this number as the text "many", so it is valid JSON that still cannot be read
  // into the type.
  int spins = 0;
};
BOOST_DESCRIBE_STRUCT(BrokenTuning, (), (spins))

struct MissingTuning : SingletonDataObject<MissingTuning> {
  int spins = 0;
};
BOOST_DESCRIBE_STRUCT(MissingTuning, (), (spins))

TEST(SingletonDataObject, ReadsTheFileNamedAfterItsTypeOnceAndGivesNullWithoutOne) {
  const PackedContent content{{
      {"lobby/data/ReelTuning.json", R"({"spins":3,"name":"quick"})"},
      {"lobby/data/BrokenTuning.json", R"({"spins":"many"})"},
  }};
  World world;
  OpenContent(content.options.output);
  LoggedErrors errors;

  const ReelTuning* tuning = ReelTuning::instance();
  ASSERT_TRUE(tuning);
  EXPECT_EQ(tuning->spins, 3);
  EXPECT_EQ(tuning->name, "quick");
  EXPECT_EQ(ReelTuning::instance(), tuning) << "read once";

  // Asked for before BrokenTuning, so that the log is still empty when it is checked.
  EXPECT_FALSE(MissingTuning::instance());
  EXPECT_TRUE(errors.lines.empty()) << "a missing file is no error";
  EXPECT_FALSE(BrokenTuning::instance());
  EXPECT_EQ(errors.lines, std::vector<std::string>{"The data file BrokenTuning is unreadable"});
}

}  // namespace
}  // namespace ZUVI
