// The sandbox's ThanTai over a real socket: the first info on entry, a chain settled on the wallet, the jackpot told
// before its spin, the tower's pay, free spins that outlast the session and the feed that names what they won, and
// complaints about what no client sends.
#include <gtest/gtest.h>

#include <optional>

#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using ThanTaiServer = XarnPlayerTest;

// Coins the answer reports as won in "c". The field is unwrapped with value(), so an answer
// without it stops the test instead of counting as a win of zero.
std::int64_t Won(const json::Value& result) { return json::Get<std::int64_t>(result, "c").value(); }
// An answer whose "rd" is empty has no winning lines, which is how the loop below knows that a
// chain is over.
bool HasLines(const json::Value& result) { return !result.at("rd").as_array().empty(); }

// Keeps its own ledger of stakes and wins while it plays, then compares it with the wallet. Every
// answer that can carry coins has to be added, or the last check fails.
TEST_F(ThanTaiServer, SpinsTheirChainsAndTowersAreSettledOnTheWallet) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t won = 0, paid = 0;
  sandbox.Run("thantai tower random");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 417);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), 0);
    client.Next("hbcf");
    client.Next("hin");
    // Free spins left after the previous chain. Only a spin that starts with none owed adds 3000
    // to paid; a free one still adds its win.
    int owed = 0;
    for (int spin = 0; spin < 60; ++spin) {
      // Spins 0, 20 and 40 are forced to bring a bonus, so the tower is visited without waiting
      // for luck.
      if (spin % 20 == 0) sandbox.Run("thantai next bonus");
      client.Game(R"({"bm":3000,"ddc":30,"cmd":2})");
      json::Value result = client.Next("pm", 9);
      if (owed == 0) paid += 3000;
      won += Won(result);
      int bonus = json::Get<int>(result, "bnl").value();
      // While the last answer has lines, the same request is sent again and plays the next step of
      // the chain. Its win counts, but nothing goes into paid: a chain costs one stake however
      // long it runs.
      while (HasLines(result)) {
        client.Game(R"({"bm":3000,"ddc":30,"cmd":2})");
        result = client.Next("pm", 9);
        won += Won(result);
        // The highest count seen anywhere in the chain decides, since the last board, the one
        // without lines, may show fewer.
        bonus = std::max(bonus, json::Get<int>(result, "bnl").value());
      }
      if (bonus >= 3) {
        client.Game(R"({"cmd":20})");
        EXPECT_EQ(json::Get<std::int64_t>(client.Next("pm", 20), "micoin"), 3000);
        // Peaches are tried from 0 to 8 and then from 0 again. A pick that pays nothing leaves the
        // tower open, so the loop ends only on the first pick with coins.
        for (int peach = 0;; peach = (peach + 1) % 9) {
          client.Game(R"({"itx":)" + std::to_string(peach) + R"(,"cmd":21})");
          const json::Value pick = client.Next("pm", 21);
          EXPECT_EQ(pick.at("rd").as_array().size(), 9u);
          const std::int64_t tower = json::Get<std::int64_t>(pick, "wcoin").value();
          won += tower;
          if (tower > 0) break;
        }
      }
      // By now result is the last answer of the chain, so this is the count after all of its
      // steps.
      owed = json::Get<int>(result, "fs").value();
    }
  });
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
  EXPECT_EQ(wallet.Balance(me), opening - paid + won);
}

// The jackpot arrives in a message of its own, and the spin's "c" does not include it, so the
// wallet check adds the two separately.
TEST_F(ThanTaiServer, AJackpotIsToldBeforeItsSpinAndPaidOnTop) {
  const std::int64_t opening = wallet.Balance(me);
  sandbox.Run("thantai next jackpot");
  std::int64_t jackpot = 0, won = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 417);
    client.Next("pm", 7);
    // Forgets what came with the entry, so that the count of "pm/9" below speaks only of messages
    // that follow the spin request.
    client.seen.clear();
    client.Game(R"({"bm":300000,"ddc":30,"cmd":2})");
    jackpot = json::Get<std::int64_t>(client.Next("nhi"), "c").value();
    EXPECT_EQ(std::ranges::count(client.seen, "pm/9"), 0) << "the jackpot is told first";
    const json::Value result = client.Next("pm", 9);
    won = Won(result);
    EXPECT_NE(result.at("tr").as_array()[1].as_string().find("100"), std::string::npos);
  });
  EXPECT_EQ(wallet.Balance(me), opening - 300'000 + won + jackpot);
}

