// The sandbox's Lucky over a real socket: three scatters start a series of five free spins at the stake that won
// them, which cost nothing whatever the request says and are held between logins; the wallet ends at its opening less
// the paid spins and plus every win.
#include <gtest/gtest.h>

#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using LuckyServer = XarnPlayerTest;

std::int64_t Won(const json::Value& result) { return json::Get<std::int64_t>(result, "c").value(); }
int Left(const json::Value& result) { return json::Get<int>(result, "fs").value(); }

TEST_F(LuckyServer, ASeriesIsPlayedAtItsOwnStakeForNothingAndHeldBetweenLogins) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t won = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 408);
    EXPECT_EQ(json::Get<int>(client.Next("pm", 7).at("ifs"), "fs"), 0);
    sandbox.Run("lucky next free");
    client.Game(R"({"bm":4000,"ddc":"1,3","cmd":2})");
    const json::Value trigger = client.Next("pm", 9);
    EXPECT_EQ(Left(trigger), 5);
    EXPECT_EQ(json::Get<int>(trigger, "scl"), 3);
    won += Won(trigger);
    for (int spin = 4; spin >= 3; --spin) {
      // The request's own stake is not the series'.
      client.Game(R"({"bm":50000,"ddc":"1","cmd":2})");
      const json::Value free = client.Next("pm", 9);
      EXPECT_EQ(Left(free), spin);
      EXPECT_EQ(json::Get<std::string>(free, "ddc"), "1,3");
      EXPECT_EQ(json::Get<std::string>(free, "rd").value().find(','), 1u) << "one multiplier for each of two lines";
      won += Won(free);
    }
  });
  EXPECT_EQ(wallet.Balance(me), opening - 4000 + won);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 408);
    const json::Value held = client.Next("pm", 7).at("ifs");
    EXPECT_EQ(json::Get<int>(held, "fs"), 3);
    EXPECT_EQ(json::Get<std::int64_t>(held, "bm"), 4000);
    EXPECT_EQ(json::Get<std::string>(held, "ddc"), "1,3");
    for (int spin = 2; spin >= 0; --spin) {
      client.Game(R"({"bm":4000,"ddc":"1,3","cmd":2})");
      const json::Value free = client.Next("pm", 9);
      EXPECT_EQ(Left(free), spin);
      won += Won(free);
    }
    client.Game(R"({"bm":4000,"ddc":"1,3","cmd":2})");
    won += Won(client.Next("pm", 9));
  });
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
  EXPECT_EQ(wallet.Balance(me), opening - 8000 + won);
}

TEST_F(LuckyServer, ASpinOfNoLineOrOfAnOddStakeIsRefused) {
  const std::int64_t opening = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 408);
    client.Next("pm", 7);
    for (const char* request : {R"({"bm":1000,"ddc":"","cmd":2})", R"({"bm":1500,"ddc":"1,2","cmd":2})",
                                R"({"bm":1000,"ddc":"21","cmd":2})"}) {
      client.Game(request);
      client.Next("err");
    }
  });
  EXPECT_EQ(wallet.Balance(me), opening);
}

}  // namespace
}  // namespace ZUVI::sandbox
