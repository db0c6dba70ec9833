// A unit times a credit level: the ladder keeps only the levels that its buttons show, and a series held by the server
// takes back its unit and its level, written as text, only when the lists hold them.
#include <gtest/gtest.h>

#include "games/slots/kit/unit_ladder_controls.h"

namespace ZUVI::SLOTS {
namespace {

TEST(UnitLadderControls, KeepsTheLevelsItsButtonsShowAndSendsTheUnitWithTheLevel) {
  BetLadder bet = UnitLadder({8, 18, 38, 68, 88, 108}, {100, 200, 500}, 5, {});
  EXPECT_EQ(bet.lineCounts().size(), 5u);
  ASSERT_TRUE(bet.RestoreWire(200, 5));
  EXPECT_EQ(bet.Wire().bm, 200);
  EXPECT_EQ(bet.Wire().ddc, 5);
  EXPECT_EQ(bet.Total(), 200 * 88);
}

TEST(UnitLadderControls, AHeldSeriesTakesItsBetOnlyFromTheLists) {
  struct Case {
    const char* why;
    std::int64_t bm;
    const char* level;
    bool restored;
  };
  for (const Case& c : {Case{"as the server writes it", 500, "3", true}, Case{"with spaces", 200, " 2 ", true},
                        Case{"a unit of no list", 300, "2", false}, Case{"a level past the last", 200, "6", false},
                        Case{"no number", 200, "two", false}, Case{"nothing", 200, "", false}}) {
    BetLadder bet = UnitLadder({8, 18, 38, 68, 88}, {100, 200, 500}, 5, {});
    EXPECT_EQ(RestoreHeldBet(bet, c.bm, c.level), c.restored) << c.why;
    if (!c.restored) {
      EXPECT_EQ(bet.Wire().bm, 100) << c.why << ": the bet shown stays";
      EXPECT_EQ(bet.Wire().ddc, 1) << c.why;
    }
  }
}

}  // namespace
}  // namespace ZUVI::SLOTS
