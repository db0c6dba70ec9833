// The sandbox's ThoDan over a real socket: the winners' feed of a spin that wins free spins, and a jackpot that is the
// bowl's win in its result.
#include <gtest/gtest.h>

#include "tests/support/free_series_feed.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using ThoDanServer = XarnPlayerTest;

TEST_F(ThoDanServer, TheWinnersFeedNamesWhatTheFreeSpinsTriggerWonNotItsStake) {
  ExpectFreeSeriesFeed(sandbox, server, me, 419, "thodan next scatter", R"({"bm":2500,"ddc":5,"cmd":2})");
}

TEST_F(ThoDanServer, AJackpotIsToldBeforeItsSpinAndIsTheBowlsWinInTheResult) {
  sandbox.Run("thodan next jackpot");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 419);
    client.Next("pm", 7);
    client.Game(R"({"bm":2500,"ddc":5,"cmd":2})");
    const std::int64_t jackpot = json::Get<std::int64_t>(client.Next("nhi"), "c").value();
    const json::Array rd = client.Next("pm", 9).at("rd").as_array();
    ASSERT_FALSE(rd.empty());
    EXPECT_EQ(json::Get<int>(rd.back(), "sbid"), 100);
    EXPECT_EQ(json::Get<std::int64_t>(rd.back(), "wcoin"), jackpot);
  });
}

}  // namespace
}  // namespace ZUVI::sandbox
