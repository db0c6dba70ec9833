// Monopoly's rules by table: what an answer must hold, the stacks of its tall figures, the meters of its money, and the
// round's totals over free and extra free spins.
#include <gtest/gtest.h>

#include "games/slots/monopoly/rules/monopoly_rules.h"

namespace ZUVI::XARN::MONOPOLY {
namespace {

using SLOTS::Board;

// A full spin answer, parsed from JSON, is the base that the spin tests read or spoil one part at
// a time. Smaller records check the answers of the features, and a round object is led through
// free and extra spins to follow its total. The round carries its mode, its total and the spins
// owed from call to call, so the order of those calls is part of what is tested. The remaining
// tests cover the stacks, the money tables and the stakes.
MonopolySpinResultContent Result() {
  return *json::Parse<MonopolySpinResultContent>(R"({"tr":["1,6,6,7","3,3,8,9","13,2,10,11","100,12,6,7","4,4,4,4"],
    "c":500,"rd":[{"id":1,"sbid":6,"wcoin":300},{"id":2,"sbid":6,"wcoin":200}],
    "ttr":["0,1,0,0","0,0,3,0","0,0,0,0","8,0,0,0","0,0,0,6"],"ttc":{"1":1500,"3":200},"bgcp":9,"fs":0,"exfs":0,"tpfs":4})");
}

TEST(Answers, ASpinIsReadWithItsMoneyAndItsFeature) {
  Random random;
  const Checked<MonopolySpin> checked = CheckSpin(Result(), random);
  ASSERT_TRUE(checked.value) << checked.refused;
  const MonopolySpin& spin = *checked.value;
  EXPECT_EQ(spin.symbols.At(0, 0), kWild);
  EXPECT_EQ(spin.symbols.At(2, 0), kJackpot) << "13 is the jackpot";
  EXPECT_EQ(spin.symbols.At(3, 0), kJackpot) << "and so is 100";
  // The money board has the same layout as the symbols, so the 8 that opens its fourth text
  // belongs to the jackpot at (3, 0).
  EXPECT_EQ(spin.money.At(3, 0), kTotalMoney);
  EXPECT_EQ(spin.collected, (std::map<int, std::int64_t>{{1, 1500}, {3, 200}})) << "ttc keys are decimal texts";
  // Both wins name symbol 6, which the group holds as 5, counted from 0. Its amount is 300 + 200 =
  // 500.
  EXPECT_EQ(spin.groups, (std::vector<SLOTS::SymbolGroup>{{5, 2, 500}})) << "two wins of one symbol are one group";
  EXPECT_EQ(spin.feature, Feature::kPrizeStrip);
}

TEST(Answers, ACellLeftEmptyShowsAFillerWithNoMoney) {
  MonopolySpinResultContent record = Result();
  record.tr[3] = "-1,12,6,7";
  // The filler is drawn at random, so twenty seeds are tried; a single draw could land in the
  // range by chance.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    const Checked<MonopolySpin> checked = CheckSpin(record, random);
    ASSERT_TRUE(checked.value) << checked.refused;
    EXPECT_GE(checked.value->symbols.At(3, 0), kFillerFirst);
    EXPECT_LE(checked.value->symbols.At(3, 0), kFillerLast);
    EXPECT_EQ(checked.value->money.At(3, 0), 0) << "the money board's 8 is for no symbol";
  }
}

TEST(Answers, AMalformedOrUnboundedSpinIsRefused) {
  const struct {
    const char* why;
    void (*spoil)(MonopolySpinResultContent&);
  } cases[] = {
      {"three rows", [](auto& r) { r.tr[1] = "3,3,8"; }},
      {"four reels", [](auto& r) { r.tr.pop_back(); }},
      {"no symbol 14", [](auto& r) { r.tr[0] = "14,6,6,7"; }},
      {"a money kind of 9", [](auto& r) { r.ttr[0] = "9,0,0,0"; }},
      {"a short money board", [](auto& r) { r.ttr.pop_back(); }},
      {"collected money of kind 0", [](auto& r) { r.ttc[0] = 5; }},
      {"collected money below nothing", [](auto& r) { r.ttc[1] = -5; }},
      {"too many wins", [](auto& r) { r.rd.resize(kMostWins + 1); }},
      {"a loss", [](auto& r) { r.c = -1; }},
      {"endless extra spins", [](auto& r) { r.exfs = kMostSpins + 1; }},
  };
  // Every pass spoils its own copy. The money kinds are bounded on both sides here: 8 is accepted
  // in the base record while 9 is refused, and collected money may not use kind 0, although 0 is a
  // valid empty cell on the board.
  for (const auto& c : cases) {
    MonopolySpinResultContent record = Result();
    c.spoil(record);
    Random random;
    EXPECT_FALSE(CheckSpin(record, random).value) << c.why;
  }
}

