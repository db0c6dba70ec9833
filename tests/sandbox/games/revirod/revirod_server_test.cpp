// The sandbox's ReviRod over a real socket: the first info, spins settled on the wallet with line wins that the reels
// bear out, refusals, the beast meter and its coin board, and free spins that outlast the session.
#include <gtest/gtest.h>

#include "games/slots/revirod/rules/revirod_rules.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::REVIROD;
using ReviRodServer = XarnPlayerTest;

TEST_F(ReviRodServer, SpinsArePaidByTheLinesTheReelsShow) {
  const std::int64_t opening = wallet.Balance(me);
  const auto lines = PayLinesOf(XARN::XarnGamesConfig().ReviRod.Lines).value();
  std::int64_t won = 0;
  std::int64_t debited = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 416);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), 0);
    EXPECT_EQ(json::Get<int>(first.at("ing"), "migpmx"), 5);
    client.Next("hbcf");
    client.Next("hin");
    for (int spin = 0; spin < 60; ++spin) {
      // Below the least jackpot bet, so that only the lines pay.
      client.Game(R"({"bm":500,"ddc":10,"cmd":2})");
      debited += 500;
      const auto result = json::Parse<ReviRodSpinSlotResultContent>(json::Serialize(client.Next("pm", 9)));
      ASSERT_TRUE(result);
      Random random;
      const auto board = ReadBoard(result->tr, random);
      ASSERT_TRUE(board);
      EXPECT_EQ(std::ranges::count(SLOTS::FormatReels(*board), std::string("-1")), 0);
      const auto wins = SLOTS::EvaluateLines(*board, std::span(lines).first(10), ReviRodLineRules(), ReviRodPayTable());
      ASSERT_EQ(result->rd.size(), wins.size());
      for (std::size_t k = 0; k < wins.size(); ++k) {
        EXPECT_EQ(result->rd[k].id, wins[k].line + 1);
        EXPECT_EQ(result->rd[k].wcoin, wins[k].multiplier * 50);
      }
      EXPECT_EQ(result->c, SLOTS::LinePayout(wins, 50));
      won += result->c;
      // Free spins are played out at the series' bet before the next paid one.
      for (int free = result->fs; free > 0;) {
        client.Game(R"({"bm":500,"ddc":10,"cmd":2})");
        const json::Value next = client.Next("pm", 9);
        won += json::Get<std::int64_t>(next, "c").value();
        free = json::Get<int>(next, "fs").value();
      }
      if (result->migp >= result->migpmx) break;
    }
  });
  EXPECT_EQ(wallet.Balance(me), opening - debited + won);
}

TEST_F(ReviRodServer, RefusesBetsOffTheListsAndBoardsThatAreNotOpen) {
  wallet.Settle(me, 3000 - wallet.Balance(me), "test");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 416);
    client.Next("pm", 7);
    client.Game(R"({"bm":2600,"ddc":20,"cmd":2})");
    client.Next("err");
    client.Game(R"({"bm":5000,"ddc":50,"cmd":2})");
    client.Next("err");
    client.Game(R"({"cmd":20})");
    client.Next("err");
    client.Game(R"({"itx":0,"cmd":21})");
    client.Next("err");
  });
  EXPECT_EQ(wallet.Balance(me), 3000);
}

TEST_F(ReviRodServer, FiveBeastsFillTheMeterAndItsBoardPaysAFullRow) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t expected = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 416);
    client.Next("pm", 7);
    sandbox.Run("revirod meter 4");
    sandbox.Run("revirod next beasts");
    client.Game(R"({"bm":1000,"ddc":10,"cmd":2})");
    const json::Value spin = client.Next("pm", 9);
    EXPECT_EQ(json::Get<int>(spin, "migp"), 5);
    client.Game(R"({"bm":1000,"ddc":10,"cmd":2})");
    client.Next("err");  // the board comes first
    client.Game(R"({"cmd":20})");
    const auto start = json::Parse<ReviRodStartMiniGameResultContent>(json::Serialize(client.Next("pm", 20)));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->mirg.size(), 5u);
    std::int64_t paid = 0;
    std::array<int, 5> found{};
    for (int coin = 0; coin < 15 && paid == 0; ++coin) {
      client.Game(R"({"itx":)" + std::to_string(coin) + R"(,"cmd":21})");
      const auto pick = json::Parse<ReviRodChooseItemMiniGameResultContent>(json::Serialize(client.Next("pm", 21)));
      ASSERT_TRUE(pick);
      EXPECT_EQ(pick->itx, coin);
      ASSERT_GE(pick->iid, 1);
      ASSERT_LE(pick->iid, 5);
      paid = pick->wcoin;
      if (++found[pick->iid - 1] == 3) EXPECT_EQ(paid, start->micoin * start->mirg[pick->iid - 1]);
    }
    EXPECT_GT(paid, 0) << "a row is always full in time";
    expected = opening - 1000 + json::Get<std::int64_t>(spin, "c").value() + paid;
  });
  EXPECT_EQ(wallet.Balance(me), expected);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 416);
    EXPECT_EQ(json::Get<int>(client.Next("pm", 7).at("ing"), "migp"), 0) << "the meter starts again";
  });
}

TEST_F(ReviRodServer, AFreeSeriesGrowsWithItsScattersAndOutlastsTheSession) {
  int owed = 0;
  sandbox.Run("revirod next scatter");
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 416);
    client.Next("pm", 7);
    client.Game(R"({"bm":3000,"ddc":30,"cmd":2})");
    const json::Value trigger = client.Next("pm", 9);
    EXPECT_EQ(json::Get<int>(trigger, "fs"), 10);
    EXPECT_GE(json::Get<int>(trigger, "scl"), 3);
    client.Game(R"({"bm":1000,"ddc":10,"cmd":2})");
    client.Next("err");  // another bet than the series'
    sandbox.Run("revirod next scatter");
    client.Game(R"({"bm":3000,"ddc":30,"cmd":2})");
    const json::Value retrigger = client.Next("pm", 9);
    const int added = json::Get<int>(retrigger, "scl").value();
    EXPECT_GE(added, 3);
    EXPECT_EQ(json::Get<int>(retrigger, "fs"), 9 + added) << "one spin played, a spin for each scatter";
    owed = 9 + added;
  });
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 416);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), owed);
    EXPECT_EQ(json::Get<std::int64_t>(first.at("ifs"), "bm"), 3000);
    EXPECT_EQ(LinesInList(json::Get<std::string>(first.at("ifs"), "ddc").value_or("")), 30);
  });
}

}  // namespace
}  // namespace ZUVI::sandbox
