// The sandbox's BigTwo table over a real socket: it starts by itself and asks for the confirmation, plays the bots'
// turns, judges the player's plays and ends with the cards left and a result whose coins reach the wallet.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "cardrules/big_two.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/games/bigtwo/big_two.h"
#include "sandbox/xarn/server.h"
#include "tests/support/with_client.h"
#include "tests/support/xarn_client.h"

namespace ZUVI::sandbox {
namespace {

using CARD::Cards;

// The test plays a whole match as a client would: it keeps its own copy of the hand and the table,
// chooses with the BIGTWO rules, and changes the copy only by what the server announces.
TEST(BigTwoTable, AMatchStartsByItselfAndEndsWithTheCardsLeftAndTheCoins) {
  Sandbox sandbox;
  sandbox.Get<bigtwo::BigTwo>();
  XarnServer& server = sandbox.Get<XarnServer>();
  const UserId me = sandbox.Get<Accounts>().Create({.name = "lan", .nickname = "Lan"})->id;
  Wallet& wallet = sandbox.Get<Wallet>();
  const std::int64_t opening = wallet.Balance(me);
  std::string rmi;
  std::int64_t change = 0;
  WithClient(
      sandbox,
      [&] {
        XarnClient client(server.port(), me, server.IssueTicket(me), 430);
        client.Join();
        client.Next("resg");
        // Sends the start request back as the confirmation; the deal follows.
        client.Send(1, 13, R"({"c":"resg","p":{}})");
        const json::Value deal = client.Next("pm", 0);
        Cards hand = CardsOf(deal.at("lc"));
        ASSERT_EQ(hand.size(), 13u);
        // Player numbers start at 1, so 0 means that the deal did not list the player.
        int own = 0;
        for (const json::Value& player : deal.at("upi").as_array()) {
          if (json::Get<std::int64_t>(player, "uid") == me) own = json::Get<int>(player, "pn").value();
        }
        ASSERT_GT(own, 0);
        Cards table;
        bool refused = false;
        // Plays the first choice that beats the table, or passes when there is none. The first
        // turn goes to a bad play on purpose.
        const auto act = [&] {
          const Cards play =
              CARD::BIGTWO::GetBeating(hand, table).empty() ? Cards{} : CARD::BIGTWO::GetBeating(hand, table).front();
          if (!refused && hand.size() >= 2) {
            // Two cards of different ranks are no hand: the table says so and the turn stays.
            refused = true;
            client.Game(fmt::format(R"({{"c":[{},{}],"pn":{},"st":"","cmd":2}})", hand[0], hand.back(), own));
            return;
          }
          if (play.empty()) return client.Game(fmt::format(R"({{"pn":{},"st":"","cmd":3}})", own));
          std::string cards;
          for (int card : play) cards += (cards.empty() ? "" : ",") + std::to_string(card);
          client.Game(fmt::format(R"({{"c":[{}],"pn":{},"st":"","cmd":2}})", cards, own));
        };
        // The deal itself names who leads, so a first turn of the player's is taken here and not
        // in the loop.
        if (json::Get<int>(deal, "pgf") == own) act();
        for (int step = 0; step < 400; ++step) {
          const json::Value answer = client.Next("pm");
          const int cmd = json::Get<int>(answer, "cmd").value_or(-1);
          // A cmd 2 with "em" is a refusal. The turn has stayed, and as refused is now set, act
          // makes a real play.
          if (cmd == 2 && answer.as_object().contains("em")) {
            act();
          } else if (cmd == 2) {
            table = CardsOf(answer.at("lc"));
            if (json::Get<int>(answer, "pn") == own) {
              // Cards leave the hand once the server has accepted them, not when they are sent, so
              // a refused play costs none.
              std::erase_if(hand, [&](int card) { return std::ranges::count(table, card) > 0; });
            }
          } else if (cmd == 10) {
            // A new round empties the table, and this must come before act, which would otherwise
            // try to beat the old cards.
            if (json::Get<bool>(answer, "ier").value_or(false)) table.clear();
            if (json::Get<int>(answer, "pn") == own) act();
          } else if (cmd == 7) {
            break;
          }
        }
        const json::Value result = client.Next("em");
        rmi = json::Get<std::string>(result, "rmi").value_or("");
        for (const json::Value& row : result.at("rd").as_array()) {
          // Each row starts with the user id and the change of coins.
          if (row.as_array().at(0).to_number<std::int64_t>() == me)
            change = row.as_array().at(1).to_number<std::int64_t>();
        }
        EXPECT_TRUE(refused);
      },
      0.2);
  ASSERT_FALSE(rmi.empty());
  EXPECT_EQ(rmi.back(), '|') << rmi;
  EXPECT_EQ(std::ranges::count(rmi, '|'), 3) << "the player and the table's two bots: " << rmi;
  EXPECT_EQ(wallet.Balance(me), opening + change);
}

TEST(BigTwoTable, APlayerWhoSitsDownWhileTheStartWaitsForItsConfirmationIsDealtIn) {
  Sandbox sandbox;
  sandbox.Get<bigtwo::BigTwo>();
  XarnServer& server = sandbox.Get<XarnServer>();
  const UserId me = sandbox.Get<Accounts>().Create({.name = "lan", .nickname = "Lan"})->id;
  // Declared outside the lambda so that the connection outlives WithClient; a client local to it
  // would be gone before the bot sits down.
  std::optional<XarnClient> client;
  WithClient(sandbox, [&] {
    client.emplace(server.port(), me, server.IssueTicket(me), 430);
    client->Join();
    client->Next("resg");
  });
  // Nobody confirms, and a fourth player sits down before the wait is over.
  sandbox.Run("xarn add-bot");
  ASSERT_EQ(sandbox.Run("bigtwo playing"), "no");
  // Up to 100 steps of 0.1 give the wait ten seconds of sandbox time to run out.
  for (int step = 0; step < 100 && sandbox.Run("bigtwo playing") == "no"; ++step) {
    sandbox.AdvanceTo(sandbox.clock().Now() + 0.1);
  }
  EXPECT_EQ(sandbox.Run("bigtwo playing"), "yes");
}

TEST(BigTwoTable, APlayerWhoLeavesAMatchAndEndsHisSessionStillPaysWhenItEnds) {
  Sandbox sandbox;
  sandbox.Get<bigtwo::BigTwo>();
  XarnServer& server = sandbox.Get<XarnServer>();
  const UserId me = sandbox.Get<Accounts>().Create({.name = "lan", .nickname = "Lan"})->id;
  Wallet& wallet = sandbox.Get<Wallet>();
  const std::int64_t opening = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 430);
    client.Join();
    client.Next("resg");
    client.Send(1, 13, R"({"c":"resg","p":{}})");
    // The deal must have arrived before the client goes, so that a running match is left and not a
    // waiting one.
    client.Next("pm", 0);
  });
  // The socket is closed: the session runs out, and the bots play the match to its end.
  for (int step = 0; step < 6000 && wallet.Balance(me) == opening; ++step) {
    // Real time for the network to notice the closed socket; the line below moves the sandbox
    // clock. 6000 steps of 0.2 allow 1200 seconds, and the loop stops as soon as the balance
    // moves.
    sandbox.network().Wait(0.001);
    sandbox.AdvanceTo(sandbox.clock().Now() + 0.2);
  }
  // The session is gone, so the loss has to reach the wallet by user id alone.
  EXPECT_EQ(server.FindPlayer(me), nullptr);
  EXPECT_LT(wallet.Balance(me), opening);
}

}  // namespace
}  // namespace ZUVI::sandbox
