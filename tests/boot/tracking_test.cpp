#include <fmt/format.h>
#include <gmock/gmock.h>

#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "platform/event_log.h"

namespace ZUVI {
namespace {

using testing::HasSubstr;

// Every level-up is reported with its level; only the tenth, fiftieth and eightieth have events of their own.
TEST(Tracking, ReportsEachLevelUpAndTheMilestonesByName) {
  World world;
  Tracking::useAnalytics = true;
  struct Case {
    int level;
    const char* milestone;
  };
  for (const Case& row : {Case{1, nullptr}, Case{10, "QELO_ACHIEVED_LEVEL_TEN"}, Case{11, nullptr},
                          Case{50, "QELO_ACHIEVED_LEVEL_FIFTY"}, Case{80, "QELO_ACHIEVED_LEVEL_EIGHTY"}}) {
    const std::size_t before = Service<EventLog>().lines().size();
    Tracking::LogLevelUp(row.level);
    const std::vector<std::string>& lines = Service<EventLog>().lines();
    ASSERT_EQ(lines.size() - before, row.milestone ? 2u : 1u) << row.level;
    EXPECT_THAT(lines[before], HasSubstr(fmt::format(R"("Level":{})", row.level)));
    if (row.milestone) EXPECT_THAT(lines.back(), HasSubstr(row.milestone));
  }
  Tracking::useAnalytics = false;
}

}  // namespace
}  // namespace ZUVI
