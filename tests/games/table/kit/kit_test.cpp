/*
 * Checks the helpers shared by the card tables, which need no scene or running game. They cover a
 * round from its start to its record: choosing a stake, timing the bets, guarding against repeated
 * messages, reading the result and keeping a short history. The objects that hold state, such as
 * the clock, the round and the roster, are driven by calls in order, so the later checks of a test
 * depend on the earlier ones. The last tests compare outgoing commands as exact text, so a change
 * in key order or spelling fails them.
 */
#include <gtest/gtest.h>

#include "games/table/kit/amounts.h"
#include "games/table/kit/betting_clock.h"
#include "games/table/kit/betting_records.h"
#include "games/table/kit/capped_list.h"
#include "games/table/kit/end_result.h"
#include "games/table/kit/range_choice.h"
#include "games/table/kit/repeats.h"
#include "games/table/kit/roster.h"
#include "games/table/kit/round_state.h"
#include "games/table/kit/round_statistics.h"
#include "games/table/kit/stake.h"
#include "xarn/protocol/command.h"

namespace ZUVI::XARN::TABLE {
namespace {

TEST(TableEndResult, PlayersAreReadAndBadEntriesSkipped) {
  // An unreadable id drops the whole player, so x is gone and three of four remain. An unreadable
  // bet drops only itself: Cy keeps 3:1 but loses "bad" and "4:", and the extra field after the
  // bets is ignored.
  const auto players =
      ParseResultPlayers("7,Ann,2000,1000,3:1000@5:500|8,Bo,-500,0|x,Bad,1,1,3:1|9,Cy,1,2,3:1@bad@4:,x");
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0].userID, 7);
  EXPECT_EQ(players[0].NickName, "Ann");
  EXPECT_EQ(players[0].winCoin, 2000);
  EXPECT_EQ(players[0].returnCoin, 1000);
  ASSERT_EQ(players[0].listResultHistory.size(), 2u);
  EXPECT_EQ(players[0].listResultHistory[1].idbet, 5);
  EXPECT_EQ(players[0].listResultHistory[1].coinbet, 500);
  EXPECT_TRUE(players[1].listResultHistory.empty());
  EXPECT_EQ(players[1].winCoin, -500);
  ASSERT_EQ(players[2].listResultHistory.size(), 1u);
  // FindPlayer returns a pointer into the given list, not a copy, so it is valid only while that
  // list is unchanged.
  EXPECT_EQ(FindPlayer(players, 8), &players[1]);
  EXPECT_EQ(FindPlayer(players, 99), nullptr);
  EXPECT_TRUE(ParseResultPlayers("").empty());
  // An entry with an id alone has too few fields and counts for no one.
  EXPECT_TRUE(ParseResultPlayers("|,,|7").empty());
}

