// ThanTai's records and the checks an answer passes, its lines and what they pay, and the tower's floors.
#include <gtest/gtest.h>

#include "games/slots/thantai/rules/thantai_rules.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::THANTAI {
namespace {

// Fills in the reels alone. The other fields keep their defaults, so a test changes only the field
// it is about.
ThanTaiSpinSlotResultContent Result(std::vector<std::string> tr) {
  ThanTaiSpinSlotResultContent record;
  record.tr = std::move(tr);
  return record;
}

TEST(ThanTaiRecords, ASpinRequestCarriesTheLineCountAndTheResultItsReels) {
  EXPECT_EQ(json::Serialize(json::ToValue(SLOTS::SpinRequestContent{.bm = 3000, .ddc = 30})),
            R"({"bm":3000,"ddc":30})");
  EXPECT_EQ(json::Serialize(json::ToValue(ThanTaiChooseItemMiniGameContent{.itx = 4})), R"({"itx":4})");
  // Here the lines come as a list in a string, and its six entries give 6 lines, while the spin
  // request above sends the count as a number.
  const auto first =
      json::Parse<ThanTaiApplyFirstSlotInfoContent>(R"({"cmd":7,"mb":0,"ifs":{"fs":3,"bm":6000,"ddc":"1,2,3,4,5,6"}})");
  ASSERT_TRUE(first);
  const auto info = CheckFirstInfo(*first);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->lines, 6);
  EXPECT_EQ(info->total, 6000);
  EXPECT_EQ(info->freeSpins, 3);

