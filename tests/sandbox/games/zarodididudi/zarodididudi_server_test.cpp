// The sandbox's ZarodIdidudi over a real socket: the first info's jackpot kinds, spins at a bet level paid by ways,
// the free-spin type chosen and kept between sessions, and the twelve-coin pick of three bonus symbols.
#include <gtest/gtest.h>

#include "games/slots/zarodididudi/rules/zarodididudi_rules.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using namespace XARN::ZARODIDIDUDI;
using ZarodIdidudiServer = XarnPlayerTest;

// Recomputes each win from the board the server sent and compares it with the reported one, then
// checks the sum against the wallet.
TEST_F(ZarodIdidudiServer, SpinsAtALevelArePaidByTheirWays) {
  const std::int64_t opening = wallet.Balance(me);
  std::int64_t won = 0;
  int paid = 0;
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 422);
    const auto first = json::Parse<ZarodIdidudiApplyFirstSlotInfoContent>(json::Serialize(client.Next("pm", 7)));
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsValidKinds(first->ing));
    // -1 while there is no free series; a later test sees 0 while a choice waits and the chosen
    // type after it.
    EXPECT_EQ(first->ifs.fstyp, -1);
    for (int spin = 0; spin < 40; ++spin) {
      // The first level, 88, at a bet of 10: below every jackpot tier.
      client.Game(R"({"bm":880,"ddc":1,"cmd":2})");
      const auto result = json::Parse<ZarodIdidudiSpinSlotResultContent>(json::Serialize(client.Next("pm", 9)));
      ASSERT_TRUE(result);
      ++paid;
      Random random;
      const auto board = ReadBoard(result->tr, random);
      ASSERT_TRUE(board);
      std::int64_t ways = 0;
      // Each way pays its number of ways times the symbol's pay times the bet of 10, the same 10
      // that makes the stake 88 * 10 = 880.
      for (const ZarodWay& way : WaysOf(*board)) ways += std::int64_t{way.ways} * PayOf(way.symbol, 0) * 10;
      EXPECT_EQ(result->c, ways);
      won += result->c;
      // Three scatters or three bonus symbols lead into a feature, and the plain paid spins this
      // test counts end there. The spin itself is already in paid and won.
      if (result->scl >= 3 || result->bnl >= 3) break;
    }
  });
  EXPECT_EQ(wallet.Balance(me), opening - paid * 880 + won);
}

// The ways alone stay below five total bets, so a big and a super win are paid as prizes of their own, which the
// result's ways add up to and the wallet is credited with.
TEST_F(ZarodIdidudiServer, EachWinTierIsPaidOnAsking) {
  struct Case {
    const char* next;
    std::int64_t won;
  };
  // Against the stake of 880 these are 6, 12.5 and 20 times the bet; the number after "super" is
  // that multiple.
  const Case cases[] = {{"big", 5'280}, {"super", 11'000}, {"super 20", 17'600}};
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 422);
    client.Next("pm", 7);
    for (const Case& c : cases) {
      // Read again for each case, so a wrong payment shows up at the case that made it.
      const std::int64_t before = wallet.Balance(me);
      sandbox.Run(std::string("zarodididudi next ") + c.next);
      client.Game(R"({"bm":880,"ddc":1,"cmd":2})");
      const auto result = json::Parse<ZarodIdidudiSpinSlotResultContent>(json::Serialize(client.Next("pm", 9)));
      ASSERT_TRUE(result);
      EXPECT_EQ(result->c, c.won) << c.next;
      // The coins of the listed ways must add up to the whole win, so the added prize has to be in
      // the list too.
      std::int64_t ways = 0;
      for (const auto& way : result->rd) ways += way.wcoin;
      EXPECT_EQ(ways, c.won) << c.next;
      EXPECT_EQ(wallet.Balance(me), before - 880 + c.won) << c.next;
    }
  });
}

