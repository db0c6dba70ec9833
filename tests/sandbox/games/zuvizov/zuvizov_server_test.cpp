// The sandbox's ZuvIzov over a real socket: the first info on entry, spins settled on the wallet, refusals, and a
// free series that outlasts the session.
#include <gtest/gtest.h>

#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using ZuvIzovServer = XarnPlayerTest;

TEST_F(ZuvIzovServer, SpinsAreSettledOnTheWalletAndThePlayerToldOfEachChange) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t won = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 411);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fstyp"), -1);
    EXPECT_EQ(json::Get<int>(first.at("ing"), "migpmx"), 40);
    client.Next("hin");
    // Each round stakes 2500 once; the series and envelopes it brings are played out within the
    // round.
    for (int spin = 0; spin < 30; ++spin) {
      client.Game(R"({"bm":2500,"ddc":25,"cmd":2})");
      const json::Value result = client.Next("pm", 9);
      won += json::Get<std::int64_t>(result, "c").value();
      EXPECT_EQ(result.at("tr").as_array().size(), 5u);
      // A scl of 3 or more wins a series. Type 3 is played for 20 spins, all of them here: a
      // leftover one would make a later round free and spoil the sum at the end.
      if (json::Get<int>(result, "scl").value() >= 3) {
        client.Game(R"({"fstyp":3,"cmd":20})");
        client.Next("pm", 20);
        for (int free = 0; free < 20; ++free) {
          client.Game(R"({"bm":2500,"ddc":25,"cmd":2})");
          won += json::Get<std::int64_t>(client.Next("pm", 9), "c").value();
        }
      }
      // The counter is read from the paid spin's answer; 40 is the migpmx sent on entry.
      if (json::Get<int>(result, "migp").value() >= 40) {
        client.Game(R"({"giidx":1,"cmd":21})");
        won += json::Get<std::int64_t>(client.Next("pm", 21), "c").value();
      }
    }
  });
  // Only the 30 paid spins cost coins, 75000 in all; won adds up the free spins and envelopes too.
  EXPECT_EQ(wallet.Balance(me), opening - 30 * 2500 + won);
}

TEST_F(ZuvIzovServer, RefusesBetsOffTheListsAndSpinsThatTheCoinsDoNotCover) {
  // Settle takes a change, not a balance, so the difference brings the purse to exactly 3000.
  wallet.Settle(me, 3000 - wallet.Balance(me), "test");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 411);
    client.Next("pm", 7);
    client.Game(R"({"bm":2600,"ddc":25,"cmd":2})");
    client.Next("err");
    // This bet costs 5000 while the purse holds 3000.
    client.Game(R"({"bm":5000,"ddc":25,"cmd":2})");
    client.Next("err");
    // No spin has been accepted yet, so there is neither a series to choose for nor a full counter
    // to pick from.
    client.Game(R"({"fstyp":3,"cmd":20})");
    client.Next("err");
    client.Game(R"({"giidx":0,"cmd":21})");
    client.Next("err");
  });
  EXPECT_EQ(wallet.Balance(me), 3000);
}

TEST_F(ZuvIzovServer, AFreeSeriesLeftHalfwayIsOfferedAgainOnTheNextLogin) {
  sandbox.Run("zuvizov next scatter");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 411);
    client.Next("pm", 7);
    client.Game(R"({"bm":2500,"ddc":25,"cmd":2})");
    EXPECT_GE(json::Get<int>(client.Next("pm", 9), "scl"), 3);
    client.Game(R"({"fstyp":1,"cmd":20})");
    EXPECT_EQ(json::Get<int>(client.Next("pm", 20), "fs"), 8);
    client.Game(R"({"bm":2500,"ddc":25,"cmd":2})");
    // One of the 8 spins is used, and the client then goes with 7 left; the second login must
    // bring back type, count and bet.
    const json::Value free = client.Next("pm", 9);
    EXPECT_EQ(json::Get<int>(free, "fs"), 7);
    EXPECT_TRUE(free.as_object().contains("trr"));
  });
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 411);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fstyp"), 1);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), 7);
    EXPECT_EQ(json::Get<std::int64_t>(first.at("ifs"), "bm"), 2500);
    // The numbers 1 to 25 have 9 + 32 = 41 digits, and 24 separators make 65 characters.
    EXPECT_EQ(json::Get<std::string>(first.at("ifs"), "ddc").value_or("").size(), 65u);  // 25 numbers
  });
}

TEST_F(ZuvIzovServer, AJackpotIsAnnouncedBeforeItsSpin) {
  sandbox.Run("zuvizov next jackpot");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 411);
    client.Next("pm", 7);
    // Messages from the entry are dropped so that only those of this spin are ordered.
    client.seen.clear();
    client.Game(R"({"bm":25000,"ddc":25,"cmd":2})");
    client.Next("pm", 9);
    const auto nhi = std::ranges::find(client.seen, "nhi");
    // Without an nhi the position compared next would be meaningless, so the lambda returns here.
    ASSERT_NE(nhi, client.seen.end());
    EXPECT_LT(nhi - client.seen.begin(), std::ranges::find(client.seen, "pm/9") - client.seen.begin());
  });
}

}  // namespace
}  // namespace ZUVI::sandbox
