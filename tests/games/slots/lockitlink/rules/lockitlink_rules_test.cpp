// LockItLink's rules by table: what an answer must hold, how the reels show a board, which cells a win lights, the
// short amounts on the hearts, and the round's totals over free spins and the hold-and-respin round.
#include <gtest/gtest.h>

#include "games/slots/lockitlink/rules/lockitlink_rules.h"

namespace ZUVI::XARN::LOCKITLINK {
namespace {

using SLOTS::Board;
using SLOTS::Cell;

// Hand-written server records and small boards go through the rules, and the results are compared
// with expected values. Boards are listed reel by reel with the first row first, and the first
// reel's length sets the row count for the rest. The answer tests start from one acceptable record
// and change a single part, so an outcome can be tied to that part. The round and news tests drive
// one object through a sequence of calls; each expectation there depends on the calls before it,
// so their order matters.
Board Columns(std::vector<std::vector<int>> columns) {
  Board board(static_cast<int>(columns.size()), static_cast<int>(columns[0].size()));
  for (int column = 0; column < board.columns(); ++column) {
    for (int row = 0; row < board.rows(); ++row) board.Set(column, row, columns[column][row]);
  }
  return board;
}

// The parts agree with each other: the three wins add up to c (100 + 50 + 150 = 300), and the
// non-zero values in drws sit on the cells where tr has 12 and 13. Symbols 14 and 100 are both
// present so that one record covers both spellings of the jackpot. A change here affects every
// test that copies it.
LockItLinkSpinResultContent Result() {
  return {
      .c = 300,
      .fs = 0,
      .rd = {{.id = 1, .sbid = 5, .wcoin = 100}, {.id = 2, .sbid = 8, .wcoin = 50}, {.id = 3, .sbid = 5, .wcoin = 150}},
      .tr = {"1,5,12", "5,3,4", "5,13,7", "14,9,10", "100,6,11"},
      .drws = {"0,0,3", "0,0,0", "0,5,0", "0,0,0", "0,0,0"}};
}

TEST(Answers, ASpinIsReadByItsSymbolsValuesAndWinsBySymbol) {
  Random random;
  const Checked<LockItLinkSpin> checked = CheckSpin(Result(), random);
  // This has to be an ASSERT, because the next line dereferences the value.
  ASSERT_TRUE(checked.value) << checked.refused;
  const LockItLinkSpin& spin = *checked.value;
  // At takes the reel first and then the row, so (0, 2) is the third number of the first text, 12.
  EXPECT_EQ(spin.symbols.At(0, 0), kWild);
  EXPECT_EQ(spin.symbols.At(0, 2), kRedHeart);
  EXPECT_EQ(spin.symbols.At(2, 1), kGoldenHeart);
  EXPECT_EQ(spin.symbols.At(3, 0), kJackpot) << "14 is the jackpot";
  EXPECT_EQ(spin.symbols.At(4, 0), kJackpot) << "and so is 100";
  EXPECT_EQ(spin.values.At(2, 1), 5);
  // Two wins of the watch (id 5) are one group of two lines.
  EXPECT_EQ(spin.groups, (std::vector<SLOTS::SymbolGroup>{{4, 2, 250}, {7, 1, 50}}));

  // A -1 in tr marks an empty cell, which is filled from the random source. Only the range of the
  // drawn symbol can be checked, not its exact value.
  LockItLinkSpinResultContent empty = Result();
  empty.tr[1] = "-1,3,4";
  const Checked<LockItLinkSpin> drawn = CheckSpin(empty, random);
  ASSERT_TRUE(drawn.value);
  EXPECT_GE(drawn.value->symbols.At(1, 0), kFirstNormal) << "a cell left empty shows a plain symbol";
  EXPECT_LE(drawn.value->symbols.At(1, 0), kLastNormal);
}

// The numeric limits are tried at one past their maximum, so raising a constant moves its case
// along with it.
TEST(Answers, AMalformedOrUnboundedSpinIsRefused) {
  const struct {
    const char* why;
    void (*spoil)(LockItLinkSpinResultContent&);
  } cases[] = {
      {"four reels", [](auto& r) { r.tr.pop_back(); }},
      {"a short reel", [](auto& r) { r.tr[2] = "5,13"; }},
      {"no symbol 0", [](auto& r) { r.tr[0] = "0,5,12"; }},
      {"no symbol 15", [](auto& r) { r.tr[0] = "15,5,12"; }},
      {"a value below nothing", [](auto& r) { r.drws[0] = "0,-3,0"; }},
      {"a short value board", [](auto& r) { r.drws.pop_back(); }},
      {"a win of no symbol", [](auto& r) { r.rd[0].sbid = 0; }},
      {"a win below nothing", [](auto& r) { r.rd[0].wcoin = -1; }},
      {"too many wins", [](auto& r) { r.rd.resize(kMostWins + 1); }},
      {"a loss", [](auto& r) { r.c = -5; }},
      {"endless free spins", [](auto& r) { r.fs = kMostFreeSpins + 1; }},
      {"endless respins", [](auto& r) { r.migp = kMostRespins + 1; }},
  };
  // Each case spoils a fresh record, so no damage carries over to the next one. A refusal must
  // also bring a reason, since callers print it.
  for (const auto& c : cases) {
    LockItLinkSpinResultContent record = Result();
    c.spoil(record);
    Random random;
    const Checked<LockItLinkSpin> checked = CheckSpin(record, random);
    EXPECT_FALSE(checked.value) << c.why;
    EXPECT_FALSE(checked.refused.empty()) << c.why;
  }
}

// The locked board has its own reading of the numbers: 12 and 13 are hearts as in a spin, but 0 is
// allowed and means that nothing is locked there.
TEST(Answers, TheRoundsBoardsAndTheEntryInformation) {
  const LockItLinkBonusStartContent start{.migp = 3,
                                          .migpmx = 3,
                                          .btr = {"0,0,12", "0,0,0", "0,13,0", "0,0,0", "0,0,0"},
                                          .drws = {"0,0,2", "0,0,0", "0,4,0", "0,0,0", "0,0,0"}};
  const Checked<LockItLinkBonus> bonus = CheckBonusStart(start);
  ASSERT_TRUE(bonus.value) << bonus.refused;
  EXPECT_EQ(bonus.value->locked.At(0, 2), kRedHeart);
  EXPECT_EQ(bonus.value->locked.At(2, 1), kGoldenHeart);
  // A 0 in btr becomes -1, the mark of a free cell that the round's boards use too.
  EXPECT_EQ(bonus.value->locked.At(1, 1), -1);
  // The same 100 passes as a jackpot in a spin, so the two boards cannot share one symbol check.
  LockItLinkBonusStartContent jackpotId = start;
  jackpotId.btr[4] = "100,0,0";
  EXPECT_FALSE(CheckBonusStart(jackpotId).value) << "100 is no value of the locked board";
  LockItLinkBonusStartContent markers = start;
  markers.migpmx = kMostRespins + 1;
  EXPECT_FALSE(CheckBonusStart(markers).value);
  // Both boards are the ones accepted above; what differs is the negative win.
  EXPECT_FALSE(CheckRespin({.c = -1, .btr = start.btr, .drws = start.drws}).value);

  EXPECT_FALSE(CheckFirstInfo({}).has_value()) << "no spin part, nothing to restore";
  EXPECT_FALSE(CheckFirstInfo({.ifs = LockItLinkSpinInfo{.bm = 10, .fs = -1}}).has_value());
  // The restored amount comes from bm and the spins owed from fs.
  const std::optional<FirstInfo> info = CheckFirstInfo({.ifs = LockItLinkSpinInfo{.ddc = "1,2", .bm = 20, .fs = 4}});
  ASSERT_TRUE(info);
  EXPECT_EQ(info->amount, 20);
  EXPECT_EQ(info->freeSpins, 4);
}

// On the first reel the top wild stays and both cells below it are redrawn, even the second wild.
// On the second reel only the 7 under the wild is redrawn. The third reel has no wild and keeps
// its symbols.
TEST(Reels, AWildStandsOverTheCellsBelowIt) {
  Random random;
  const Board shown = ShownBoard(Columns({{kWild, 6, kWild}, {6, kWild, 7}, {6, 7, 8}}), random);
  EXPECT_EQ(shown.At(0, 0), kWild);
  // The replacements are random, so the check is that each is a plain symbol; this also proves
  // that the wild at (0, 2) is gone.
  for (const Cell cell : {Cell{0, 1}, Cell{0, 2}, Cell{1, 2}}) {
    const int symbol = shown.At(cell.column, cell.row);
    EXPECT_TRUE(symbol >= kFirstNormal && symbol <= kLastNormal) << cell.column << "," << cell.row;
  }
  EXPECT_EQ(shown.At(1, 0), 6) << "a cell above a wild keeps its symbol";
  EXPECT_EQ(shown.At(1, 1), kWild);
  EXPECT_EQ(shown.Column(2)[2], 8);
}

// In the first case symbol 5 lights on reel 0, the wild stands in on reel 1, and both 5s light on
// reel 2. Reel 3 has neither, so the 5 on reel 4 stays dark.
TEST(Wins, AGroupLightsItsRunOfReelsFromTheLeft) {
  const struct {
    const char* shape;
    Board board;
    std::vector<Cell> cells;
  } cases[] = {
      {"a run with a wild",
       Columns({{5, 6, 7}, {8, kWild, 9}, {9, 5, 5}, {6, 7, 8}, {5, 6, 7}}),
       {{0, 0}, {1, 1}, {2, 1}, {2, 2}}},
      {"a gap ends it", Columns({{5, 6, 7}, {8, 9, 9}, {5, 6, 7}, {6, 7, 8}, {6, 7, 8}}), {{0, 0}}},
      {"none on the first reel", Columns({{6, 6, 7}, {5, 9, 9}, {5, 6, 7}, {6, 7, 8}, {6, 7, 8}}), {}},
  };
  // The vectors are compared in order, so cells must come out reel by reel and, within a reel, by
  // row.
  for (const auto& c : cases) EXPECT_EQ(GroupCells(c.board, 5), c.cells) << c.shape;
}

// The bound is inclusive: 5 × 250 = 1250 is big and 1249 is not. With a multiple of 0 the bound
// would be 0 as well, so a win of nothing has to be ruled out separately.
TEST(Round, ABigWinStartsAtExactlyItsMultipleOfTheStake) {
  EXPECT_EQ(SizeOfWin(1250, 250, 5), WinSize::Big);
  EXPECT_EQ(SizeOfWin(1249, 250, 5), WinSize::Normal);
  EXPECT_EQ(SizeOfWin(0, 250, 0), WinSize::None) << "nothing won is no big win, whatever the multiple";
}

TEST(Reels, TheReelsRightOfTheFirstHeartSpinLonger) {
  // The first reel stops at 2 and each further one 0.25 later; 0.5 is the extra wait per reel
  // after a heart. These times are exact in binary, so comparing doubles for equality works here.
  const auto stops = [](std::vector<std::vector<int>> columns) { return StopsOf(Columns(columns), 2, 0.25, 0.5); };
  EXPECT_EQ(stops({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}}),
            (std::vector<double>{2, 2.25, 2.5, 2.75, 3}));
  // The first heart is on reel 1, so reels 2, 3 and 4 wait one, two and three times 0.5. The extra
  // wait builds up, which keeps the stops in order.
  EXPECT_EQ(stops({{2, 3, 4}, {2, kRedHeart, 4}, {kGoldenHeart, 3, 4}, {2, 3, 4}, {2, 3, 4}}),
            (std::vector<double>{2, 2.25, 2.5 + 0.5, 2.75 + 1, 3 + 1.5}))
      << "the first heart sets the wait; a later one adds nothing";
  EXPECT_EQ(stops({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {kGoldenHeart, 3, 4}}),
            (std::vector<double>{2, 2.25, 2.5, 2.75, 3}))
      << "a heart on the last reel leaves no reel to wait on";
}

TEST(Round, AFreeRunCountsEverySpinOfItsOwnAndEndsWithThePaidSpinAfterIt) {
  LockItLinkRound round;
  round.Enter(0);
  const auto spin = [&](std::int64_t won, int freeSpins) {
    round.Spun({.won = won, .freeSpins = freeSpins}, 250, 5);
    return round.won();
  };
  EXPECT_EQ(spin(100, 3), 100) << "the spin that wins the run is a spin of its own";
  // Winning free spins and being in the run are separate states: the run begins with the next
  // spin, not with the one that won it.
  EXPECT_TRUE(round.wonFreeSpins());
  EXPECT_FALSE(round.inRun());
  EXPECT_EQ(spin(40, 2), 0) << "the run's first spin is left out of its total";
  EXPECT_TRUE(round.inRun());
  EXPECT_EQ(spin(60, 1), 60);
  EXPECT_EQ(spin(0, 0), 60) << "the last free spin closes the total";
  EXPECT_TRUE(round.inRun()) << "until the spin after it";
  EXPECT_EQ(spin(10, 0), 10);
  EXPECT_FALSE(round.inRun());

  // Entering again replaces the old state. Unlike a run won in play, a resumed one counts its
  // first spin, so 30 is the total at once.
  round.Enter(5);
  EXPECT_TRUE(round.inRun()) << "spins owed on entry resume their run";
  EXPECT_EQ(spin(30, 4), 30);
}

TEST(Round, TheRespinsRedrawOnlyWhenAValueGrewAndAWinEndsTheRound) {
  LockItLinkRound round;
  round.Enter(0);
  // Respins in a spin's answer only make the bonus due; BonusStarted is what turns it on.
  round.Spun({.respins = 3}, 250, 5);
  EXPECT_TRUE(round.bonusDue());
  Board locked(kReels, kRows, -1), values(kReels, kRows, 0);
  locked.Set(0, 2, kRedHeart);
  values.Set(0, 2, 2);
  round.BonusStarted({.locked = locked, .values = values, .respins = 3, .most = 3});
  EXPECT_TRUE(round.bonusOn());
  EXPECT_TRUE(round.valuesGrew()) << "the opening draws its borders";
  // The boards are unchanged and only the count falls from 3 to 2, so there is nothing to redraw.
  round.Respun({.locked = locked, .values = values, .respins = 2, .most = 3}, 250, 5);
  EXPECT_FALSE(round.valuesGrew());
  locked.Set(1, 2, kRedHeart);
  values.Set(1, 2, 4);
  // The new heart raises the value at (1, 2) from 0 to 4, which is what counts as growth.
  round.Respun({.locked = locked, .values = values, .respins = 3, .most = 3}, 250, 5);
  EXPECT_TRUE(round.valuesGrew());
  EXPECT_TRUE(round.bonusOn());
  // A count of 0 closes the round and clears both flags. The win of 1500 passes the bound of 5 ×
  // 250 = 1250, so it is big.
  round.Respun({.locked = locked, .values = values, .respins = 0, .most = 3, .won = 1500}, 250, 5);
  EXPECT_FALSE(round.bonusOn());
  EXPECT_FALSE(round.bonusDue());
  EXPECT_EQ(round.won(), 1500);
  EXPECT_EQ(round.size(), WinSize::Big);
}

TEST(News, EachLineStandsItsOwnTimeWhileTheOthersWait) {
  NewsQueue news(65);
  EXPECT_TRUE(news.Add("one"));
  EXPECT_FALSE(news.Add("two")) << "it waits behind the line on show";
  EXPECT_FALSE(news.Advance(64.9));
  // 64.9 + 0.2 passes the 65 a line stands for, so the waiting line takes over and is returned.
  // Its own time starts afresh, which is why it then needs 1 + 64 to end.
  EXPECT_EQ(news.Advance(0.2), "two");
  EXPECT_FALSE(news.Advance(1)) << "the next line is not dropped at the next frame";
  EXPECT_EQ(news.Advance(64), "");
  EXPECT_FALSE(news.showing());
  EXPECT_TRUE(news.Add("three"));
}

TEST(Bets, TheListAndItsStakes) {
  const LockItLinkBets bets({5, 10, 20, 50, 100, 200, 500});
  // The stake is 50 times the amount: 5 gives 250 and 500 gives 25,000.
  EXPECT_EQ(bets.Stake(0), 250);
  EXPECT_EQ(bets.Stake(6), 25'000);
  // Seven amounts have indexes 0 to 6. Index 7 yields 10, neither the first nor the last entry.
  EXPECT_EQ(bets.Amount(7), 10) << "past the list";
  EXPECT_EQ(bets.IndexOf(50), 3);
  EXPECT_FALSE(bets.IndexOf(7));
}

}  // namespace
}  // namespace ZUVI::XARN::LOCKITLINK
