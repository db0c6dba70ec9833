/*
 * Checks the mission texts, fields parted by '|', that are written into a KillFishMission, and the
 * names of fish kinds. The full text has six fields: kind, current, target and three flags; a
 * progress text has only current, target and the finished flag. Both functions return whether the
 * text was complete, and a wrong number of fields leaves the mission untouched.
 */
#include "fish/room/mission_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace ZUVI {
namespace {

TEST(MissionRules, AKillFishTextSetsWhatItHolds) {
  struct Case {
    std::string text;
    bool whole;
    KillFishMission after;
  };
  // These numbers differ from those in the texts, so a field that kept its old value can be told
  // from one that was stored: with 5|x|20 the kind becomes 5 while current stays 1.
  const KillFishMission before{.fishKind = 9, .current = 1, .target = 10};
  const Case cases[] = {
      {"5|3|20|false|false|false", true, {5, 3, 20, false, false, false}},
      {"5|20|20|true|false|false", true, {5, 20, 20, true, false, false}},
      {"5|20|20|true|true|true", true, {5, 20, 20, true, true, true}},
      // An absent number keeps its old value and leaves the text incomplete; the others are still stored.
      {"5|x|20|false|false|false", false, {5, 1, 20, false, false, false}},
      {"5|-1|20|true|false|false", false, {5, 1, 20, true, false, false}},
      // A flag other than exactly "true" or "false" is left as it was.
      {"5|3|20|True|yes|false", true, {5, 3, 20, false, false, false}},
      // The wrong number of fields changes nothing.
      {"5|3|20|false|false", false, before},
      {"5|3|20|false|false|false|x", false, before},
      {"", false, before},
  };
  for (const Case& each : cases) {
    KillFishMission mission = before;
    EXPECT_EQ(ApplyKillFishMission(mission, each.text), each.whole) << each.text;
    EXPECT_EQ(mission.fishKind, each.after.fishKind) << each.text;
    EXPECT_EQ(mission.current, each.after.current) << each.text;
    EXPECT_EQ(mission.target, each.after.target) << each.text;
    EXPECT_EQ(mission.finished, each.after.finished) << each.text;
    EXPECT_EQ(mission.awardTaken, each.after.awardTaken) << each.text;
    EXPECT_EQ(mission.completed, each.after.completed) << each.text;
  }
}

TEST(MissionRules, AProgressTextCarriesNoKindAndNoAwardFlags) {
  KillFishMission mission{.fishKind = 5, .current = 3, .target = 20, .awardTaken = true};
  // Length 13 is the ten visible characters plus three NULs, which must not keep the flag from
  // reading as true.
  EXPECT_TRUE(ApplyKillFishProgress(mission, std::string("20|20|true\0\0\0", 13)));
  EXPECT_EQ(mission.fishKind, 5);
  EXPECT_EQ(mission.current, 20);
  EXPECT_TRUE(mission.finished);
  EXPECT_TRUE(mission.awardTaken);
  EXPECT_FALSE(ApplyKillFishProgress(mission, "5|3|20|false|false|false"));
  EXPECT_EQ(mission.current, 20);
}

TEST(MissionRules, KindsWithoutANameGiveTheEmptyText) {
  EXPECT_EQ(GetFishNameByKind(0), "tôm hùm");
  EXPECT_EQ(GetFishNameByKind(29), "cá kiếm");
  EXPECT_EQ(GetFishNameByKind(28), "");
  EXPECT_EQ(GetFishNameByKind(30), "");
  EXPECT_EQ(GetFishNameByKind(-1), "");
}

}  // namespace
}  // namespace ZUVI
