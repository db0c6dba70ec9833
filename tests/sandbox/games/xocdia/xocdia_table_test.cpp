// The sandbox's coin bowl over a real socket: the ranges and their limits, the red count before the end result, a
// loser's result sent as 0, and the check that every bettor, present or gone, ends a round with what its bets pay.
#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/json.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

class CoinBowl : public XarnPlayerTest {
 protected:
  CoinBowl() : XarnPlayerTest("mai", "Mai") { sandbox.Run("xocdia seconds 8"); }
};

TEST_F(CoinBowl, ARangeByItsPlaceLimitsTheBetsAndTheResultComesBeforeTheEnd) {
  const std::int64_t opening = wallet.Balance(me);
  WithClient(
      sandbox,
      [&] {
        XarnClient client(server.port(), me, ticket, 209);
        client.Join();
        const json::Value data = client.Next("gd");
        ASSERT_EQ(data.at("brd").as_array().size(), 4u);
        sandbox.Run("xocdia bots off");
        sandbox.Run("xocdia red 2");
        sandbox.Run("xocdia start");
        const json::Value start = client.Next("pm", 2);
        const std::string digest = json::Get<std::string>(start, "md5r").value();
        client.Game(R"({"brid":2,"cmd":21})");             // the second range: 5.000 to 500.000
        client.Game(R"({"cid":5,"bco":4000,"cmd":0})");    // below its minimum
        client.Game(R"({"cid":5,"bco":6000,"cmd":0})");    // even: wins 1:1
        client.Game(R"({"cid":1,"bco":5000,"cmd":0})");    // four red: loses
        client.Game(R"({"cid":6,"bco":495000,"cmd":0})");  // past the maximum of the round
        client.Next("err");
        client.Next("err");

        const json::Value result = client.Next("pm", 3);
        EXPECT_EQ(json::Get<int>(result, "or"), 2);
        EXPECT_EQ(MD5String(json::Get<std::string>(result, "ek").value() + ":2"), digest);
        const json::Value end = client.Next("em");
        const std::string rmi = json::Get<std::string>(end, "rmi").value();
        // Only what won carries its coins; the match id closes the text.
        EXPECT_NE(rmi.find(fmt::format("{},Mai,1000,6000,5:6000@1:0#", me)), std::string::npos) << rmi;
      },
      0.1);
  EXPECT_EQ(wallet.Balance(me), opening + 1000);
}

TEST_F(CoinBowl, ALosersResultIsSentAsNothingWon) {
  WithClient(
      sandbox,
      [&] {
        XarnClient client(server.port(), me, ticket, 209);
        client.Join();
        client.Next("gd");
        sandbox.Run("xocdia bots off");
        sandbox.Run("xocdia red 1");
        sandbox.Run("xocdia start");
        client.Next("pm", 2);
        client.Game(R"({"cid":5,"bco":2000,"cmd":0})");
        client.Next("pm", 0);
        client.Next("pm", 3);
        const std::string rmi = json::Get<std::string>(client.Next("em"), "rmi").value();
        EXPECT_NE(rmi.find(fmt::format("{},Mai,0,0,5:0#", me)), std::string::npos) << rmi;
        // A place beyond the list is a complaint, not a choice.
        client.Game(R"({"brid":5,"cmd":21})");
      },
      0.1);
  EXPECT_EQ(CollectComplaints(sandbox, 1).size(), 1u);
}

TEST_F(CoinBowl, EveryBettorPresentOrGoneEndsTheRoundWithWhatItsBetsPay) {
  WithClient(
      sandbox,
      [&] {
        XarnClient client(server.port(), me, ticket, 209);
        client.Join();
        client.Next("gd");
        sandbox.Run("xocdia bots off");
        sandbox.Run("xocdia red 2");
        sandbox.Run("xocdia start");
        const std::string settled = sandbox.Run("xocdia settled");
        client.Next("pm", 2);
        // A bot bets on even, which wins, and leaves before the round ends: it is paid all the same.
        sandbox.Run("xocdia bot-bet 5 3000");
        client.Next("pm", 0);
        sandbox.Run("xocdia bot-leaves");
        client.Game(R"({"cid":6,"bco":2000,"cmd":0})");
        client.Next("pm", 0);
        client.Next("pm", 3);
        const std::string rmi = json::Get<std::string>(client.Next("em"), "rmi").value();
        EXPECT_NE(rmi.find(",3000,3000,5:3000|"), std::string::npos) << rmi;
        EXPECT_EQ(sandbox.Run("xocdia settled"), std::to_string(std::stoi(settled) + 1));
        EXPECT_EQ(sandbox.Run("xocdia wrong-coins"), "0");

        // Coins that change behind the table's back between a bet and its result are caught.
        sandbox.Run("xocdia red 2");
        sandbox.Run("xocdia start");
        client.Next("pm", 2);
        client.Game(R"({"cid":5,"bco":2000,"cmd":0})");
        client.Next("pm", 0);
        sandbox.Run("wallet credit 1");
        sandbox.Run("xocdia close");
        client.Next("em");
        EXPECT_EQ(sandbox.Run("xocdia wrong-coins"), "1");
      },
      0.1);
  EXPECT_EQ(CollectComplaints(sandbox, 1).size(), 1u);
}

}  // namespace
}  // namespace ZUVI::sandbox
