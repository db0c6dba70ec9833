// Super777's records and the checks an answer passes, the three landings of a reel, the combination of a won line
// and what it pays, and the gems of the ship bonus.
#include <gtest/gtest.h>

#include "games/slots/super777/rules/super777_rules.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::SUPER777 {
namespace {

TEST(Super777Reels, EachReelLandsShowingOneTwoOrThreeSymbols) {
  struct Case {
    std::string text;
    int shown;
    std::array<int, kRows> rows;
  };
  const Case cases[] = {
      {"0,7,0", 1, {0, 7, 0}},   {"7,0,0", 1, {0, 7, 0}},   {"0,0,9", 1, {0, 9, 0}}, {"7,0,7", 2, {7, 0, 7}},
      {"0,4,5", 2, {4, 0, 5}},   {"6,8,7", 3, {6, 8, 7}},   {"0,0,0", 0, {0, 0, 0}}, {" 3, 100 ,0", 2, {3, 0, 100}},
      {"-1,0,0", 1, {0, -1, 0}}, {"-1,2,3", 3, {-1, 2, 3}},
  };
  for (const Case& c : cases) {
    const std::optional<LandedReel> reel = LandReel(c.text);
    ASSERT_TRUE(reel) << c.text;
    EXPECT_EQ(reel->shown, c.shown) << c.text;
    EXPECT_EQ(ShownRows(*reel), c.rows) << c.text;
  }
  for (const char* bad : {"", "1,2", "1,2,3,4", "1,x,3", "1,11,3", "-2,2,3", "1,,3"}) {
    EXPECT_FALSE(LandReel(bad)) << bad;
  }
}

TEST(Super777Reels, TheShownBoardPutsTheJackpotAtItsIndex) {
  const std::array reels{*LandReel("0,100,0"), *LandReel("3,0,3"), *LandReel("6,8,7")};
  const SLOTS::Board board = ShownBoard(reels);
  EXPECT_EQ(board.At(0, 1), kJackpot);
  EXPECT_EQ(board.At(0, 0), kEmpty);
  EXPECT_EQ(board.At(1, 0), kBell);
  EXPECT_EQ(board.At(1, 1), kEmpty);
  EXPECT_EQ(board.At(2, 2), kDoubleBar);
}

TEST(Super777Lines, TheBuiltInLinesAreTheMiddleTopBottomAndTheTwoDiagonals) {
  const auto lines = Super777PayLines(XarnGamesConfig().Slot777.Lines);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 5U);
  EXPECT_EQ((*lines)[0].rows, (std::vector{1, 1, 1}));
  EXPECT_EQ((*lines)[3].rows, (std::vector{0, 1, 2}));
  EXPECT_EQ((*lines)[4].rows, (std::vector{2, 1, 0}));
  EXPECT_FALSE(Super777PayLines(std::vector<std::vector<int>>{{1, 1, 1}}));
  EXPECT_FALSE(Super777PayLines(std::vector<std::vector<int>>{{1, 1, 4}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 2, 3}}));
}

TEST(Super777Combination, AWonLineShowsTheSymbolsOfItsRule) {
  struct Case {
    std::vector<int> line;
    std::vector<int> combination;
    int pays;
  };
  const Case cases[] = {
      {{6, 8, 7}, {6, 8, 7}, 10},   // bars of any kind
      {{8, 8, 8}, {8, 8, 8}, 80},   // one kind of bar
      {{3, 4, 5}, {3, 4, 5}, 50},   // the pair after a bell
      {{2, 4, 5}, {4, 5}, 25},      // the pair alone
      {{100, 4, 5}, {4, 5}, 25},    // the jackpot is never part of it
      {{5, 5, 5}, {5, 5, 5}, 200},  // three of one
      {{3, 5, 5}, {3}, 1},          // none of these: the bell alone
      {{1, 3, 1}, {1, 3, 1}, 5},    // cherries and bells
      {{1, 1, 1}, {1, 1, 1}, 6},    // three cherries are cherries
      {{9, 9, 9}, {9, 9, 9}, 0},    // the bonus pays by its ships
      {{6, 100, 7}, {}, 0},         // a jackpot breaks the bars
      {{0, 0, 0}, {}, 0},           // empty places make nothing
      {{4, 5, 4}, {}, 0},           // sevens in the wrong places
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Combination(c.line), c.combination) << testing::PrintToString(c.line);
    EXPECT_EQ(PayOf(Combination(c.line)), c.pays) << testing::PrintToString(c.line);
  }
  EXPECT_TRUE(Combination(std::vector{1, 2}).empty());
  // The pay table's pages show what the evaluation pays.
  for (const PayRow& row : PayRows()) EXPECT_EQ(PayOf(row.ids), row.pays) << testing::PrintToString(row.ids);
}

TEST(Super777Gems, AValueNamesTheFirstKindInGreenPinkRedVioletOrder) {
  const std::array values{40, 30, 20, 10};  // red, violet, green, pink
  EXPECT_EQ(KindOfValue(values, 20), GemKind::Green);
  EXPECT_EQ(KindOfValue(values, 10), GemKind::Pink);
  EXPECT_EQ(KindOfValue(values, 40), GemKind::Red);
  EXPECT_EQ(KindOfValue(values, 30), GemKind::Violet);
  EXPECT_FALSE(KindOfValue(values, 50));
  EXPECT_EQ(KindOfValue(std::array{5, 5, 5, 5}, 5), GemKind::Green);
  EXPECT_EQ(CounterOf(GemKind::Red), 0);
  EXPECT_EQ(CounterOf(GemKind::Pink), 3);
  EXPECT_TRUE(ValidGemValues(values));
  EXPECT_FALSE(ValidGemValues(std::array{5, 5, 10, 20}));
  EXPECT_FALSE(ValidGemValues(std::array{0, 5, 10, 20}));
  EXPECT_FALSE(ValidGemValues(std::array{5, 10, 20}));
}