TEST(Answers, TheFeaturesAnswersAreCheckedAtTheDoor) {
  // The chosen card counts from 0, so 4 is the last of five. Each card needs a value, and 7 is the
  // highest one allowed, one below the total that the money board may show.
  EXPECT_TRUE(CheckMoneyCards({.itx = 4, .rd = {1, 2, 3, 4, 7}}));
  EXPECT_FALSE(CheckMoneyCards({.itx = 5, .rd = {1, 2, 3, 4, 7}})) << "no sixth card";
  EXPECT_FALSE(CheckMoneyCards({.itx = 0, .rd = {1, 2, 3, 4}})) << "four values for five cards";
  EXPECT_FALSE(CheckMoneyCards({.itx = 0, .rd = {1, 2, 3, 4, 8}})) << "no face for the total";
  EXPECT_TRUE(CheckPrizeStrip({.sbid = 8}));
  EXPECT_FALSE(CheckPrizeStrip({.sbid = 2})) << "the strip has no 30";
  EXPECT_TRUE(CheckUtility({.micoin = 0, .wcoins = {100, 200, 300, 400}}));
  EXPECT_FALSE(CheckUtility({.micoin = 0, .wcoins = {100, 200}}));
  EXPECT_TRUE(CheckPickHand({.sbid = 1, .spii = 6}));
  EXPECT_FALSE(CheckPickHand({.sbid = 1, .spii = 7})) << "the wheel has six prizes";
  EXPECT_FALSE(CheckPickHand({.sbid = 4}));
  // Choice 3 passes without a wheel prize being given, and choice 4 is refused outright.
  EXPECT_TRUE(CheckPickHand({.sbid = 3}));

  EXPECT_FALSE(CheckFirstInfo({}).has_value());
  // The card's value is looked up by its index: itx 1 picks the second entry of rd, which is 5.
  const auto first =
      CheckFirstInfo({.ifs = MonopolySpinInfo{.fs = 3, .exfs = 2, .itx = 1, .rd = {1, 5, 2, 2, 3}, .bm = 800}});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->card, 1);
  EXPECT_EQ(first->cardValue, 5);
  // Index 7 is past the two values given. Only the card is dropped; the rest of the record is
  // still accepted, so the free spins can be restored.
  const auto off = CheckFirstInfo({.ifs = MonopolySpinInfo{.fs = 3, .itx = 7, .rd = {1, 5}}});
  ASSERT_TRUE(off);
  EXPECT_FALSE(off->card) << "a card past its values is none";
}

TEST(Board, TallFiguresStackDownTheirReel) {
  Board board(2, 4);
  const int cells[2][4] = {{2, 2, 6, 2}, {4, 4, 4, 4}};
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 4; ++row) board.Set(column, row, cells[column][row]);
  }
  // A stack reads as reel, first row, height, symbol. On the first reel the 6 splits the 2s into a
  // stack of two from row 0 and a stack of one at row 3, and the 6 itself, not being a tall
  // figure, makes no stack.
  EXPECT_EQ(Stacks(board), (std::vector<Stack>{{0, 0, 2, 2}, {0, 3, 1, 2}, {1, 0, 4, 4}}));
}

TEST(Money, MetersAndValues) {
  EXPECT_EQ(MeterOf(1), 0);
  // Meters are numbered without a gap for the kind that has none, so kind 6 is on meter 4 and not
  // 5. Take the index from MeterOf rather than computing it from the kind.
  EXPECT_EQ(MeterOf(6), 4);
  EXPECT_FALSE(MeterOf(2)) << "the 30 has no meter";
  EXPECT_FALSE(MeterOf(7));
  // Having a value does not imply having a meter: kind 7 is worth 1000 but has none, and the total
  // has no value of its own.
  EXPECT_EQ(MoneyValue(7), 1000);
  EXPECT_EQ(MoneyValue(kTotalMoney), 0);
}

TEST(Round, TheFreeTotalCountsItsFirstSpinAndExtraSpinsStopWhenNoneAreOwed) {
  MonopolyRound round;
  round.Enter(0, 0);
  round.Spun({.won = 100, .freeSpins = 8});
  EXPECT_EQ(round.won(), 100);
  EXPECT_FALSE(round.SpinOwed()) << "free spins are owed from the money cards on";
  round.EnterFreeMode();
  EXPECT_TRUE(round.SpinOwed());
  // The 40 is left out and the total restarts at 0; the next spin's 60 is the first to count.
  round.Spun({.won = 40, .freeSpins = 7});
  EXPECT_EQ(round.won(), 0) << "the run's total starts at nothing, without the first free spin";
  round.Spun({.won = 60, .freeSpins = 6, .feature = Feature::kExtraSpins});
  EXPECT_EQ(round.won(), 60);
  // Extra spins run inside the free run and add to the same total, 60 + 5 + 5 = 70. The free spins
  // stay at 6 meanwhile, so the run can go on from there.
  round.EnterExtraMode();
  round.AddExtraSpins(2);
  round.Spun({.won = 5, .freeSpins = 6, .extraSpins = 1});
  round.Spun({.won = 5, .freeSpins = 6, .extraSpins = 0});
  round.LeaveExtraMode();
  EXPECT_EQ(round.won(), 70);
  // With the extra mode left and the free spins at 0, neither kind is owed.
  round.SetFreeSpins(0);
  EXPECT_FALSE(round.SpinOwed()) << "no spin after the last one with none owed";
  // Once the free mode has ended, the next spin replaces the total of 70 with its own win.
  round.EndFreeMode();
  round.Spun({.won = 7});
  EXPECT_EQ(round.won(), 7);
}

TEST(Bets, TheStakeIsFortyTimesTheAmount) {
  const MonopolyBets bets({5, 10, 20, 50, 100, 200});
  EXPECT_EQ(bets.Stake(0), 200);
  // Indexes on either side of the list, -1 and 6, give the stake of the first amount, 5 × 40 =
  // 200, rather than that of the nearest end.
  EXPECT_EQ(bets.Stake(-1), 200);
  EXPECT_EQ(bets.Stake(6), 200);
  // The search goes by stake and not by amount: 8000 / 40 = 200 is entry 5, while 250 matches no
  // entry.
  EXPECT_EQ(bets.IndexOfStake(8000), 5);
  EXPECT_FALSE(bets.IndexOfStake(250));
}

}  // namespace
}  // namespace ZUVI::XARN::MONOPOLY
