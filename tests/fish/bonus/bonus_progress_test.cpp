// The way to the next pick bonus: only the own progress shows, a target of nothing or a count past it is borne, a
// start fills the bar whatever its type, and the bonus's end empties it.
#include <gtest/gtest.h>

#include "fish/bonus/bonus_progress.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

constexpr std::int32_t kMe = 851;

struct Progress : CCRoom {
  Progress() : CCRoom(kMe) {}
};

TEST_F(Progress, TheOwnCountFillsTheBarAndABonusFillsAndEmptiesIt) {
  struct Case {
    CMD_S_BonusGameInfo info;
    float shown;
  };
  for (const Case& row : {Case{{kMe, 10, 500, 40}, 0.25f}, Case{{kMe + 1, 30, 500, 40}, 0.25f},
                          Case{{kMe, 3, 500, 0}, 1}, Case{{kMe, 90, 500, 40}, 1}, Case{{kMe, -5, 500, 40}, 0}}) {
    sink().dealMiniGameOpenImage(row.info);
    EXPECT_FLOAT_EQ(BonusProgress::Shown(), row.shown) << row.info.UserID << " " << row.info.Count;
  }
  sink().dealBonusGameBegin({.UserID = kMe, .Type = 4, .BonusID = 3, .Point = 700});
  EXPECT_FLOAT_EQ(BonusProgress::Shown(), 1) << "a type that opens nothing still fills the bar";
  sink().dealBonusGameBegin({.UserID = kMe, .Type = 3, .BonusID = 4, .Point = 700});
  world.Run(0.6);
  sink().dealBonusGameZuvIzovResult({.UserID = kMe, .ItemID = 1, .ItemValue = 2, .Result = 1, .Score = 1400});
  EXPECT_FLOAT_EQ(BonusProgress::Shown(), 0);
}

}  // namespace
}  // namespace ZUVI
