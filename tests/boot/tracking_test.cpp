#include <fmt/format.h>
#include <gmock/gmock.h>

#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "platform/event_log.h"

namespace ZUVI {
namespace {

using testing::HasSubstr;

// Every level-up is reported with its level; the first and tenth, the fiftieth and the eightieth have events of their
// own, with no parameter: the social network hears them, and the analytics, which get one event a parameter, do not.
TEST(Tracking, ReportsEachLevelUpAndTheMilestonesByName) {
  World world;
  Tracking::useAnalytics = true;
  Tracking::useFacebook = true;
  struct Case {
    int level;
    const char* milestone;
  };
  for (const Case& row :
       {Case{1, "QELO_ACHIEVED_LEVEL_TEN"}, Case{2, nullptr}, Case{10, "QELO_ACHIEVED_LEVEL_TEN"}, Case{11, nullptr},
        Case{50, "QELO_ACHIEVED_LEVEL_FIFTY"}, Case{80, "QELO_ACHIEVED_LEVEL_EIGHTY"}}) {
    const std::size_t before = Service<EventLog>().lines().size();
    Tracking::LogLevelUp(row.level);
    const std::vector<std::string>& lines = Service<EventLog>().lines();
    ASSERT_EQ(lines.size() - before, row.milestone ? 3u : 2u) << row.level;
    EXPECT_THAT(lines[before], HasSubstr(fmt::format(R"("Level":{})", row.level)));
    EXPECT_THAT(lines[before + 1], HasSubstr(fmt::format(R"("Level":{})", row.level)));
    if (row.milestone) {
      EXPECT_THAT(lines.back(), HasSubstr(row.milestone));
      EXPECT_THAT(lines.back(), HasSubstr(R"("service":"social")"));
    }
  }
  Tracking::useAnalytics = false;
  Tracking::useFacebook = false;
}

}  // namespace
}  // namespace ZUVI
