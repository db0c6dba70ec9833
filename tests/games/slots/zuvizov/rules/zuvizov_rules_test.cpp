// ZuvIzov's records, symbols, hero columns and the wild change of free spins.
#include <gtest/gtest.h>

#include "games/slots/zuvizov/rules/zuvizov_rules.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

TEST(ZuvIzovRecords, ReadTheFirstInfoAndASpinWithoutRawReels) {
  const auto first = json::Parse<ZuvIzovApplyFirstSlotInfoContent>(
      R"({"cmd":7,"mb":0,"ifs":{"fstyp":2,"fs":7,"bm":25000,"ddc":"1,2,3,4,5"},"ing":{"micoin":8000000000,"migp":40,"migpmx":40}})");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ifs.fstyp, 2);
  // The amount 8,000,000,000 does not fit in 32 bits, so this also holds micoin to a wider integer
  // type.
  EXPECT_EQ(first->ing.micoin, 8'000'000'000);

  const auto spin = json::Parse<ZuvIzovSpinSlotResultContent>(
      R"({"cmd":9,"c":500,"scl":1,"fs":0,"tr":["6,7,8","6,7,8","6,7,8","1,2,3","100,4,5"],"extra":1})");
  ASSERT_TRUE(spin);
  // Without a "trr" key the optional stays empty, and ReadSpinBoards then uses the final reels for
  // the raw board too. The two boards are equal, so WildChanges has nothing to list.
  EXPECT_FALSE(spin->trr);
  Random random;
  const auto boards = ReadSpinBoards(*spin, random);
  ASSERT_TRUE(boards);
  EXPECT_EQ(boards->raw, boards->final);
  // Each string is one reel read from the top, and At takes reel then row: the 100 that opens the
  // fifth string lands at reel 4, row 0.
  EXPECT_EQ(boards->final.At(4, 0), kJackpot);
  EXPECT_TRUE(WildChanges(*boards).empty());
}

TEST(ZuvIzovRecords, RefuseReelsThatNameNoSymbol) {
  ZuvIzovSpinSlotResultContent spin;
  spin.tr = {"6,7,8", "6,7,8", "6,7,8", "6,7,8", "6,7,8"};
  Random random;
  // The good spin is read first, so each refusal below can only come from the one reel that was
  // replaced.
  EXPECT_TRUE(ReadSpinBoards(spin, random));
  // 0 and 16 name no symbol, a reel needs exactly three cells, and letters are not numbers. One
  // bad reel refuses the whole spin.
  for (const std::string bad : {"6,7,0", "6,7,16", "6,7", "6,7,8,9", "a,b,c"}) {
    spin.tr[2] = bad;
    EXPECT_FALSE(ReadSpinBoards(spin, random)) << bad;
  }
  spin.tr[2] = "6,7,8";
  // Raw reels may be absent, but when present they must be complete: one reel instead of five is
  // refused even though tr is good again.
  spin.trr = std::vector<std::string>{"6,7,8"};
  EXPECT_FALSE(ReadSpinBoards(spin, random));
}

TEST(ZuvIzovRules, TheWildChangeIsWhatDiffersAndAChanceCellStaysPut) {
  ZuvIzovSpinSlotResultContent spin;
  // tr holds the reels after the change and trr those before it. Reel 0 goes from 9 to 1 in row 0
  // and reel 1 from 3 to 1 in row 1, which gives the cells {0,0} and {1,1}. The -1 cell must come
  // out the same on both boards, or it could be listed as a change that never happened.
  spin.tr = {"1,7,-1", "6,1,8", "6,7,8", "6,7,8", "100,7,8"};
  spin.trr = std::vector<std::string>{"9,7,-1", "6,3,8", "6,7,8", "6,7,8", "100,7,8"};
  Random random(3);
  const auto boards = ReadSpinBoards(*&spin, random);
  ASSERT_TRUE(boards);
  EXPECT_EQ(WildChanges(*boards), (std::vector<SLOTS::Cell>{{0, 0}, {1, 1}}));
  EXPECT_EQ(boards->raw.At(0, 2), boards->final.At(0, 2));
  EXPECT_EQ(boards->final.At(4, 0), kJackpot);
}

TEST(ZuvIzovRules, TheConfiguredLinesAndTheirPays) {
  const XarnGamesConfig config;
  const auto lines = PayLinesOf(config.ZuvIzov.Lines);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 25u);
  EXPECT_EQ((*lines)[0].rows, (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ((*lines)[3].rows, (std::vector<int>{0, 1, 2, 1, 0}));
  EXPECT_EQ((*lines)[24].rows, (std::vector<int>{2, 0, 2, 0, 2}));
  // A line names one row per reel, and with three rows only 0 to 2 exist. The 4 makes the whole
  // list unusable, not just that reel.
  const std::vector<std::vector<int>> offTheReels{{1, 2, 4, 2, 1}};
  EXPECT_FALSE(PayLinesOf(offTheReels));

  // A wild-led hero run pays as the hero; the jackpot and the scatter have no line pay.
  SLOTS::Board board(5, 3, 9);
  board.Set(0, 1, kWild);
  board.Set(1, 1, 3);
  board.Set(2, 1, 3);
  // Only the first line, the middle row, is evaluated. It reads wild, 3, 3, 9, 9, so the run stops
  // at three and pays as three of symbol 3.
  const auto wins = SLOTS::EvaluateLines(board, std::span(*lines).first(1), ZuvIzovLineRules(), ZuvIzovPayTable());
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0].symbol, 3);
  EXPECT_EQ(wins[0].multiplier, ZuvIzovPayTable().PayOf(3, 3));
  EXPECT_EQ(ZuvIzovPayTable().PayOf(kJackpot, 5), ZuvIzovPayTable().PayOf(kWild, 5));
  EXPECT_EQ(ZuvIzovPayTable().PayOf(kScatter, 3), 0);
  EXPECT_TRUE(FindFreeSpinType(kDefaultFreeSpinType));
  EXPECT_FALSE(FindFreeSpinType(0));
}

TEST(ZuvIzovRules, HeroColumns) {
  struct Case {
    HeroWins wins;
    std::array<HeroColumn, kReels> columns;
  };
  // In a column the first number is the picture's shape and the second its hero: 1 covers rows
  // 0-1, 2 rows 1-2, 3 a whole reel and 4 two whole reels side by side. Pairing goes from the left
  // and uses up both reels, so in the fourth case reels 1 and 2 share one picture, reel 2 stays
  // blank and reel 3 stands alone. Equal heroes that are not adjacent, as in 2, 0, 2, make no
  // picture.
  const Case cases[] = {
      {{{{2, 3, 3}}}, {{{2, 3}}}},                     // rows 1-2 share a hero
      {{{{4, 4, 0}}}, {{{1, 4}}}},                     // rows 0-1
      {{{{2, 2, 2}, {3, 3, 3}}}, {{{4, 2}, {0, 0}}}},  // two whole reels make one picture
      {{{{0, 0, 0}, {2, 2, 2}, {2, 2, 2}, {3, 3, 3}}}, {{{}, {4, 2}, {}, {3, 3}}}},
      {{{{2, 0, 2}, {2, 3, 4}}}, {{{}, {}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(HeroColumns(c.wins), c.columns);
}

}  // namespace
}  // namespace ZUVI::XARN::ZUVIZOV
