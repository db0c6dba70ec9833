// The sandbox's coin pick over a real socket: a round opened on entry with the turns held, the tier's picks, a round
// won paying its jackpot on the wallet and a round lost, each costing a turn, and what no client sends complained of.
#include <gtest/gtest.h>

#include <set>

#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using JackpotServer = XarnPlayerTest;

// Plays the coin-pick round over a socket as a client does, with records told apart by their cmd:
// 2 chooses a tier, 3 picks a coin, 4 ends the round and 6 lists the winners. Outcomes and turns
// are arranged through sandbox.Run, the answers are read from the client and the coins from the
// wallet. A round goes in a fixed order: its opening record, the tier, then the picks, which
// PlayOut carries to the end. Complaints and balances are checked once WithClient has returned.
int Int(const json::Value& p, const char* key) { return json::Get<int>(p, key).value(); }

/// Picks coins from position 0 on until the round ends; the end's record.
json::Value PlayOut(XarnClient& client, std::set<int>& values) {
  for (int position = 0; position < 12; ++position) {
    client.Game(R"({"itx":)" + std::to_string(position) + R"(,"cmd":3})");
    // Reads past other records until this pick is answered. An end record that follows an answer
    // is met while waiting on the next pick, so cmd 4 is looked for at every position.
    for (;;) {
      auto [c, p] = client.NextCommand();
      if (c != "pm") continue;
      if (Int(p, "cmd") == 4) return p;
      if (Int(p, "cmd") != 3) continue;
      EXPECT_EQ(Int(p, "itx"), position);
      values.insert(Int(p, "itv"));
      break;
    }
  }
  ADD_FAILURE() << "the round never ended";
  return {};
}

TEST_F(JackpotServer, ARoundWonPaysItsTierAndOneLostRevealsTheBoardEachForATurn) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t won = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 407);
    EXPECT_EQ(Int(client.Next("pm", 1), "njp"), 3);
    const json::Array pots = client.Next("jpin").at("jpd").as_array();
    // A failed ASSERT leaves only the lambda: it guards pots[2] below, while the checks after
    // WithClient still run.
    ASSERT_EQ(pots.size(), 4u);
    const std::int64_t minor = pots[2].to_number<std::int64_t>();

    sandbox.Run("jackpot next win");
    client.Game(R"({"jpt":2,"cmd":2})");
    const json::Value chosen = client.Next("pm", 2);
    EXPECT_EQ(Int(chosen, "jpt"), 2);
    EXPECT_EQ(Int(chosen, "nio"), 5);
    std::set<int> values;
    const json::Value end = PlayOut(client, values);
    EXPECT_EQ(values, (std::set<int>{3, 4, 5})) << "three minors, one a pick";
    EXPECT_EQ(json::Get<std::string>(end, "iwi"), "true");
    won = json::Get<std::int64_t>(end, "c").value();
    EXPECT_GE(won, minor);
    std::multiset<int> board;
    for (const json::Value& value : end.at("ars").as_array()) board.insert(static_cast<int>(value.as_int64()));
    // The end record shows the whole board, the values 0 to 11 once each, of which 3, 4 and 5 won
    // tier 2.
    EXPECT_EQ(board, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    sandbox.Run("jackpot start");
    EXPECT_EQ(Int(client.Next("pm", 1), "njp"), 2);
    sandbox.Run("jackpot next lose");
    client.Game(R"({"jpt":4,"cmd":2})");
    EXPECT_EQ(Int(client.Next("pm", 2), "nio"), 3);
    // The set still holds 3, 4 and 5 from the round won, which would spoil the count of three
    // below.
    values.clear();
    const json::Value lost = PlayOut(client, values);
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(json::Get<std::string>(lost, "iwi"), "false");
    EXPECT_EQ(json::Get<std::int64_t>(lost, "c"), 0);

    client.Game(R"({"lwut":1,"cmd":6})");
    const json::Value today = client.Next("pm", 6);
    ASSERT_EQ(today.at("lwu").as_array().size(), 1u) << "the round won is today's one winner";
    EXPECT_EQ(json::Get<std::int64_t>(today.at("lwu").as_array()[0], "c"), won);
  });
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
  EXPECT_EQ(wallet.Balance(me), opening + won) << "the coin pick takes nothing and pays the jackpot won";
  // Three turns on entry less the two rounds played leave one.
  EXPECT_EQ(sandbox.Run("jackpot state"), R"({"njp":1})");
}

TEST_F(JackpotServer, TheTierIsNoSpinAndWhatNoClientSendsIsRefused) {
  const std::int64_t opening = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 407);
    client.Next("pm", 1);
    for (const char* request : {R"({"itx":0,"cmd":3})", R"({"jpt":5,"cmd":2})"}) {
      client.Game(request);
      client.Next("err");
    }
    client.Game(R"({"jpt":1,"cmd":2})");
    client.Next("pm", 2);
    client.Game(R"({"itx":0,"cmd":3})");
    client.Next("pm", 3);
    // Coin 0 is already picked, positions end at 11, and a tier is not chosen again in the middle
    // of a round.
    for (const char* request : {R"({"itx":0,"cmd":3})", R"({"itx":12,"cmd":3})", R"({"jpt":3,"cmd":2})"}) {
      client.Game(request);
      client.Next("err");
    }
  });
  // Five requests were answered with err, but only two are complained of: a pick before any tier,
  // tier 5 and a second choice of tier are refused without a complaint.
  EXPECT_EQ(CollectComplaints(sandbox, 2).size(), 2u) << "a coin twice and a coin off the board";
  EXPECT_EQ(wallet.Balance(me), opening);
}

TEST_F(JackpotServer, WithoutTurnsNoTierIsChosen) {
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 407);
    EXPECT_EQ(Int(client.Next("pm", 1), "njp"), 3);
    sandbox.Run("jackpot turns 0");
    sandbox.Run("jackpot start");
    // The new round's opening record carries the 0 turns. Tier 1 is a valid choice otherwise, as
    // the test above shows, so the err comes from the lack of turns.
    EXPECT_EQ(Int(client.Next("pm", 1), "njp"), 0);
    client.Game(R"({"jpt":1,"cmd":2})");
    client.Next("err");
  });
}

}  // namespace
}  // namespace ZUVI::sandbox
