/*
 * Feeds hand-written result and history texts to the dice table's parsers and checks what
 * survives, then counts finished rounds by parity, size and face. Unreadable pieces are dropped
 * one by one, so a broken player does not cost the winners or the dice.
 */
#include <gtest/gtest.h>

#include "games/table/taixiu/taixiu_panels.h"
#include "games/table/taixiu/taixiu_result.h"

namespace ZUVI::XARN::TaiXiu {
namespace {

TEST(TaiXiuResult, TheEndResultGivesPlayersWinnersAndDice) {
  // `#` separates players, winners and dice; `@` separates one player's bets. The comma after the
  // winner 3 adds no second winner.
  const TaiXiuEndResult result = PareDataResult("7,Ann,2000,1000,3:1000@5:500#3,#4,5,6");
  ASSERT_EQ(result.listResultUserInfo.size(), 1u);
  EXPECT_EQ(result.listResultUserInfo[0].listResultHistory.size(), 2u);
  EXPECT_EQ(result.listItemTrung, (std::vector<int>{3}));
  EXPECT_EQ(result.listKQLacXiNgau, (Dice{4, 5, 6}));
}

TEST(TaiXiuResult, WhatCannotBeReadIsLeftOut) {
  const struct {
    const char* rmi;
    std::size_t players;
    std::size_t winners;
    bool dice;
  } rows[] = {
      {"", 0, 0, false},
      {"#1,3#2,2,2", 0, 2, true},          // nobody bet
      {"x,y#1#2,2", 0, 1, false},          // a broken player and two dice
      {"7,Ann,5,0#1#9,1,1", 1, 1, false},  // a face of 9
      {"7,Ann,5,0", 1, 0, false},          // no more parts
      {"7,Ann,5,0#a,,4#1,2,3#77", 1, 1, true},
  };
  // A set of dice is taken whole or not at all, while winners are filtered singly: `a,,4` leaves
  // just 4.
  for (const auto& row : rows) {
    const TaiXiuEndResult result = PareDataResult(row.rmi);
    EXPECT_EQ(result.listResultUserInfo.size(), row.players) << row.rmi;
    EXPECT_EQ(result.listItemTrung.size(), row.winners) << row.rmi;
    EXPECT_EQ(result.listKQLacXiNgau.has_value(), row.dice) << row.rmi;
  }
}

TEST(TaiXiuResult, AHistoryTextGivesTheDiceAfterTheBar) {
  EXPECT_EQ(ParseHistoryDice("123|2,2,5"), (Dice{2, 2, 5}));
  EXPECT_FALSE(ParseHistoryDice("2,2,5"));
  EXPECT_FALSE(ParseHistoryDice("1|2,2"));
}

TEST(TaiXiuStatistics, EachRoundCountsOnceForParityAndSize) {
  const struct {
    Dice dice;
    int chan, le, tai, xiu, bao;
  } rows[] = {{{4, 3, 3}, 1, 0, 0, 1, 0}, {{5, 4, 2}, 0, 1, 1, 0, 0}, {{2, 2, 2}, 1, 0, 0, 0, 1}};
  TaiXiuTally totals;
  for (const auto& row : rows) {
    // A triple counts for parity, 2 + 2 + 2 being even, but goes to `countBao` in place of big or
    // small.
    const TaiXiuTally tally = TaiXiuTally::Of(row.dice);
    EXPECT_EQ(tally.countChan, row.chan);
    EXPECT_EQ(tally.countLe, row.le);
    EXPECT_EQ(tally.countTai, row.tai);
    EXPECT_EQ(tally.countXiu, row.xiu);
    EXPECT_EQ(tally.countBao, row.bao);
    totals += tally;
  }
  // Index 1 holds face 2.
  EXPECT_EQ(totals.countDice[1], 4);  // three twos and one from 5, 4, 2
  EXPECT_EQ(totals.countChan + totals.countLe, 3);
}

}  // namespace
}  // namespace ZUVI::XARN::TaiXiu
