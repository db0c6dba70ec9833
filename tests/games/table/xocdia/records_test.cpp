/*
 * Pins the text formats and win rules of the Xoc Dia table. One test splits a result string into
 * users and their bets, one checks which items win for a given count of reds, and one compares
 * written commands and a parsed answer with literal JSON. The calls take literals and return
 * values, so no world or network is set up.
 */
#include <gtest/gtest.h>

#include "games/table/kit/betting_records.h"
#include "games/table/xocdia/rules/xocdia_rules.h"
#include "games/table/xocdia/xocdia_records.h"
#include "xarn/protocol/command.h"

namespace ZUVI::XARN::XOCDIA {
namespace {

// "|" parts the users, "," the fields, "@" the bets and ":" the item from its coins; the match id
// follows "#". Of the three records the middle one goes, since "bad" stands where the others have
// a number.
TEST(XocDiaResult, UsersAreReadByTheirFieldsAndMalformedRecordsDropped) {
  const std::vector<XocDiaResultUser> users =
      ReadResultUsers("7,Lan,2000,1000,5:1000@1:0|x,bad,1,1,|9,Mai,0,0,6:0@3:500@junk#1042");
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].userID, 7);
  EXPECT_EQ(users[0].result, 2000);
  ASSERT_EQ(users[0].bets.size(), 2u);
  EXPECT_EQ(users[0].bets[0].idbet, 5);
  EXPECT_EQ(users[0].bets[0].coinbet, 1000);
  EXPECT_EQ(users[1].userID, 9);
  EXPECT_EQ(users[1].bets.size(), 2u);  // "junk" is dropped, the rest kept
  EXPECT_EQ(ResultMatchId("7,Lan,2000,1000,5:1000#1042"), "1042");

  // Nothing before the first "#", or no "#" at all: no users.
  EXPECT_TRUE(ReadResultUsers("#1042").empty());
  EXPECT_TRUE(ReadResultUsers("7,Lan,2000,1000,5:1000").empty());
  EXPECT_EQ(ReadResultUsers("7,Lan,1,1,5:1#1").size(), 1u);
  // A result beyond 32 bits is kept whole.
  EXPECT_EQ(ReadResultUsers("7,Lan,5000000000,0,#1")[0].result, 5'000'000'000);
}

// The loop tries the whole range from BON_DO to LE, so an item that wins wrongly fails the test as
// surely as a missing one. Two reds pay CHAN alone.
TEST(XocDiaRules, WhatEachRedCountWins) {
  struct Case {
    int red;
    std::vector<int> winners;
  };
  const Case cases[] = {
      {0, {BON_TRANG, CHAN}}, {1, {BA_TRANG_MOT_DO, LE}}, {2, {CHAN}}, {3, {BA_DO_MOT_TRANG, LE}}, {4, {BON_DO, CHAN}}};
  for (const Case& c : cases) {
    std::vector<int> won;
    for (int item = BON_DO; item <= LE; ++item) {
      if (Wins(item, c.red)) won.push_back(item);
    }
    std::sort(won.begin(), won.end());
    std::vector<int> expected = c.winners;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(won, expected) << c.red << " red";
  }
  EXPECT_TRUE(IsOdd(3));
  EXPECT_FALSE(IsItem(7));
}

// Whole strings are compared, so the order of the keys counts too: the command id comes last in
// "p", after the bet's own fields.
TEST(XocDiaRecords, ABetAndTheResultAreTheServersBytes) {
  EXPECT_EQ(WriteCommand("g", WithCommandId(json::ToValue(Request::XocDiaUserBetContent{CHAN, 1000}),
                                            XocDiaCmdIndex::XocDiaUserBetCmdIndex)),
            R"({"c":"g","p":{"cid":5,"bco":1000,"cmd":0}})");
  EXPECT_EQ(WriteCommand("g", WithCommandId(json::ToValue(Request::XocDiaBetInfoContent{}),
                                            XocDiaCmdIndex::XocDiaBetInfoCmdIndex)),
            R"({"c":"g","p":{"cmd":1}})");
  const auto result =
      ReadParameters<Response::XocDiaGameResultContent>(R"({"c":"pm","p":{"cmd":3,"md5r":"d","or":3,"ek":"k"}})");
  ASSERT_TRUE(result);
  // The key is "or", which C++ reserves as an operator, hence the underscore in the field.
  EXPECT_EQ(result->or_, 3);
  EXPECT_EQ(result->ek, "k");
}

}  // namespace
}  // namespace ZUVI::XARN::XOCDIA