TEST(TableEndResult, ListsSkipEmptyAndMalformedElements) {
  EXPECT_EQ(ParseIntegers("3,"), (std::vector<std::int64_t>{3}));
  EXPECT_EQ(ParseIntegers("4,5,6"), (std::vector<std::int64_t>{4, 5, 6}));
  // An element must be a number to its end: 12x is skipped, not read as 12.
  EXPECT_EQ(ParseIntegers(",a,12x,7"), (std::vector<std::int64_t>{7}));
  // Split keeps the empty part after the last separator, so a part's position can be relied on
  // even when its text is empty.
  EXPECT_EQ(Split("a#b#", '#').size(), 3u);
  // Amounts beyond 32 bits stay exact.
  EXPECT_EQ(ParseResultPlayers("1,A,5000000000,0")[0].winCoin, 5'000'000'000);
}

TEST(TableAmounts, FormatAndReadBack) {
  const struct {
    std::int64_t amount;
    const char* text;
  } rows[] = {{1234567, "1.234.567"}, {500, "500"}, {-2500, "-2.500"}, {0, "0"}, {123456789, "123.456.789"}};
  for (const auto& row : rows) {
    EXPECT_EQ(FormatNumber(row.amount), row.text);
    EXPECT_EQ(RevertTextToValue(row.text), row.amount);
  }
  // The suffix is dropped without scaling, so 15K reads as 15 and not 15000. Text without digits
  // reads as 0.
  EXPECT_EQ(RevertTextToValue("15K"), 15);
  EXPECT_EQ(RevertTextToValue("+3.000"), 3000);
  EXPECT_EQ(RevertTextToValue("abc"), 0);
}

TEST(TableStake, ChipsAddUpWithinThePurseAndTheWire) {
  const std::vector<int> chips{1000, 5000, 10000};
  const AccumulatingStake add;
  std::int64_t stake = 0;
  // The last argument is a position in chips: 5000 and then 1000 are added to the stake, which
  // gives 6000.
  EXPECT_EQ(ChooseChip(add, stake, 100000, chips, 1), StakeAnswer::Changed);
  EXPECT_EQ(ChooseChip(add, stake, 100000, chips, 0), StakeAnswer::Changed);
  EXPECT_EQ(stake, 6000);

  stake = 5000;
  // 5000 + 1000 is more than the 5500 in the purse. A refused chip must leave the stake as it was.
  EXPECT_EQ(ChooseChip(add, stake, 5500, chips, 0), StakeAnswer::NeedTopUp);
  EXPECT_EQ(stake, 5000);

  stake = kMaxWireStake - 500;
  // The purse is ample here, so the limit on a single stake decides: adding 1000 would pass it by
  // 500.
  EXPECT_EQ(ChooseChip(add, stake, 1'000'000'000'000, chips, 0), StakeAnswer::TooLarge);
  EXPECT_EQ(stake, kMaxWireStake - 500);
  // Position 7 is outside the three chips and is answered with TooLarge, too.
  EXPECT_EQ(ChooseChip(add, stake, 1'000'000, chips, 7), StakeAnswer::TooLarge);

  const OneChipStake one;
  stake = 6000;
  // This mode replaces the stake instead of adding to it, so 6000 becomes 10000 and not 16000.
  EXPECT_EQ(ChooseChip(one, stake, 100000, chips, 2), StakeAnswer::Changed);
  EXPECT_EQ(stake, 10000);
}

TEST(TableStake, ChipKindsAndLabels) {
  const std::vector<int> chips{1000, 5000, 10000, 50000, 100000, 500000};
  const struct {
    // The kind is the largest chip not above the amount, held at both ends: 500 still gives the
    // first chip and 600000 the last.
    std::int64_t amount;
    int kind;
  } rows[] = {{7000, 1}, {500, 0}, {600000, 5}, {1000, 0}, {10000, 2}};
  for (const auto& row : rows) EXPECT_EQ(ChipKindOf(chips, row.amount), row.kind) << row.amount;
  EXPECT_EQ(ChipLabel(chips, 0), 1);
  EXPECT_EQ(ChipLabel(chips, 5), 500);
  // Labels are whole thousands by integer division, so a chip of 5 is labelled 0.
  EXPECT_EQ(ChipLabel(std::vector<int>{0, 5}, 1), 0);
}

TEST(TableClock, ClosesAtTwoSecondsAndTicksOverTheLastFive) {
  BettingClock clock;
  clock.Start(3);
  EXPECT_FALSE(clock.Advance(0.5));
  // Advance returns true only on the step that reaches two seconds, so closing is reported once.
  // The clock itself runs on, and the next step returns false.
  EXPECT_TRUE(clock.Advance(0.5));  // 2.0 left
  EXPECT_TRUE(clock.Running());
  EXPECT_EQ(clock.Shown(), 2);
  EXPECT_FALSE(clock.Advance(0.5));
  EXPECT_TRUE(clock.Urgent());
  clock.Advance(5);
  EXPECT_EQ(clock.Shown(), 0);
  clock.Advance(0.1);
  EXPECT_FALSE(clock.Running());

  clock.Start(75);
  EXPECT_EQ(clock.Shown(), 75);  // the whole count, not a minute's remainder
  EXPECT_FALSE(clock.Urgent());

  // The times count from the start of the clock, one for each of the last five seconds: 12 - 5
  // gives 7 as the first. A count of 3 has fewer seconds than that, so its ticks begin at 0.
  EXPECT_EQ(clock.TickTimes(12), (std::vector<double>{7, 8, 9, 10, 11}));
  EXPECT_EQ(clock.TickTimes(3), (std::vector<double>{0, 1, 2}));
  EXPECT_TRUE(clock.TickTimes(0).empty());
}

TEST(TableRound, ARevealEndsOnlyItsOwnRound) {
  TableRound round;
  round.Watch();
  EXPECT_FALSE(round.isBetting());
  round.Open();
  EXPECT_TRUE(round.isBetting());
  round.Close();
  EXPECT_EQ(round.state(), RoundState::Closed);
  round.Reveal();
  // The serial is taken before the next round opens. Revealed then arrives late with the old
  // serial and must not end the betting of the new round.
  const auto revealed = round.serial();
  round.Open();
  round.Revealed(revealed);
  EXPECT_TRUE(round.isBetting());
}

TEST(TableRepeats, ACopyChangesNothingAndANewRoundForgetsTheBets) {
  ResultOnce results;
  EXPECT_TRUE(results.First("1002"));
  EXPECT_FALSE(results.First("1002"));
  EXPECT_TRUE(results.First("1003"));
  // A bet is known by its user, its amount and the coins left together. The coins left tell a
  // second equal bet, which lowers them from 95000 to 90000, from a repeated message, which does
  // not.
  BetEchoes echoes;
  EXPECT_TRUE(echoes.First(7, 1, 5000, 95000));
  EXPECT_FALSE(echoes.First(7, 1, 5000, 95000));  // the copy
  EXPECT_TRUE(echoes.First(8, 1, 5000, 95000));   // another user's
  EXPECT_TRUE(echoes.First(7, 1, 5000, 90000));   // a second bet: fewer coins left
  EXPECT_FALSE(echoes.First(7, 1, 5000, 90000));
  echoes.Clear();
  // A round paid even gives the coins back: the same bet in the next round is a new one.
  EXPECT_TRUE(echoes.First(7, 1, 5000, 90000));
}

TEST(TableRoster, RichestFirstAndEachUserOnce) {
  Roster roster;
  EXPECT_TRUE(roster.Add({1, 500, "a"}));
  EXPECT_TRUE(roster.Add({2, 2000, "b"}));
  EXPECT_TRUE(roster.Add({3, 1000, "c"}));
  // The second entry for user 3 is refused and its 9999 is not taken over either; otherwise that
  // user would move ahead of the 2000 below.
  EXPECT_FALSE(roster.Add({3, 9999, "c"}));
  ASSERT_EQ(roster.size(), 3u);
  EXPECT_EQ(roster.users()[0].userID, 2);
  EXPECT_EQ(roster.users()[1].userID, 3);
  EXPECT_EQ(roster.users()[2].userID, 1);
  EXPECT_TRUE(roster.Remove(3));
  EXPECT_FALSE(roster.Remove(3));
  EXPECT_EQ(roster.size(), 2u);
}

TEST(TableHistory, TheNewestStayAndTheOldestMakeRoom) {
  CappedList<int> list(3);
  std::vector<bool> dropped;
  // Add returns true when an old item had to go: the list of three fills without loss, and rounds
  // 4 and 5 push out 1 and 2.
  for (int round = 1; round <= 5; ++round) dropped.push_back(list.Add(round));
  EXPECT_EQ(list.items(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(dropped, (std::vector<bool>{false, false, false, true, true}));
  // A record of the table's own rounds lets the round that reaches its size push the oldest out.
  LocalRecord<int> record(30);
  for (int round = 1; round <= 40; ++round) record.OnResult(round);
  // Reaching 30 already drops one, so 29 remain: rounds 12 to 40. The count of rounds seen is kept
  // apart from the list and goes on to 40.
  ASSERT_EQ(record.Rounds().size(), 29u);
  EXPECT_EQ(record.Rounds().front(), 12);
  EXPECT_EQ(record.seen(), 40u);
}

TEST(TableRecords, RequestsAreTheBytesTheServerExpects) {
  EXPECT_EQ(
      WriteCommand("g", WithCommandId(json::ToValue(Request::UserBettingContent{5, 10000}), CmdIndex::UserBetting)),
      R"({"c":"g","p":{"cid":5,"bco":10000,"cmd":0}})");
  EXPECT_EQ(WriteCommand("g", WithCommandId(json::ToValue(Request::GetInfoBetContent{}), CmdIndex::GetInfoListBet)),
            R"({"c":"g","p":{"cmd":1}})");
  const auto reveal =
      ReadParameters<Response::Cmd3Content>(R"({"c":"pm","p":{"cmd":3,"ek":"k1","md5r":"d","or":"x"}})");
  ASSERT_TRUE(reveal);
  EXPECT_EQ(reveal->ek, "k1");
  // The key "or" is a reserved word in C++, so the field carries a trailing underscore while the
  // text keeps the plain key.
  EXPECT_EQ(reveal->or_, "x");
}

TEST(TableRecords, CommandTwentyOneInEachOfItsMeanings) {
  const std::vector<XarnGameDataBetRangeContent> ranges{{7, 1000, 50000, "a"}, {9, 5000, 100000, "b"}};
  const auto bytes = [&](RangeMeaning meaning, int index) -> std::string {
    const std::optional<json::Value> record = RangeChoiceRecord(meaning, index, ranges);
    return record ? WriteCommand("g", WithCommandId(*record, CmdIndex::ChooseRangeBet)) : "none";
  };
  // Here the index is sent as it is and not checked against the ranges: 4 passes although there
  // are only two.
  EXPECT_EQ(bytes(RangeMeaning::ChipIndex, 4), R"({"c":"g","p":{"bird":4,"cmd":21}})");
  EXPECT_EQ(bytes(RangeMeaning::RangeId, 0), R"({"c":"g","p":{"bird":7,"cmd":21}})");
  // A position is sent counting from one, so index 1 becomes 2. Its key is "brid", while the other
  // two meanings use "bird".
  EXPECT_EQ(bytes(RangeMeaning::RangePosition, 1), R"({"c":"g","p":{"brid":2,"cmd":21}})");  // whatever its id
  // An index outside the ranges gives no record at all, so there is nothing to send.
  EXPECT_EQ(bytes(RangeMeaning::RangeId, 2), "none");
  EXPECT_EQ(bytes(RangeMeaning::RangePosition, -1), "none");
}

}  // namespace
}  // namespace ZUVI::XARN::TABLE
