// The sandbox's RongVang over a real socket: its jackpots in the machine's own order, spins settled on the wallet by
// the unit and the level, a jackpot that is the bowl's win in its result, and a series owed on the next login until
// its dragon round.
#include <gtest/gtest.h>

#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/games/rongvang/machine.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

// The tests drive the RongVang game through a client on a real socket, while console commands run
// beside it to set up the state a test needs. The fixture first makes its player the current
// account, since the commands name no player. Each test then logs in, reads the messages in the
// order it expects them, and compares the amounts told in the results with the change of the
// wallet. Stakes are never read from the messages, so the tests work them out from the requests
// they send.
class RongVangServer : public XarnPlayerTest {
 protected:
  RongVangServer() { sandbox.Get<Accounts>().SetCurrent(me); }
};

TEST_F(RongVangServer, PushesItsJackpotsAsMiniMajorMinorGrandAndSettlesTheUnitTimesTheLevel) {
  sandbox.Run("rongvang played 1");
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t won = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 410);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), 0);
    const json::Value tiers = client.Next("hbcf");
    EXPECT_EQ(tiers.at("c").as_array().size(), 4u);
    const json::Array jackpots = client.Next("hin").at("c").as_array();
    ASSERT_EQ(jackpots.size(), 4u);
    // The seeds lie in another order than the message: place 1 on the wire is seed 2 and place 2
    // is seed 1. Without the swap two jackpots would show under each other's name.
    EXPECT_EQ(jackpots[1].to_number<std::int64_t>(), RongVangMachine::kJackpotSeeds[2]) << "major second";
    EXPECT_EQ(jackpots[2].to_number<std::int64_t>(), RongVangMachine::kJackpotSeeds[1]) << "minor third";
    for (int spin = 0; spin < 20; ++spin) {
      client.Game(R"({"bm":200,"ddc":2,"cmd":2})");
      const json::Value result = client.Next("pm", 9);
      won += json::Get<std::int64_t>(result, "c").value();
      ASSERT_FALSE(json::Get<bool>(result, "idg").value_or(false));
      // Three scatters would start a free series, and the spins after it would cost nothing.
      // Setting the series to zero spins left keeps all 20 spins paid, which the sum at the end
      // relies on.
      if (json::Get<int>(result, "scl").value() >= 3) sandbox.Run("rongvang free 0 200 2");
    }
    client.Game(R"({"bm":250,"ddc":2,"cmd":2})");
    client.Next("err");
    client.Game(R"({"bm":200,"ddc":6,"cmd":2})");
    client.Next("err");
  });
  // Each spin costs 18 times the 200 sent, so 3,600, and the level of 2 is not multiplied in
  // again. Twenty spins take 72,000, and the two refused requests must take nothing.
  EXPECT_EQ(wallet.Balance(me), opening - 20 * 18 * 200 + won);
}

TEST_F(RongVangServer, AJackpotIsToldBeforeItsSpinAndIsTheBowlsWinInTheResult) {
  sandbox.Run("rongvang played 1");
  sandbox.Run("rongvang next jackpot");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 410);
    client.Next("pm", 7);
    client.Game(R"({"bm":1000,"ddc":5,"cmd":2})");
    const std::int64_t jackpot = json::Get<std::int64_t>(client.Next("nhi"), "c").value();
    const json::Array rd = client.Next("pm", 9).at("rd").as_array();
    ASSERT_FALSE(rd.empty());
    // The bowl's win has to be the last entry of the list, after whatever lines the spin won, and
    // carries 100 in place of a symbol's id.
    EXPECT_EQ(json::Get<int>(rd.back(), "sbid"), 100);
    EXPECT_EQ(json::Get<std::int64_t>(rd.back(), "wcoin"), jackpot);
  });
}

TEST_F(RongVangServer, AnOwedSeriesComesBackOnLoginAndEndsOnlyWithTheDragonRound) {
  sandbox.Run("rongvang free 1 300 3");
  // The dragons are set beforehand so that the series has a round to end with. The round must then
  // bring at least two prizes.
  sandbox.Run("rongvang dragons 2");
  const std::int64_t opening = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 410);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), 1);
    EXPECT_EQ(json::Get<std::int64_t>(first.at("ifs"), "bm"), 300);
    EXPECT_EQ(json::Get<std::string>(first.at("ifs"), "ddc"), "3");
    client.Game(R"({"bm":300,"ddc":3,"cmd":2})");
    const json::Value last = client.Next("pm", 9);
    EXPECT_FALSE(json::Get<bool>(last, "idg").value());
    EXPECT_EQ(json::Get<int>(last, "fs"), 0);
    // The counter of free spins already stands at zero here, yet the same request is answered with
    // the dragon round and not with a paid spin.
    client.Game(R"({"bm":300,"ddc":3,"cmd":2})");
    const json::Value round = client.Next("pm", 9);
    EXPECT_TRUE(json::Get<bool>(round, "idg").value());
    EXPECT_GE(round.at("drp").as_array().size(), 2u);
    EXPECT_EQ(wallet.Balance(me),
              opening + json::Get<std::int64_t>(last, "c").value() + json::Get<std::int64_t>(round, "c").value())
        << "neither is paid for";
  });
}

}  // namespace
}  // namespace ZUVI::sandbox