// The type is chosen once, between the trigger and the first free spin. A spin before the choice
// and a second choice after it are both refused.
TEST_F(ZarodIdidudiServer, AChosenTypeGrantsItsSpinsAndOutlastsTheSession) {
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 422);
    client.Next("pm", 7);
    sandbox.Run("zarodididudi next scatter");
    client.Game(R"({"bm":26400,"ddc":3,"cmd":2})");
    const json::Value trigger = client.Next("pm", 9);
    EXPECT_GE(json::Get<int>(trigger, "scl"), 3);
    EXPECT_EQ(json::Get<int>(trigger, "fstyp"), 0) << "a choice waits";
    client.Game(R"({"bm":26400,"ddc":3,"cmd":2})");
    client.Next("err");
    client.Game(R"({"fstyp":2,"cmd":23})");
    const json::Value chosen = client.Next("pm", 23);
    // Type 2 grants eight spins. The spin refused while the choice was open has not used one, so
    // the next one leaves seven.
    EXPECT_EQ(json::Get<int>(chosen, "fs"), 8);
    client.Game(R"({"fstyp":1,"cmd":23})");
    client.Next("err");
    client.Game(R"({"bm":26400,"ddc":3,"cmd":2})");
    EXPECT_EQ(json::Get<int>(client.Next("pm", 9), "fs"), 7);
  });
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 422);
    const json::Value first = client.Next("pm", 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fs"), 7);
    EXPECT_EQ(json::Get<int>(first.at("ifs"), "fstyp"), 2);
    // The level comes back as its value, not its number: level 3 is 3 * 88 = 264, and the stake of
    // 26400 is 100 times that.
    EXPECT_EQ(json::Get<std::string>(first.at("ifs"), "ddc"), "264");
  });
}

// Coins are turned over one by one until a kind has come up three times, which pays and ends the
// pick.
TEST_F(ZarodIdidudiServer, ThreeBonusSymbolsDealTwelveCoinsAndThreeAlikeWin) {
  // Set only by a winning third coin. If none came, it would stay 0 and the wallet check would
  // fail.
  std::int64_t expected = 0;
  const std::int64_t opening = wallet.Balance(me);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), 422);
    client.Next("pm", 7);
    // No bonus has been won yet, so opening the pick is refused.
    client.Game(R"({"cmd":20})");
    client.Next("err");
    sandbox.Run("zarodididudi next bonus");
    client.Game(R"({"bm":880,"ddc":1,"cmd":2})");
    const json::Value spin = client.Next("pm", 9);
    EXPECT_GE(json::Get<int>(spin, "bnl"), 3);
    client.Game(R"({"cmd":20})");
    const std::int64_t micoin = json::Get<std::int64_t>(client.Next("pm", 20), "micoin").value();
    // How often each kind has come up, indexed by iid. IsValid is asserted before the index is
    // used.
    std::array<int, 11> found{};
    for (int coin = 0; coin < 12; ++coin) {
      client.Game(R"({"itx":)" + std::to_string(coin) + R"(,"cmd":21})");
      const auto pick =
          json::Parse<ZarodIdidudiChooseItemMiniGameResultContent>(json::Serialize(client.Next("pm", 21)));
      ASSERT_TRUE(pick);
      ASSERT_TRUE(IsValid(*pick));
      // The first and second coin of a kind pay nothing; the third falls through to the checks of
      // the win.
      if (++found[pick->iid] < 3) {
        EXPECT_EQ(pick->wcoin, 0);
        continue;
      }
      // The kind's number is also its multiplier: with a micoin of 880, three coins of kind 5
      // would pay 4400.
      EXPECT_EQ(pick->wcoin, micoin * pick->iid);
      // The winning answer lists all twelve coins, also those not turned over.
      EXPECT_EQ(pick->rd.size(), 12u);
      expected = opening - 880 + json::Get<std::int64_t>(spin, "c").value() + pick->wcoin;
      break;
    }
  });
  EXPECT_EQ(wallet.Balance(me), expected);
}

}  // namespace
}  // namespace ZUVI::sandbox