// Two sessions of the same player: the first wins four free spins and uses one, the second must
// find three left at the same bet.
TEST_F(ThanTaiServer, OwedFreeSpinsAndTheLastBetComeBackOnTheNextLogin) {
  sandbox.Run("thantai next scatter 4");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 417);
    client.Next("pm", 7);
    client.Game(R"({"bm":2000,"ddc":20,"cmd":2})");
    EXPECT_EQ(json::Get<int>(client.Next("pm", 9), "fs"), 4);
    client.Game(R"({"bm":2000,"ddc":20,"cmd":2})");
    EXPECT_EQ(json::Get<int>(client.Next("pm", 9), "fs"), 3);
  });
  // Read between the sessions, after the paid trigger and the first free spin, so only the second
  // session's free spin can move the balance from here.
  const std::int64_t before = wallet.Balance(me);
  std::int64_t won = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 417);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), 3);
    EXPECT_EQ(json::Get<std::int64_t>(first.at("ifs"), "bm"), 2000);
    // The client sends the number of lines, 20, but gets them back as the list of line numbers.
    EXPECT_EQ(json::Get<std::string>(first.at("ifs"), "ddc"), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    // Forcing a loss keeps a new scatter from adding free spins, so the count must go from 3 to
    // exactly 2.
    sandbox.Run("thantai next lose");
    client.Game(R"({"bm":2000,"ddc":20,"cmd":2})");
    const json::Value free = client.Next("pm", 9);
    EXPECT_EQ(json::Get<int>(free, "fs"), 2);
    won = Won(free);
  });
  EXPECT_EQ(wallet.Balance(me), before + won) << "a free spin costs nothing";
}

TEST_F(ThanTaiServer, TheWinnersFeedNamesWhatTheFreeSpinsTriggerWonNotItsStake) {
  sandbox.Run("thantai next scatter 4");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 417);
    client.Next("pm", 7);
    client.Game(R"({"bm":2000,"ddc":20,"cmd":2})");
    // The feed goes out to the room before the spin's own answer.
    const json::Value feed = client.Next("pm", 22);
    const json::Value result = client.Next("pm", 9);
    EXPECT_EQ(json::Get<int>(feed, "fs"), 4);
    // The stake is 2000; the feed has to repeat the "c" of the spin's own answer instead.
    EXPECT_EQ(json::Get<std::int64_t>(feed, "wcoin"), Won(result));
  });
}

TEST_F(ThanTaiServer, EverySpinIsAMatchWithItsOwnId) {
  // Declared outside both WithClient calls, so one connection makes both spins and the room's
  // match id can be read between them.
  std::optional<XarnClient> client;
  const auto spin = [&] {
    client->Game(R"({"bm":2000,"ddc":20,"cmd":2})");
    client->Next("pm", 9);
  };
  WithClient(sandbox, [&] {
    client.emplace(server.port(), me, server.IssueTicket(me), 417);
    client->Next("pm", 7);
    spin();
  });
  const std::int64_t first = server.Current().room->matchId();
  WithClient(sandbox, spin);
  EXPECT_GT(first, 0);
  // Exactly one more, not just a different id: the second spin takes a single new match.
  EXPECT_EQ(server.Current().room->matchId(), first + 1);
}

TEST_F(ThanTaiServer, WhatNoClientSendsIsRefusedAndComplainedOf) {
  const std::int64_t opening = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 417);
    client.Next("pm", 7);
    // Two spins with bets that are refused, then the tower's opening and a peach with no bonus
    // won, then a command the other tests never send. Each must be answered with "err".
    for (const char* request : {R"({"bm":700,"ddc":7,"cmd":2})", R"({"bm":550,"ddc":5,"cmd":2})", R"({"cmd":20})",
                                R"({"itx":3,"cmd":21})", R"({"cmd":23})"}) {
      client.Game(request);
      client.Next("err");
    }
    // A request that does not read gets no answer at all.
    client.Game(R"({"bm":"lots","ddc":5,"cmd":2})");
  });
  // Five requests refused with "err" and the unreadable one make six complaints. None of them may
  // cost a coin.
  EXPECT_EQ(CollectComplaints(sandbox, 6).size(), 6u);
  EXPECT_EQ(wallet.Balance(me), opening);
}

}  // namespace
}  // namespace ZUVI::sandbox