Super777SpinSlotResultContent Result(std::vector<std::string> tr) {
  Super777SpinSlotResultContent record;
  record.tr = std::move(tr);
  return record;
}

TEST(Super777Checks, ASpinResultIsReadOnlyWhenItFitsTheMachine) {
  const auto parsed = json::Parse<Super777SpinSlotResultContent>(
      R"({"cmd":9,"bnl":3,"c":5000000000,"scl":0,"fs":2,"tr":["0,9,0","9,0,9","6,8,7"],"rd":[{"id":1,"sbid":0,"wcoin":400}]})");
  ASSERT_TRUE(parsed);
  Random random(7);
  const SpinCheck check = CheckSpinResult(*parsed, random);
  ASSERT_TRUE(check.spin) << check.refused;
  EXPECT_EQ(check.spin->bonus, 3);
  EXPECT_EQ(check.spin->coinWin, 5'000'000'000);
  EXPECT_EQ(check.spin->reels[1].shown, 2);
  EXPECT_FALSE(parsed->trr);

  // A place left to chance shows one of the machine's own symbols; the win stays the server's.
  for (int draw = 0; draw < 50; ++draw) {
    Super777SpinSlotResultContent chance = Result({"0,3,0", "0,4,0", "-1,5,3"});
    chance.c = 5000;
    chance.rd = {{.id = 1, .wcoin = 5000}};
    const SpinCheck drawn = CheckSpinResult(chance, random);
    ASSERT_TRUE(drawn.spin) << drawn.refused;
    const int symbol = drawn.spin->board.At(2, 0);
    EXPECT_TRUE(symbol >= kCherry && symbol <= kBonus) << symbol;
    EXPECT_EQ(drawn.spin->board.At(2, 1), kBlueSeven);
    EXPECT_EQ(drawn.spin->coinWin, 5000);
    EXPECT_EQ(drawn.spin->wins.size(), 1u);
  }

  std::vector<Super777SpinSlotResultContent> bad(7, Result({"0,7,0", "0,7,0", "0,7,0"}));
  bad[0].tr.pop_back();
  bad[1].tr[2] = "0,12,0";
  bad[2].rd = {{.id = 6, .wcoin = 10}};
  bad[3].rd = {{.id = 1, .wcoin = -1}};
  bad[4].c = -5;
  bad[5].fs = kMostFreeSpins + 1;
  bad[6].bnl = -1;
  for (const auto& record : bad) EXPECT_FALSE(CheckSpinResult(record, random).spin);
}

TEST(Super777Checks, TheFirstInfoKeepsWhatFitsAndDropsTheRest) {
  const auto parsed = json::Parse<Super777ApplyFirstSlotInfoContent>(
      R"({"cmd":7,"mb":10000,"ifs":{"fs":4,"bm":600,"ddc":"1,2,3"},"ing":[40,30,20,10]})");
  ASSERT_TRUE(parsed);
  const FirstInfo info = CheckFirstInfo(*parsed);
  EXPECT_EQ(info.freeSpins, 4);
  EXPECT_EQ(info.lines, 3);
  EXPECT_EQ(info.total, 600);
  ASSERT_TRUE(info.gems);
  EXPECT_EQ((*info.gems)[0], 40);

  // The series' lines are the number of its list's entries, whatever they say, from one to five.
  const std::pair<const char*, int> counts[] = {{"0,1,2", 3}, {"1,2,9", 3}, {"2,2", 2}, {"", 1}, {"1,2,3,4,5,6,7", 5}};
  for (const auto& [ddc, lines] : counts) {
    Super777ApplyFirstSlotInfoContent record{.ifs = Super777InfoFreeSpin{.fs = 3, .bm = 600, .ddc = ddc}};
    const FirstInfo held = CheckFirstInfo(record);
    EXPECT_EQ(held.freeSpins, 3) << ddc;
    EXPECT_EQ(held.lines, lines) << ddc;
  }

  // No series, gems it could not tell apart.
  const auto none = json::Parse<Super777ApplyFirstSlotInfoContent>(R"({"ifs":{"fs":0,"bm":600,"ddc":"1,2,3"}})");
  EXPECT_EQ(CheckFirstInfo(*none).freeSpins, 0);
  const auto badGems =
      json::Parse<Super777ApplyFirstSlotInfoContent>(R"({"ifs":{"fs":3,"bm":600,"ddc":"1,2,3"},"ing":[1,1,2,3]})");
  EXPECT_FALSE(CheckFirstInfo(*badGems).gems);
}

TEST(Super777Checks, APickNamesAShipAndEveryShipOnTheLast) {
  EXPECT_TRUE(FitsBoard({.itx = 11, .iid = 5}));
  EXPECT_TRUE(FitsBoard({.itx = 0, .iid = 5, .wcoin = 100, .rd = std::vector<int>(kShips, 5)}));
  EXPECT_FALSE(FitsBoard({.itx = 12}));
  EXPECT_FALSE(FitsBoard({.itx = -1}));
  EXPECT_FALSE(FitsBoard({.itx = 2, .wcoin = -1}));
  EXPECT_FALSE(FitsBoard({.itx = 2, .rd = std::vector<int>(3, 5)}));
  // A last pick with an empty list still ends the bonus, but it names no ship's gem.
  const auto last = json::Parse<Super777ChooseItemMiniGameResultContent>(R"({"itx":2,"iid":5,"wcoin":0,"rd":[]})");
  ASSERT_TRUE(last);
  EXPECT_TRUE(last->rd);
  EXPECT_TRUE(FitsBoard(*last));
}

}  // namespace
}  // namespace ZUVI::XARN::SUPER777
