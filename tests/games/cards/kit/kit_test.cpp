#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "games/cards/kit/match_result.h"
#include "games/cards/kit/seat_places.h"
#include "games/cards/kit/turn_clock.h"

namespace ZUVI::CARDS {
namespace {

TEST(SeatPlaces, PutTheOwnSeatAtTheBottomWhateverCameBefore) {
  // Own seat 3: seats 3, 4, 1, 2 at places 0, 1, 2, 3.
  EXPECT_EQ(PlaceOfSeat(3, 3, 4), 0);
  EXPECT_EQ(PlaceOfSeat(4, 3, 4), 1);
  EXPECT_EQ(PlaceOfSeat(1, 3, 4), 2);
  EXPECT_EQ(PlaceOfSeat(2, 3, 4), 3);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(PlaceOfSeat(seat, 1, 4), seat - 1);
  EXPECT_EQ(PlaceOfSeat(2, 0, 4), 1);  // a watcher sees it from seat 1
  EXPECT_EQ(PlaceOfSeat(5, 1, 4), -1);
  EXPECT_EQ(PlaceOfSeat(0, 1, 4), -1);
  for (int place = 0; place < 5; ++place) EXPECT_EQ(PlaceOfSeat(SeatAtPlace(place, 4, 5), 4, 5), place);
}

TEST(TurnClock, CountsFromTheTimeGoneAndRoundsUp) {
  const TurnClock fresh = TurnClock::Start(20);
  EXPECT_TRUE(fresh.IsFresh());
  EXPECT_EQ(fresh.SecondsShown(0), 20);
  EXPECT_EQ(fresh.SecondsShown(19.5f), 1);
  EXPECT_TRUE(fresh.IsOver(20));

  // A resumed turn: 7.999 s of 20 left. The ring stands where the time gone puts it, not at left/total.
  const TurnClock resumed = TurnClock::Start(20, 7999);
  EXPECT_FALSE(resumed.IsFresh());
  EXPECT_EQ(resumed.SecondsShown(0), 8);
  EXPECT_NEAR(resumed.Progress(0), 0.6f, 1e-3);
  EXPECT_EQ(resumed.SecondsShown(7.5f), 1);
  EXPECT_TRUE(resumed.IsOver(8));

  // Under a second left is still that little, not a whole new turn.
  EXPECT_EQ(TurnClock::Start(20, 400).SecondsShown(0), 1);
  EXPECT_TRUE(TurnClock::Start(20, 400).IsOver(0.5f));
  EXPECT_EQ(TurnClock::Start(15, 60000).SecondsShown(0), 15);
}

XARN::XarnMathResultInfoContent Result(std::string rmi, json::Array rows) {
  XARN::XarnMathResultInfoContent content;
  content.rmi = std::move(rmi);
  content.rd = std::move(rows);
  return content;
}

TEST(MatchResult, ReadsNamesPlacesAndCoinsAndSkipsBadEntries) {
  const std::string a = "x,An,0,0,0,0,0,0,0,0,0,1";
  const std::string b = "x,Binh,0,0,0,0,0,0,0,0,0,2";
  const auto results = Result(a + "|" + b, json::Array{json::Array{11, 3000}, json::Array{12, -3000}});
  const auto read = ReadResults(results);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Field(1), "An");
  EXPECT_EQ(read[0].Number(11), 1);
  EXPECT_EQ(read[1].userId, 12);
  EXPECT_EQ(read[1].coins, -3000);

  struct Case {
    std::string rmi;
    std::size_t kept;
  } cases[] = {
      {a + "|x,Bad,0,0,0,0,0,0,0,0,0,9", 1},  // place out of range
      {a + "|x,Short,1", 1},                  // too few fields
      {a + "|x,NoPlace,0,0,0,0,0,0,0,0,0,z", 1},
      {a + "|" + b + "|" + a, 2},  // the third has no row
      {"", 0},
      {a + "|x,Third,0,0,0,0,0,0,0,0,0,3|", 1},  // the closing "|" is no third player
      {a + "||" + b, 1},                         // entry 2 has no row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadResults(Result(c.rmi, json::Array{json::Array{11, 1}, json::Array{12, 2}})).size(), c.kept) << c.rmi;
  }
}

TEST(MatchResult, AGameOfSeatsPlacesALoneEntryAmongThem) {
  // The others left: the one entry that is left keeps its place, within the seats but not beyond them.
  // One row alone is nested through a value: a braced array of one array would copy it.
  const json::Array row{11, -500};
  const auto lone = Result("x,An,0,0,0,0,0,0,0,0,0,3", json::Array{json::Value(row)});
  EXPECT_TRUE(ReadResults(lone).empty());
  const auto read = ReadResults(lone, {.places = 4});
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Number(11), 3);
  EXPECT_EQ(read[0].coins, -500);
  EXPECT_TRUE(ReadResults(Result("x,An,0,0,0,0,0,0,0,0,0,5", json::Array{json::Value(row)}), {.places = 4}).empty());
}

TEST(MatchResult, AClosingBarIsNoEntryAndNoWarning) {
  std::vector<std::string> warnings;
  const Log::Listener listener{[&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warn) warnings.emplace_back(line);
  }};
  const std::string a = "x,An,0,0,0,0,0,0,0,0,0,2";
  const std::string b = "x,Binh,0,0,0,0,0,0,0,0,0,1";
  const auto read = ReadResults(Result(a + "|" + b + "|", json::Array{json::Array{11, -10}, json::Array{12, 10}}));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].userId, 12);
  EXPECT_EQ(read[1].Number(11), 1);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace ZUVI::CARDS