  const auto spin = json::Parse<ThanTaiSpinSlotResultContent>(
      R"({"cmd":9,"c":5000000000,"fs":0,"hf4c":true,"bnl":1,"tr":["1,2,3","4,5,6","7,8,9","10,11,12","13,100,-1"],"rd":[]})");
  ASSERT_TRUE(spin);
  // A fixed seed makes the symbol drawn for the -1 cell the same on every run.
  Random random(7);
  const SpinCheck check = CheckSpinResult(*spin, random);
  ASSERT_TRUE(check.spin) << check.refused;
  const SLOTS::Board& board = check.spin->board;
  // The reels' ids are one above the board's symbols, so 1, 2 and 3 land as wild, scatter and
  // bonus; 100 is the jackpot and is mapped on its own.
  EXPECT_EQ(board.At(0, 0), kWild);
  EXPECT_EQ(board.At(0, 1), kScatter);
  EXPECT_EQ(board.At(0, 2), kBonus);
  EXPECT_EQ(board.At(4, 1), kJackpot);
  // The empty cell shows one of the wild to the queen.
  EXPECT_GE(board.At(4, 2), 0);
  EXPECT_LE(board.At(4, 2), 9);
  // Five billion is past the range of 32 bits, so the win has to stay a 64-bit number from the
  // parse to the check.
  EXPECT_EQ(check.spin->coinWin, 5'000'000'000);
  EXPECT_TRUE(check.spin->wins.empty()) << "the server's hold flag alone holds no reels";
}

TEST(ThanTaiRecords, AMalformedAnswerIsRefusedWithItsReason) {
  const std::vector<std::string> good{"4,4,4", "5,5,5", "6,6,6", "7,7,7", "8,8,8"};
  struct Case {
    const char* what;
    std::function<void(ThanTaiSpinSlotResultContent&)> spoil;
  };
  // Each case breaks one thing in an otherwise good answer, so a refusal can only come from that
  // one.
  const Case cases[] = {
      {"four reels", [](auto& r) { r.tr.pop_back(); }},
      {"a short reel", [](auto& r) { r.tr[1] = "4,4"; }},
      {"a word for a symbol", [](auto& r) { r.tr[2] = "4,x,4"; }},
      {"an unknown symbol", [](auto& r) { r.tr[3] = "4,14,4"; }},
      {"line 0", [](auto& r) { r.rd = {{.id = 0, .sbid = 4, .wcoin = 10}}; }},
      {"line 31", [](auto& r) { r.rd = {{.id = 31, .sbid = 4, .wcoin = 10}}; }},
      {"a line of no symbol", [](auto& r) { r.rd = {{.id = 1, .sbid = 55, .wcoin = 10}}; }},
      {"a line that takes", [](auto& r) { r.rd = {{.id = 1, .sbid = 4, .wcoin = -1}}; }},
      {"a win that takes", [](auto& r) { r.c = -5; }},
      {"owed spins below none", [](auto& r) { r.fs = -1; }},
  };
  Random random;
  ThanTaiSpinSlotResultContent record = Result(good);
  record.rd = {{.id = 30, .sbid = 100, .wcoin = 0}};
  EXPECT_TRUE(CheckSpinResult(record, random).spin);
  for (const Case& each : cases) {
    ThanTaiSpinSlotResultContent spoilt = Result(good);
    each.spoil(spoilt);
    const SpinCheck check = CheckSpinResult(spoilt, random);
    EXPECT_FALSE(check.spin) << each.what;
    EXPECT_FALSE(check.refused.empty()) << each.what;
  }

  for (const char* first :
       {R"({"mb":1})", R"({"ifs":{"fs":-1,"bm":0,"ddc":""}})", R"({"ifs":{"fs":0,"bm":10,"ddc":"1,x"}})",
        R"({"ifs":{"fs":0,"bm":10,"ddc":"1,31"}})", R"({"ifs":{"fs":0,"bm":-10,"ddc":"1"}})"}) {
    const auto record = json::Parse<ThanTaiApplyFirstSlotInfoContent>(first);
    // Each of these texts parses into a record, even the one without the inner object. It is the
    // check after the parse that has to refuse them.
    ASSERT_TRUE(record) << first;
    EXPECT_FALSE(CheckFirstInfo(*record)) << first;
  }
  const auto fresh = json::Parse<ThanTaiApplyFirstSlotInfoContent>(R"({"ifs":{"fs":0,"bm":0,"ddc":""}})");
  ASSERT_TRUE(fresh);
  // An empty list with a bet of 0 is accepted and gives 0 lines, unlike a list with a bad entry,
  // which is refused.
  EXPECT_EQ(CheckFirstInfo(*fresh)->lines, 0) << "a new player has no last spin";
}

TEST(ThanTaiRules, LinesAreTracedFromTheLeftWithWildsStandingIn) {
  const auto lines = ThanTaiPayLines(XarnGamesConfig().ThanTai.Lines);
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[0].rows, (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ((*lines)[29].rows, (std::vector<int>{0, 1, 2, 0, 1}));
  constexpr int kA = 7, kB = 8;
  struct Case {
    std::vector<int> middle;
    int count;
    bool wins;
  };
  // The count is the length of the run from the left. Wild, wild, A, A, B gives 4 because the
  // wilds count as A and B ends the run. Scatter, bonus and jackpot end a run even next to a wild,
  // and a scatter on the first reel leaves a count of 0.
  const Case cases[] = {
      {{kWild, kWild, kA, kA, kB}, 4, true},   {{kWild, kWild, kWild, kWild, kWild}, 5, true},
      {{kA, kScatter, kA, kA, kA}, 1, false},  {{kScatter, kA, kA, kA, kA}, 0, false},
      {{kWild, kBonus, kA, kA, kA}, 1, false}, {{kA, kA, kJackpot, kA, kA}, 2, false},
  };
  for (const Case& each : cases) {
    SLOTS::Board board(kReels, kRows, kB + 1);
    // Only the middle row is filled, because the line traced below passes through row 1 on every
    // reel.
    for (int column = 0; column < kReels; ++column) board.Set(column, 1, each.middle[column]);
    const SLOTS::LineWin run = SLOTS::TraceLine(board, (*lines)[0], ThanTaiLineRules());
    EXPECT_EQ(run.count, each.count);
    EXPECT_EQ(SLOTS::Wins(run, ThanTaiLineRules()), each.wins);
  }
  EXPECT_EQ(ThanTaiPayTable().PayOf(kA, 3), 5);
  EXPECT_EQ(ThanTaiPayTable().PayOf(kScatter, 5), 0);
  EXPECT_EQ(SLOTS::PaysText(ThanTaiPayTable(), kA, kReels, 3), "5 - x100\n4 - x20\n3 - x5");
  // The scatter pays nothing at any length, so its text has no rows at all instead of rows of
  // zeros.
  EXPECT_EQ(SLOTS::PaysText(ThanTaiPayTable(), kScatter, kReels, 3), "");
  EXPECT_EQ(ConvertItemIdToStringText(0), "NOT FOUND");
  EXPECT_EQ(ConvertItemIdToStringText(14), "imgNoHu");
  EXPECT_EQ(ConvertItemIdToStringText(15), "NOT FOUND");
}

TEST(ThanTaiRules, TheResultTextGroupsLinesBySymbolInTheServersOrder) {
  const std::vector<SLOTS::ResultWin> wins{{3, 8, 50}, {1, 100, 0}, {7, 8, 50}};
  EXPECT_EQ(ResultLinesText(wins), "imgA LINE: 3,7\nimgNoHu LINE: 1\n");
  EXPECT_EQ(ResultLinesText({}), "");
  EXPECT_EQ(ResultLineGroups(wins), (std::vector<ResultLineGroup>{{7, "3,7"}, {kJackpot, "1"}}));
}

TEST(ThanTaiTower, TwoArrowsClimbAPairEndsAndTheTopFloorHolds) {
  Floor floor(kPeaches);
  const auto open = [&](int index, int number) { floor[index] = {.open = true, .number = number}; };
  open(0, 5);
  open(3, 7);
  EXPECT_FALSE(MatchOf(floor));
  open(1, kArrow);
  EXPECT_FALSE(CanGoNextFloor(floor));
  EXPECT_FALSE(MatchOf(floor)) << "one arrow is no number";
  open(6, 7);
  // The second 7, at index 6, completes the pair; the single 5 and the arrow do not disturb it.
  EXPECT_EQ(MatchOf(floor), 7);
  open(8, kArrow);
  EXPECT_TRUE(CanGoNextFloor(floor));
  // A closed peach is closed whatever its number says, a thousand too.
  Floor closed(kPeaches, Peach{.open = false, .number = 1000});
  EXPECT_FALSE(MatchOf(closed));
  closed[2] = {.open = true, .number = 1000};
  closed[4] = {.open = true, .number = 1000};
  EXPECT_EQ(MatchOf(closed), 1000);
  EXPECT_EQ(NextFloor(0), 1);
  // The top floor is its own next floor, which keeps the index within the tower.
  EXPECT_EQ(NextFloor(kFloors - 1), kFloors - 1);
  EXPECT_TRUE(FitsBoard({.itx = 8}));
  EXPECT_FALSE(FitsBoard({.itx = 9}));
  EXPECT_FALSE(FitsBoard({.itx = -1}));
  // A list of numbers has to cover the whole floor, so two entries are refused, while the pick of
  // index 8 above passes without any list.
  EXPECT_FALSE(FitsBoard({.itx = 0, .rd = {1, 2}}));
}

}  // namespace
}  // namespace ZUVI::XARN::THANTAI
