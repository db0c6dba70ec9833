// The sandbox's Vazizuz over a real socket: reels of their heights with covers, swords that fill the meter, the
// wheel's bare stop and its pay, and free spins on the mirrored machine kept between sessions.
#include <gtest/gtest.h>

#include "games/slots/vazizuz/rules/vazizuz_rules.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::SAMURAI;
using VazizuzServer = XarnPlayerTest;

// Ten ordinary spins check the shape of each answer, then the meter is set just short of full so
// that one more spin opens the wheel.
TEST_F(VazizuzServer, ReelsOfTheirHeightsAndSwordsThatOpenTheWheel) {
  // Stays 0 when the test returns early, and the wallet check at the end is then skipped.
  std::int64_t expected = 0;
  const std::int64_t opening = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 420);
    client.Next("pm", 7);
    std::int64_t won = 0;
    for (int spin = 0; spin < 10; ++spin) {
      client.Game(R"({"bm":500,"ddc":10,"cmd":2})");
      const auto result = json::Parse<SamuraiSpinSlotResultContent>(json::Serialize(client.Next("pm", 9)));
      ASSERT_TRUE(result);
      Random random;
      ASSERT_TRUE(ReadBoard(result->tr, random));
      ASSERT_TRUE(ReadCovers(result->cdl, false));
      won += result->c;
      // Free spins or a full meter may come by luck. The fixed steps and the count of paid spins
      // below would no longer hold, so the test stops here.
      if (result->fs > 0 || result->migp >= result->migpmx) return;
    }
    client.Game(R"({"cmd":21})");
    client.Next("err");  // no wheel yet
    // With the meter at 9, the forced swords bring it to 10.
    sandbox.Run("vazizuz meter 9");
    sandbox.Run("vazizuz next swords");
    client.Game(R"({"bm":500,"ddc":10,"cmd":2})");
    const json::Value swords = client.Next("pm", 9);
    EXPECT_EQ(json::Get<int>(swords, "migp"), 10);
    won += json::Get<std::int64_t>(swords, "c").value();
    client.Game(R"({"bm":500,"ddc":10,"cmd":2})");
    client.Next("err");  // the wheel comes first
    client.Game(R"({"cmd":21})");
    const auto stop = json::Parse<SamuraiChooseItemMiniGameResultContent>(json::Serialize(client.Next("pm", 21)));
    ASSERT_TRUE(stop);
    EXPECT_TRUE(std::ranges::find(kWheelSectors, stop->iid) != kWheelSectors.end());
    // Eleven stakes: ten from the loop and the one with the swords. The spin refused because of
    // the wheel costs nothing.
    expected = opening - 11 * 500 + won + stop->wcoin;
  });
  if (expected != 0) EXPECT_EQ(wallet.Balance(me), expected);
}

TEST_F(VazizuzServer, AFreeSeriesOutlastsTheSession) {
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 420);
    client.Next("pm", 7);
    sandbox.Run("vazizuz next scatter");
    client.Game(R"({"bm":3000,"ddc":30,"cmd":2})");
    // The trigger grants eight free spins; the next request plays the first of them, on a board of
    // six reels.
    EXPECT_EQ(json::Get<int>(client.Next("pm", 9), "fs"), 8);
    client.Game(R"({"bm":3000,"ddc":30,"cmd":2})");
    EXPECT_EQ(client.Next("pm", 9).at("tr").as_array().size(), 6u);
  });
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 420);
    const json::Value first = client.Next("pm", 7);
    // Eight less the one played is seven. It is a lower bound because that free spin may have won
    // more.
    EXPECT_GE(json::Get<int>(first.at("ifs"), "fs"), 7);
    EXPECT_EQ(json::Get<std::int64_t>(first.at("ifs"), "bm"), 3000);
  });
}

}  // namespace
}  // namespace ZUVI::sandbox
